#pragma once
// The report buffers every report writer appends to: the line being built, the data
// buffer (every line since it was last emptied) and the page buffer (the current
// report). Both keep one spare empty entry after their last line, and both counts
// are 16-bit, so a buffer holds at most 32,767 lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/PageFollower.h"

namespace common {

inline constexpr std::int16_t kMaxReportLines = 32767;

struct ReportBuffer {
  std::string OutputLine;
  std::vector<std::string> DataLines{"", ""};
  std::int16_t DataLineCount = 0;
  std::vector<std::string> PageLines{"", ""};
  std::int16_t PageLineCount = 0;
  // While a long run's page is joined and written as it grows (its rule: the table of
  // threads in common/Threads.h).
  std::unique_ptr<PageFollower> Follower;
  // The follower of the page shown last, kept while its thread closes the page file
  // it replaced.
  std::unique_ptr<PageFollower> FinishedFollower;
};

// A line made by a run's worker comes with its copies for the page buffer and for the
// output line, so that the program's thread appends it without reading its text. The
// output line's old text is left in `output` for the line's owner to free with it.
struct LineCopies {
  std::string page;
  std::string output;
};

// A list of lines to n entries; a list that grows by one takes one more entry, as
// appending does when it keeps the spare entry behind the lines, so that reserved
// room is kept.
inline void SizeLinesTo(std::vector<std::string>& lines, std::size_t n) {
  if (lines.size() + 1 == n) {
    lines.emplace_back();
  } else if (lines.size() != n) {
    lines.resize(n);
  }
}

}  // namespace common
