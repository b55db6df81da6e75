#pragma once
// Why a long run skipped a chart, as its closing line gives it in parentheses.

#include <string>
#include <string_view>

namespace chart {

// The reason for a chart the input checks refused: in a run whose first chart passed
// them, only the date can fail them, by lying after their last year.
inline constexpr const char* kChecksLastDateReason = "after 31 December 2099, the last date the input checks accept";

// The reason for a skipped chart from the computation's error text (the chart state's
// LastEphemerisError, or a chart's errorText): the first line of the ephemeris
// library's own text, or kChecksLastDateReason when there is none because the input
// checks refused the chart.
std::string SkipReason(std::string_view ephemerisError);

}  // namespace chart
