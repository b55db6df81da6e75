#include "shell/ReportOutput.h"

#include <new>
#include <utility>

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/DataWindow.h"
#include "shell/ReportBuffer.h"

namespace shell {

void AppendOutputLine(App& app) {
  AppendOutcome outcome;
  try {
    outcome = AppendLine(app.shell.Report, app.shell.Report.OutputLine);
  } catch (const std::bad_alloc&) {
    outcome = AppendOutcome::DataFull;
  }
  if (outcome != AppendOutcome::Stored) {
    ui::ShowMessage(app.platform, kBufferFullMessage, ui::MsgIcon::Critical, "Warning!");
  }
}

void AppendReportLine(App& app, std::string text) {
  app.shell.Report.OutputLine = std::move(text);
  AppendOutputLine(app);
}

void AppendReportLines(App& app, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) AppendReportLine(app, line);
}

void AppendBlankLine(App& app) {
  app.shell.Report.OutputLine.clear();
  AppendOutputLine(app);
}

void StartNewPage(App& app) {
  EmptyPageBuffer(app.shell.Report);
  app.dataWindow.Touch();
}

void ShowOutputPage(App& app) {
  DataWindow& window = app.dataWindow;
  if (window.ScaleHeight() == 0 || app.shell.Report.DataLineCount == 0) return;
  AppendBlankLine(app);
  const common::ReportBuffer& report = app.shell.Report;
  std::vector<std::string> page(report.PageLines.begin(),
                                report.PageLines.begin() + report.PageLineCount + 1);
  // The page file is what the Data window shows; when it cannot be written the
  // page is still shown from the buffer, which holds the same text.
  static_cast<void>(common::WriteTextLines(app.ProgramFile("REPORTS\\LASTPAGE.TXT"), page));
  window.RichText1.SetText(common::JoinCrLf(page));
  window.Show();
  window.SetCaption(app.shell.CaptionPrefix + "Data");
}

}  // namespace shell
