#pragma once
// The report buffers' own rules, as pure operations on the buffer.

#include <string>

#include "common/ReportBuffer.h"

namespace shell {

enum class AppendOutcome {
  Stored,    // the line reached both buffers
  DataFull,  // the data buffer is full: the line reached neither buffer
  PageFull,  // the page buffer is full: the line is in the data buffer and the page's last entry
};

// Appends one line to the data buffer and to the page buffer.
AppendOutcome AppendLine(common::ReportBuffer& buffer, const std::string& line);
// DataLineCount 0 and two empty entries.
void EmptyDataBuffer(common::ReportBuffer& buffer);
void EmptyPageBuffer(common::ReportBuffer& buffer);

}  // namespace shell
