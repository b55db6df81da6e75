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
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kDarkBlue = 0x800000;
inline constexpr Color kMagenta = 0xFF00FF;
inline constexpr Color kYellow = 0x00FFFF;
inline constexpr Color kGray = 0xC0C0C0;

// None: a mouse move with no button held.
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The shift keys held during a mouse event, as a bit set.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// A mouse press or move as a handler sees it: the button (pressed, or held during a
// move), the shift keys, and the position in the scale units of the form or control
// (its canvas's user scale when one is set, twips otherwise).
struct MouseEvent {
  MouseButton button = MouseButton::None;
  int shift = 0;
  double x = 0;
  double y = 0;
  bool operator==(const MouseEvent&) const = default;
};

enum class Pointer { Default, Hourglass };

// Twips per pixel at 96 pixels per inch.
inline constexpr double kTwipsPerPixelAt96Dpi = 15.0;

}  // namespace ui
