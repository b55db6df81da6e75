#pragma once
// Reading numbers from text and writing them as text, always with "." as the decimal
// separator and no thousands separator, whatever the user's locale.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The leading number of a text. Leading blanks and tabs are skipped and blanks inside
// the number are ignored ("1 000" is 1000, "- 5" is -5). Accepts an optional sign,
// digits with "." as the decimal point and an exponent written with E or D ("1e5",
// "1D-2"). "&H..." is hexadecimal and "&O..." (or "&" followed by octal digits) octal;
// such values read as signed 16-bit when they fit 16 bits ("&HFFFF" is -1), otherwise as
// signed 32-bit. Reading stops at the first character that cannot continue the number
// ("12,75" is 12). A text without a number at its start, or a value out of range,
// reads as 0; it never fails.
double LeadingNumber(std::string_view text);

// The leading number of a text as LeadingNumber reads it, or nothing when the text has
// no number at its start (or the number is out of range), so that a written 0 can be
// told from a text without a number.
std::optional<double> LeadingNumberIfAny(std::string_view text);

// The whole text as a number: the same syntax as LeadingNumber, with blanks and tabs
// allowed only around the number. Fails on any other character, on an empty or blank
// text, on a lone sign or point and on a value out of range.
std::optional<double> WholeNumber(std::string_view text);

// The whole text as a number, read as LeadingNumber reads it: blanks and tabs may stand
// before, inside ("1 0" is 10) and after the number, and nothing else. Nothing when the
// text holds no number, or anything after it but blanks ("1O", "8x", "5 orb"), or the
// number is out of range.
std::optional<double> WholeNumberBlanksInside(std::string_view text);

// A number box of a run (the search thresholds, the years filter) as the run reads it
// before it starts: a text of blanks and tabs only is 0; any other text must be a number
// as WholeNumber reads it (blanks and tabs around it, none inside: "1 0" and "- 5" are
// no number); else nothing, and the run does not start.
std::optional<double> NumberBoxValue(std::string_view text);

// The plain number text: 7 significant digits for float, 15 for double, no leading
// blank, no trailing zeros after the point and no point for a whole value ("5", "-5.5",
// "0.25"). Very large and very small values use the form "1.234568E+07" / "1E-05".
// Zero, also negative zero, is "0".
std::string PlainNumberText(float value);
std::string PlainNumberText(double value);

// The plain number text with a leading blank for zero and positive values (" 5", "-5").
std::string SignedNumberText(float value);
std::string SignedNumberText(double value);

}  // namespace common
