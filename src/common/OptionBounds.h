#pragma once
// Option values as the drawing and the printing use them. A slot holds whatever the
// options file says (any float the file can hold, a held slot within its range), and
// values are computed from slots, so every value that becomes an integer, a size, a
// colour number or an index passes through these first: the result always lies in the
// range asked for, whatever the value. The ranges are the slot table's.

#include "common/OptionSlots.h"

namespace common {

// The largest type size, in points, a setting can ask for; far beyond any page.
inline constexpr double kLargestFontPoints = Slot::kFontSizes.high;

// value held within low..high; NaN counts as 0 (as the file reads a text that is no
// number) before it is held.
double BoundedOptionValue(double value, double low, double high);
double BoundedOptionValue(double value, Slot::Range range);

// value rounded to a whole number (a half to the even neighbour) and held within
// low..high, by the rule above; the default range is that of the program's 16-bit
// integers.
int WholeOptionValue(double value, int low = static_cast<int>(Slot::kWholeNumbers.low),
                     int high = static_cast<int>(Slot::kWholeNumbers.high));
// The same within a range of the slot table.
int WholeOptionValue(double value, Slot::Range range);

}  // namespace common
