#pragma once
// Reading the option slots by their kind in the slot table (OptionSlots.h): a switch
// is on or off by its row in Slot::kSwitches, a colour names a palette entry, a size
// is a type size within its range, a whole number is one exactly or not at all. Every
// reader of a slot goes through one of these, so that the meaning of a value is
// written once, in the table.

#include <optional>

#include "common/OptionSlots.h"
#include "common/OptionValues.h"
#include "common/Palette.h"

namespace Slot {

// Whether the reading is on for a value of its slot (a value carried from the slot,
// such as a run's copy of its settings).
constexpr bool IsOn(Switch reading, float value) {
  switch (SwitchOf(reading).onWhen) {
    case OnWhen::NotZero:
      return value != 0;
    case OnWhen::ExactlyOne:
      return value == 1;
    case OnWhen::NotOne:
      return value != 1;
    case OnWhen::ExactlyMinusOne:
      return value == -1;
  }
  return false;
}

// Whether the reading is on for the value its slot holds.
inline bool On(const common::OptionValues& o, Switch reading) {
  return IsOn(reading, o[SwitchOf(reading).slot]);
}

// The colour numbers are those of kColours, the 16 of the palette, and the options
// editor saves no other. A value is rounded to a whole number (a half to the even
// neighbour); one outside them anyway (a file written elsewhere, which the reader
// keeps as it stands) is taken modulo their count, so that every value names a
// colour, and a value that is no number, or an infinite one, names colour 0.
int ColourNumber(double value);

// The palette colour a colour slot names.
common::PaletteRgb Colour(const common::OptionValues& o, ColourSlot slot);

// The type size in points a size slot asks for, within kFontSizes (0 leaves the
// choice to the drawing).
float Size(const common::OptionValues& o, SizeSlot slot);

// The whole number a slot holds, or nothing when it holds a fraction, a value beyond
// the program's whole numbers or one that is no number (such a slot reads "any other
// value").
std::optional<int> WholeNumber(const common::OptionValues& o, WholeNumberSlot slot);

}  // namespace Slot
