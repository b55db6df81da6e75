#pragma once
// The report buffers every report writer appends to: the line being built, the data
// buffer (every line since it was last emptied) and the page buffer (the current
// report). Both keep one spare empty entry after their last line, and both counts
// are 16-bit, so a buffer holds at most 32,767 lines.

#include <cstdint>
#include <string>
#include <vector>

namespace common {

inline constexpr std::int16_t kMaxReportLines = 32767;

struct ReportBuffer {
  std::string OutputLine;
  std::vector<std::string> DataLines{"", ""};
  std::int16_t DataLineCount = 0;
  std::vector<std::string> PageLines{"", ""};
  std::int16_t PageLineCount = 0;
};

}  // namespace common
