#pragma once
// The birth data of the two input windows read into numbers.

#include <cstdint>
#include <string>

#include "common/ChartTypes.h"

class App;

namespace chart {

// A box's text as a number: the whole text when it is one, else its leading number
// (a lone "-" or a minute text with two points never stops a computation).
double BoxNumber(const std::string& text);
// A box's number rounded to a 16-bit integer (halves to even), held to that range.
std::int16_t BoxInt16(const std::string& text);
// The three date texts as typed, joined with "/" in the desktop's date order.
std::string JoinDateText(const std::string& month, const std::string& day, const std::string& year,
                         int dateOrder);

// NatalChartInput from InputD; its place words into EastWestWord and NorthSouthWord.
void ReadNatalInput(App& app);
// DiurnalChartInput from InputD1.
void ReadDiurnalInput(App& app);

}  // namespace chart
