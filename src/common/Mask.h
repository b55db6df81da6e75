#pragma once
// Number format masks for reports, such as "##0.00", "#0.0", "00" or "#.##".

#include <string>
#include <string_view>

namespace common {

// Writes value by mask. Before the first ".", '0' is a required digit and '#' an optional
// one; integer digits beyond the placeholders are always written and an unused '#' writes
// nothing (5 by "##0.00" is "5.00", 0.5 by "#.00" is ".50"). After the point, '0' digits
// are always written and '#' digits only when they are not trailing zeros (5 by "#.##" is
// "5."). The value is first written with 15 significant digits (7 for a float) and that
// decimal text is rounded half away from zero, so 2.675 by "0.00" is "2.68". A minus sign
// leads the text only when the rounded result is not zero. Every other mask character is
// copied where it stands. The result never depends on the locale.
std::string FormatNumber(double value, std::string_view mask);
std::string FormatNumber(float value, std::string_view mask);
// A whole number in at least two digits ("07", "12", "123").
std::string TwoDigits(int value);

}  // namespace common
