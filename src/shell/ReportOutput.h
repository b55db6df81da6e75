#pragma once
// The operations every report writer uses: build a line in OutputLine and append
// it, start a new page, and show the page in the Data window.

#include <string>
#include <utility>
#include <vector>

#include "common/ReportBuffer.h"
#include "shell/ReportBufferRules.h"

class App;

namespace shell {

// The message shown when a full buffer refuses a line: once until a new page starts
// or the next menu, key or button command.
inline constexpr const char* kBufferFullMessage =
    "Buffer cannot hold any more data. Please print and/or clear data buffer before displaying any "
    "more data. This message may appear up to 35 times depending on how full the buffer is and how "
    "much the program wants to write to it.";

// Appends OutputLine to the data buffer and the page buffer; a refused line shows
// kBufferFullMessage unless it was shown since the page or the command began.
void AppendOutputLine(App& app);
// Appends this line as AppendOutputLine appends OutputLine, leaving OutputLine as it
// is (a caller that puts many lines through it sets it once, to the last).
void AppendLineAsIs(App& app, const std::string& line);
// Sets OutputLine to text and appends it.
void AppendReportLine(App& app, std::string text);
// The same with the text's copies made by the caller (a run's worker), so that the
// program's thread appends the line without copying it: the data buffer takes
// `dataCopy`, the page buffer `copies.page`, and the output line swaps its text with
// `copies.output`.
void AppendReportLine(App& app, std::string&& dataCopy, common::LineCopies& copies);
// Each line in turn, as AppendReportLine.
void AppendReportLines(App& app, const std::vector<std::string>& lines);
// Empties OutputLine, then appends it.
void AppendBlankLine(App& app);
// Empties the page buffer (the data buffer stays) and creates the Data window; the
// buffer-full box may be shown again.
void StartNewPage(App& app);
// Whether the page is shown again at once: a long run's end shows its page, then its
// closing lines with the page again. The page's text and file are then made once, by
// the last show.
enum class PageShown { Last, AgainAtOnce };
// Appends a blank line, writes the page file and shows the page in the Data window;
// does nothing when the data buffer is empty or the Data window has no height. A page
// followed as it grew takes its text and file from its follower.
void ShowOutputPage(App& app, PageShown shown = PageShown::Last);

// While a run follows its page: ends, with the run, the follower of a page that was
// not shown (an error, a Data window without height).
class FollowedPage {
 public:
  FollowedPage() = default;
  explicit FollowedPage(common::ReportBuffer& report) : report_(&report) {}
  FollowedPage(FollowedPage&& other) noexcept : report_(std::exchange(other.report_, nullptr)) {}
  FollowedPage& operator=(FollowedPage&& other) noexcept {
    End();
    report_ = std::exchange(other.report_, nullptr);
    return *this;
  }
  ~FollowedPage() { End(); }

 private:
  void End() {
    if (report_ != nullptr) StopFollowingPage(*report_);
  }
  common::ReportBuffer* report_ = nullptr;
};

// A run that may append a long page asks once to have it joined and written while it
// grows (see common::PageFollower), and keeps what this returns for its length: the
// page list's room is reserved for the most lines a page holds, and the follower, on
// a thread of the App's starter, takes the spare page text. The report rules then
// tell it (AppendLine) and end it (ReserveLines, EmptyPageBuffer); showing the page
// finishes it. Without a thread, the page is joined as always when it is shown.
[[nodiscard]] FollowedPage FollowPage(App& app);

}  // namespace shell
