#include "common/Palette.h"

#include <array>

#include "common/OptionReads.h"

namespace common {

namespace {

// Written as 0xRRGGBB for reading; turned into 0x00BBGGRR on the way out.
constexpr std::array<std::uint32_t, 16> kPaletteRgb = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

}  // namespace

int PaletteIndex(double colourNumber) {
  // One entry for each colour number of the slot table, whose rule makes the index.
  static_assert(static_cast<std::size_t>(Slot::kColours.high - Slot::kColours.low) + 1 == kPaletteRgb.size());
  return Slot::ColourNumber(colourNumber);
}

PaletteRgb PaletteColor(double colourNumber) {
  std::uint32_t rgb = kPaletteRgb[static_cast<size_t>(PaletteIndex(colourNumber))];
  std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r | (g << 8) | (b << 16);
}

}  // namespace common
