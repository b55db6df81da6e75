#pragma once
// Numbers with a fixed count of decimals and at least one whole digit: the text that
// FormatNumber writes for the masks "0.00", "#0.00", "#0.0" and their kind, made
// without reading a mask and, for the values the reports hold, without the general
// decimal conversion.

#include <string>

namespace common {

// The value as FormatNumber(value, mask) writes it for a mask of one '0' (with any
// leading '#'), a point and `decimals` zeros: the value first held to 15 significant
// digits, then rounded half away from zero to the decimals; a minus sign only when
// the rounded text is not zero. decimals is 1 to 6; any other count, and values of
// 1E+15 and more (1E+14 with 4 decimals, and so on down to 1E+12 with 6) or not
// finite, go through FormatNumber itself.
std::string FixedPointText(double value, int decimals);

// What a text of FixedPointText holds before its point, for a column that aligns it:
// its minus sign and its count of whole digits. plain is false for a text of any
// other form (a value past the fast range written otherwise), whose caller reads the
// text itself.
struct FixedPointShape {
  bool plain = false;
  bool negative = false;
  int wholeDigits = 0;
};
// Appends the text and tells its shape.
FixedPointShape AppendFixedPoint(std::string& out, double value, int decimals);

// The blanks before a number of this shape that right-align its whole part, with its
// sign, in a column of this width, as the reports' column alignment reads them from
// the number's text: a whole part wider than the column keeps one blank before a
// value that is not negative and none before a negative one.
int AlignedBlanks(const FixedPointShape& shape, int width);

}  // namespace common
