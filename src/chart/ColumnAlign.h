#pragma once
// Column alignment of formatted numbers in the fixed-column reports: each function
// returns a run of blanks followed by the unchanged text, the number of blanks chosen
// from the text's value so that integer parts of a column line up.
//
// The value is read like a plain decimal number (leading blanks, optional sign,
// digits, optional point and digits), so a decimal comma ends it: "-0,50" reads as 0.
// The sign-aware functions therefore treat a text that begins exactly with "-0," as
// negative.

#include <string>
#include <string_view>

namespace chart {

// Integer part with its sign right-aligned in 6 columns.
std::string PadNumberText(std::string_view text);

// Integer part with its sign right-aligned in 4 columns.
std::string PadSignedTo4(std::string_view text);

// Integer part with its sign right-aligned in 3 columns.
std::string PadSignedTo3(std::string_view text);

// Integer part right-aligned in 3 columns; meant for values that are not negative.
std::string PadTo3(std::string_view text);

// Integer part right-aligned in 2 columns; meant for values that are not negative.
std::string PadTo2(std::string_view text);

}  // namespace chart
