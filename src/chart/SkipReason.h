#pragma once
// Why a long run skipped a chart it could not compute (a day, a pair), as its closing
// line gives it in brackets.

#include <string>

namespace chart {

// The input checks accept no year after 2099.
inline constexpr const char* kPastLastCheckedDate = "after 31 December 2099, the last date the input checks accept";

// The reason in a refusal's text (the ephemeris library's, or a warning's): its first
// line, without a closing full stop, as the bracket closes the sentence.
std::string SkipReason(const std::string& refusalText);

}  // namespace chart
