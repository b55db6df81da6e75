#pragma once
// Why a long run skipped a chart it could not compute (a day, a pair), as its closing
// line gives it in brackets.

#include <string>
#include <string_view>

namespace chart {

// The input checks accept no year after 2099.
inline constexpr const char* kPastLastCheckedDate = "after 31 December 2099, the last date the input checks accept";

// The reason in a refusal's text (the chart state's LastEphemerisError, a chart's
// errorText, or a warning's first sentence): its first line (for a date outside the
// files, kOutsideFilesMessage), without trailing blanks or a closing full stop, as the
// bracket closes the sentence. An empty text means the input checks refused the
// chart, which in a run whose first chart passed them only its date can do:
// kPastLastCheckedDate.
std::string SkipReason(std::string_view refusalText);

}  // namespace chart
