/*
 * Turns raw slot values into palette colours, type sizes and exact whole numbers, bounding or
 * rejecting what lies outside their ranges.
 */
#include "common/OptionReads.h"

#include <cmath>

#include "common/OptionBounds.h"

namespace Slot {

int ColourNumber(double value) {
  constexpr int kCount = static_cast<int>(kColours.high - kColours.low) + 1;
  static_assert(kColours.low == 0);
  // The remainder of a value that is no number, or infinite, is NaN: colour 0.
  int n =
      common::WholeOptionValue(std::fmod(std::nearbyint(value), double{kCount}), -(kCount - 1), kCount - 1);
  // fmod keeps the sign, so -1 stays -1 and becomes 15 here, while 17 becomes 1.
  return (n + kCount) % kCount;
}

common::PaletteRgb Colour(const common::OptionValues& o, ColourSlot slot) {
  return common::PaletteColor(o[slot.slot()]);
}

float Size(const common::OptionValues& o, SizeSlot slot) {
  return static_cast<float>(common::BoundedOptionValue(o[slot.slot()], kFontSizes));
}

std::optional<int> WholeNumber(const common::OptionValues& o, WholeNumberSlot slot) {
  const double value = o[slot.slot()];
  // Written as a negated range test so that NaN fails it too, before the cast to int.
  if (!(value >= kWholeNumbers.low && value <= kWholeNumbers.high) || value != std::trunc(value))
    return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace Slot
