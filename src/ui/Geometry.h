#pragma once
// Plain value types shared by the window model: rectangles in twips, fonts, colours,
// mouse buttons and pointer shapes.

#include <cstdint>
#include <string>

namespace ui {

// A rectangle in twips (1/1440 inch), the unit of every window place and size.
struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Rect&) const = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// 0x00BBGGRR, the colour form the windows and the options file use.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

enum class Pointer { Default, Hourglass };

// Twips per pixel at 96 pixels per inch.
inline constexpr double kTwipsPerPixelAt96Dpi = 15.0;

}  // namespace ui
