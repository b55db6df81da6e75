#include "shell/ReportOutput.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/DataWindow.h"
#include "shell/ReportBufferRules.h"

namespace shell {

namespace {

// A refused line shows the box once for a command or a page.
void TellRefusal(App& app, AppendOutcome outcome) {
  if (outcome == AppendOutcome::Stored) return;
  // One box for the refusals of one command or one page: a long page would show one
  // box for every line it cannot hold.
  State& s = app.shell;
  if (s.BufferFullWarned && s.BufferFullWarnedAt == app.desktop.Commands()) return;
  s.BufferFullWarned = true;
  s.BufferFullWarnedAt = app.desktop.Commands();
  ui::ShowMessage(app.platform, kBufferFullMessage, ui::MsgIcon::Critical, "Warning!");
}

// The file that holds the page last shown.
std::filesystem::path PageFile(const App& app) { return app.ProgramFile("REPORTS\\LASTPAGE.TXT"); }

}  // namespace

void AppendOutputLine(App& app) { AppendLineAsIs(app, app.shell.Report.OutputLine); }

void AppendLineAsIs(App& app, const std::string& line) {
  AppendOutcome outcome;
  try {
    outcome = AppendLine(app.shell.Report, line);
  } catch (const std::bad_alloc&) {
    outcome = AppendOutcome::DataFull;
  }
  TellRefusal(app, outcome);
}

void AppendReportLine(App& app, std::string text) {
  app.shell.Report.OutputLine = std::move(text);
  AppendOutputLine(app);
}

void AppendReportLine(App& app, std::string&& dataCopy, common::LineCopies& copies) {
  app.shell.Report.OutputLine.swap(copies.output);
  AppendOutcome outcome;
  try {
    outcome = AppendLine(app.shell.Report, std::move(dataCopy), std::move(copies.page));
  } catch (const std::bad_alloc&) {
    outcome = AppendOutcome::DataFull;
  }
  TellRefusal(app, outcome);
}

void AppendReportLines(App& app, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) AppendReportLine(app, line);
}

void AppendBlankLine(App& app) {
  app.shell.Report.OutputLine.clear();
  AppendOutputLine(app);
}

void StartNewPage(App& app) {
  app.shell.BufferFullWarned = false;
  EmptyPageBuffer(app.shell.Report);
  app.dataWindow.Touch();
}

void ShowOutputPage(App& app, PageShown shown) {
  DataWindow& window = app.dataWindow;
  const bool minimised = window.GetWindowState() == ui::WindowState::Minimized;
  if (app.shell.Report.DataLineCount == 0) return;
  // A page shown into a window the window system minimised brings the window back.
  if (minimised) window.SetWindowState(ui::WindowState::Normal);
  if (window.ScaleHeight() == 0) return;
  AppendBlankLine(app);
  if (shown == PageShown::AgainAtOnce) {
    window.Show();
    window.SetCaption(app.shell.CaptionPrefix + "Data");
    return;
  }
  common::ReportBuffer& report = app.shell.Report;
  // The page's lines and the spare entry behind them, each ended by CR LF.
  const auto begin = report.PageLines.begin();
  const std::size_t lines = static_cast<std::size_t>(report.PageLineCount) + 1;
  std::string text = std::move(app.shell.SparePageText);
  // The page file is what the Data window shows; when it cannot be written the old
  // file stays whole, the page is still shown from the buffer, which holds the same
  // text, and the user is told once. It is rewritten for every page shown, so the
  // write does not wait for the disk. The program names it: a link standing under its
  // name is replaced, never written through.
  const std::filesystem::path pageFile = PageFile(app);
  bool written = false;
  if (report.Follower) {
    written = report.Follower->Finish(lines, text);
    report.FinishedFollower = std::move(report.Follower);
  } else {
    written = common::JoinCrLfIntoScratchFile(text, pageFile, begin, begin + static_cast<std::ptrdiff_t>(lines),
                                                    app.threads);
  }
  app.shell.SparePageText = window.RichText1.ExchangeText(std::move(text));
  window.Show();
  window.SetCaption(app.shell.CaptionPrefix + "Data");
  if (written) {
    app.shell.LastPageWriteWarned = false;
  } else if (!app.shell.LastPageWriteWarned) {
    app.shell.LastPageWriteWarned = true;
    ui::ShowMessage(app.platform, "The file " + pageFile.string() + " could not be written.",
                    ui::MsgIcon::Exclamation, "Warning!");
  }
}

FollowedPage FollowPage(App& app) {
  common::ReportBuffer& report = app.shell.Report;
  StopFollowingPage(report);
  // Appending within this room never moves the lines the follower reads.
  report.PageLines.reserve(static_cast<std::size_t>(common::kMaxReportLines) + 2);
  try {
    report.Follower = std::make_unique<common::PageFollower>(report.PageLines, std::move(app.shell.SparePageText),
                                                             PageFile(app), app.threads);
  } catch (const std::system_error&) {
    // No thread: the page is joined when it is shown.
  }
  return FollowedPage(report);
}

}  // namespace shell
