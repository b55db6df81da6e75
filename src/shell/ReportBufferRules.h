#pragma once
// The report buffers' own rules, as pure operations on the buffer.

#include <cstdint>
#include <string>
#include <vector>

#include "common/ReportBuffer.h"

namespace shell {

enum class AppendOutcome {
  Stored,    // the line reached both buffers
  DataFull,  // the data buffer is full: the line reached neither buffer
  PageFull,  // the page buffer is full: the line is in the data buffer and the page's last entry
};

// Appends one line to the data buffer and to the page buffer, and tells the page's
// follower, if any, that the lines before it stand.
AppendOutcome AppendLine(common::ReportBuffer& buffer, const std::string& line);
// The same with the line's two copies made by the caller (a run's worker), moved into
// the buffers; what a buffer does not take is dropped.
AppendOutcome AppendLine(common::ReportBuffer& buffer, std::string&& dataCopy, std::string&& pageCopy);
// Room for this many more lines in both buffers (at most as many as they hold), so
// that a long run's lines do not grow them line by line.
void ReserveLines(common::ReportBuffer& buffer, std::int64_t lines);
// Ends the page's follower, if any (its scratch file removed), before the page list
// changes in any way but by appending: ReserveLines, TakePageLines and EmptyPageBuffer
// call it.
void StopFollowingPage(common::ReportBuffer& buffer);
// The page list exchanged with `lines` (the page's follower ended first).
void TakePageLines(common::ReportBuffer& buffer, std::vector<std::string>& lines);
// DataLineCount 0 and two empty entries.
void EmptyDataBuffer(common::ReportBuffer& buffer);
void EmptyPageBuffer(common::ReportBuffer& buffer);

}  // namespace shell
