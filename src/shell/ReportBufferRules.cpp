#include "shell/ReportBufferRules.h"

namespace shell {

AppendOutcome AppendLine(common::ReportBuffer& buffer, const std::string& line) {
  if (buffer.DataLineCount == common::kMaxReportLines) return AppendOutcome::DataFull;
  buffer.DataLines.resize(static_cast<size_t>(buffer.DataLineCount) + 2);
  buffer.DataLines[static_cast<size_t>(buffer.DataLineCount)] = line;
  buffer.DataLineCount += 1;

  buffer.PageLines.resize(static_cast<size_t>(buffer.PageLineCount) + 1);
  buffer.PageLines[static_cast<size_t>(buffer.PageLineCount)] = line;
  if (buffer.PageLineCount == common::kMaxReportLines) return AppendOutcome::PageFull;
  buffer.PageLineCount += 1;
  buffer.PageLines.resize(static_cast<size_t>(buffer.PageLineCount) + 1);
  return AppendOutcome::Stored;
}

void EmptyDataBuffer(common::ReportBuffer& buffer) {
  buffer.DataLineCount = 0;
  buffer.DataLines.assign(2, std::string());
}

void EmptyPageBuffer(common::ReportBuffer& buffer) {
  buffer.PageLineCount = 0;
  buffer.PageLines.assign(2, std::string());
}

}  // namespace shell
