/*
 * Turns the data buffer into the bytes of a paged text file and works out its page period and
 * proposed name.
 */
#include "shell/ReportFile.h"

#include <cmath>

#include "common/OptionBounds.h"
#include "common/OptionSlots.h"

namespace shell {

int ReportPagePeriod(double pageLengthSetting) {
  // Written as a negation so that a NaN setting also gives 0.
  if (!(pageLengthSetting >= 2)) return 0;
  // A period beyond any buffer's count never starts a page.
  return common::WholeOptionValue(pageLengthSetting - 1, 1, static_cast<int>(Slot::EntryOf(Slot::SavedPageLines)->range.high));
}

std::string BuildReportFileText(const common::ReportBuffer& buffer, int pagePeriod) {
  static constexpr std::string_view kFormFeedLine = "\f\r\n";
  std::string text;
  for (int i = 0; i <= buffer.DataLineCount && i < static_cast<int>(buffer.DataLines.size()); ++i) {
    text += buffer.DataLines[static_cast<size_t>(i)];
    text += "\r\n";
    // With a period of 3 the form feeds follow entries 3, 6 and 9: entry 0 makes the first page
    // one line longer than the others.
    if (i != 0 && pagePeriod > 0 && i % pagePeriod == 0) text += kFormFeedLine;
  }
  text += kFormFeedLine;
  return text;
}

std::string ProposedReportFileName(std::string_view natalName) {
  std::string_view first = natalName.substr(0, natalName.find(' '));
  return std::string(first.substr(0, 8)) + ".DOC";
}

}  // namespace shell
