#pragma once
// The report file "*.DOC" that the Data window saves: every data-buffer entry as a
// line, a form-feed line after each printed page, and a closing form-feed line.

#include <string>
#include <string_view>

#include "common/ReportBuffer.h"

namespace shell {

// Entries per printed page for a page-length setting: the setting minus 1, rounded
// (halves to the even neighbour); 0 when that leaves no page (no form feeds between
// pages then).
int ReportPagePeriod(double pageLengthSetting);

// The file's bytes: the entries 0 to DataLineCount, each followed by CR LF; after
// entry i (not 0) a form-feed line when i is a multiple of the period; at the end
// one more form-feed line.
std::string BuildReportFileText(const common::ReportBuffer& buffer, int pagePeriod);

// The name Save As proposes: the natal name up to its first blank, at most 8
// characters, followed by ".DOC".
std::string ProposedReportFileName(std::string_view natalName);

}  // namespace shell
