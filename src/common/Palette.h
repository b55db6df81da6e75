#pragma once
// The 16-colour palette that the options file's colour settings number: the colours
// of the PC text modes in their usual order (0 black, 1 blue, ... 15 bright white).

#include <cstdint>

namespace common {

// 0x00BBGGRR, the colour form of the window model.
using PaletteRgb = std::uint32_t;

// The colour numbered by an option value, by the colour-number rule of the slot
// table (Slot::ColourNumber: every value names one of the 16).
PaletteRgb PaletteColor(double colourNumber);

// The palette entry 0 to 15 that a colour setting names, by the same rule.
int PaletteIndex(double colourNumber);

}  // namespace common
