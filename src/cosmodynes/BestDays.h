#pragma once
// The numbers of the best-days scan: how many days a span of years covers, and the
// result line of a day.

#include <string>
#include <string_view>

namespace cosmodynes {

// Whole days in a span of years typed as a single-precision number: 0.25 gives 91,
// 1 gives 365, 0.002 gives 0. Negative spans give 0.
int BestDaysCount(float years);

// Two blanks, the day's date ("dd mmm yyyy"), " - " and the natal report's batch line.
std::string BestDayResultLine(std::string_view date, std::string_view batchSummaryLine);

}  // namespace cosmodynes
