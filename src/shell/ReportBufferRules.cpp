/*
 * Adds lines to a report's data and page lists, and reserves, exchanges or empties those lists.
 * Both AppendLine forms go through Append, which fills the data list first and then the page list,
 * each count stopping at kMaxReportLines.
 */
#include "shell/ReportBufferRules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {

namespace {

// The one rule for both forms: `data` and `page` put the line into an entry.
template <class PutData, class PutPage>
AppendOutcome Append(common::ReportBuffer& buffer, PutData data, PutPage page) {
  if (buffer.DataLineCount == common::kMaxReportLines) return AppendOutcome::DataFull;
  // One entry for this line and one spare behind it: with 5 lines held the size asked for is 7,
  // the line goes to index 5 and index 6 is the spare.
  common::SizeLinesTo(buffer.DataLines, static_cast<size_t>(buffer.DataLineCount) + 2);
  data(buffer.DataLines[static_cast<size_t>(buffer.DataLineCount)]);
  buffer.DataLineCount += 1;

  common::SizeLinesTo(buffer.PageLines, static_cast<size_t>(buffer.PageLineCount) + 1);
  page(buffer.PageLines[static_cast<size_t>(buffer.PageLineCount)]);
  // Checked after the write, so a full page keeps the newest line at index kMaxReportLines, each
  // later one replacing it. The page count stays, though the data count has already grown.
  if (buffer.PageLineCount == common::kMaxReportLines) return AppendOutcome::PageFull;
  buffer.PageLineCount += 1;
  common::SizeLinesTo(buffer.PageLines, static_cast<size_t>(buffer.PageLineCount) + 1);
  // The lines before the spare entry stand: the follower, if any, may join them.
  if (buffer.Follower) buffer.Follower->Tell(static_cast<std::size_t>(buffer.PageLineCount));
  return AppendOutcome::Stored;
}

}  // namespace

AppendOutcome AppendLine(common::ReportBuffer& buffer, const std::string& line) {
  auto copy = [&line](std::string& entry) { entry = line; };
  return Append(buffer, copy, copy);
}

AppendOutcome AppendLine(common::ReportBuffer& buffer, std::string&& dataCopy, std::string&& pageCopy) {
  // On DataFull neither lambda runs, so both strings stay unmoved.
  return Append(
      buffer, [&dataCopy](std::string& entry) { entry = std::move(dataCopy); },
      [&pageCopy](std::string& entry) { entry = std::move(pageCopy); });
}

void StopFollowingPage(common::ReportBuffer& buffer) { buffer.Follower.reset(); }

void ReserveLines(common::ReportBuffer& buffer, std::int64_t lines) {
  StopFollowingPage(buffer);
  // The lines and the spare entries behind them.
  auto reserve = [lines](std::vector<std::string>& entries, std::int64_t count) {
    // With 10 lines held and 500 to come, 512 entries are reserved.
    const std::int64_t most = common::kMaxReportLines + 2;
    entries.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(count + lines + 2, 0, most)));
  };
  reserve(buffer.DataLines, buffer.DataLineCount);
  reserve(buffer.PageLines, buffer.PageLineCount);
}

void TakePageLines(common::ReportBuffer& buffer, std::vector<std::string>& lines) {
  StopFollowingPage(buffer);
  // PageLineCount is not exchanged; the caller must make it match the new list.
  std::swap(lines, buffer.PageLines);
}

void EmptyDataBuffer(common::ReportBuffer& buffer) {
  buffer.DataLineCount = 0;
  buffer.DataLines.assign(2, std::string());
}

void EmptyPageBuffer(common::ReportBuffer& buffer) {
  StopFollowingPage(buffer);
  buffer.PageLineCount = 0;
  buffer.PageLines.assign(2, std::string());
}

}  // namespace shell
