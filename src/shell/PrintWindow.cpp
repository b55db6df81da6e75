#include "shell/PrintWindow.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "common/OptionBounds.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "shell/LongRun.h"
#include "ui/Print.h"

namespace shell {

namespace {

constexpr const char* kPrintFile = "PRNTFILE.XXX";

}  // namespace

PrintWindow::PrintWindow(App& app)
    : ui::Form(app.desktop, "PrntFile"),
      RichtxtContent(*this, "RichtxtContent"),
      btnPrint(*this, "btnPrint"),
      btnCancel(*this, "btnCancel"),
      Label1(*this, "Label1"),
      app_(app) {
  MakeFixedDialog();
  SetCaption("Data To Be Printed");
  SetGeometry({600, 600, 9600, 6900});
  ui::Font font{"Courier New", 9, true, false, false};
  SetFont(font);
  RichtxtContent.SetMultiLine(true);
  RichtxtContent.SetFont(font);
  RichtxtContent.SetGeometry({120, 120, 9210, 5280});
  Label1.SetFont(font);
  Label1.SetCaption("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
  Label1.SetGeometry({120, 5580, 5700, 300});
  btnPrint.SetFont(font);
  btnPrint.SetCaption("Print");
  btnPrint.SetGeometry({6240, 5520, 1440, 420});
  btnCancel.SetFont(font);
  btnCancel.SetCaption("Cancel");
  btnCancel.SetGeometry({7890, 5520, 1440, 420});

  onLoad = [this] {
    if (linesToLoad_) {
      LoadLines(*linesToLoad_);
    } else {
      LoadPrintFile();
    }
  };
  btnPrint.onClick = [this] { btnPrint_Click(); };
  btnCancel.onClick = [this] { Unload(); };
}

void PrintWindow::ShowPrintFile() {
  if (IsLoaded()) LoadPrintFile();  // else the first touch loads it
  Show();
  SetFocus();
}

void PrintWindow::ShowLines(std::span<const std::string> lines) {
  if (IsLoaded()) {
    LoadLines(lines);
    Show();
  } else {
    // The first touch loads the window: from these lines, not from the file.
    linesToLoad_ = lines;
    try {
      Show();
    } catch (...) {
      linesToLoad_.reset();
      throw;
    }
    linesToLoad_.reset();
  }
  SetFocus();
}

bool PrintWindow::PutText(const std::string& text) {
  if (text.size() > textCapacity) return false;
  try {
    RichtxtContent.SetText(text);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void PrintWindow::LoadPrintFile() {
  const std::vector<std::string> lines =
      common::ReadTextLines(app_.ProgramFile(kPrintFile)).value_or(std::vector<std::string>{});
  LoadLines(lines);
}

void PrintWindow::LoadLines(std::span<const std::string> lines) {
  PrintHasLongLine = 0;
  const double longestAt12 = app_.shell.OptionValues[Slot::LongestLineAt12Points];
  std::string text;
  bool failed = false;
  try {
    for (const std::string& line : lines) {
      if (static_cast<double>(line.size()) > longestAt12) PrintHasLongLine = 1;
      if (text.size() + line.size() + 2 > textCapacity) {
        failed = true;  // the lines after it are not taken
        break;
      }
      text += line;
      text += "\r\n";
    }
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  // Each failure says so and gives up the last 50 characters; with fewer than 50
  // left the box stays empty.
  while (failed || !PutText(text)) {
    failed = false;
    ui::ShowMessage(app_.platform, kOutOfMemoryMessage, ui::MsgIcon::Critical, "Warning!");
    if (text.size() < 50) {
      text.clear();
      RichtxtContent.SetText("");
      break;
    }
    text.resize(text.size() - 50);
  }
}

void PrintWindow::btnPrint_Click() {
  ui::Platform& platform = app_.platform;
  platform.SetPointer(ui::Pointer::Hourglass);
  ui::Font font{"Courier New", PrintHasLongLine == 0 ? 12.0 : 10.0, false, false, false};

  // The print file takes the box's text as the user left it; the printout is made from
  // that same text in memory, so a print file that cannot be written stops nothing
  // (nor is it waited for on the disk).
  std::string content = RichtxtContent.Text() + "\r\n";
  static_cast<void>(common::WriteScratchFileAtomically(app_.ProgramFile(kPrintFile), content));
  std::vector<std::string> lines = common::SplitTextLines(content);

  const double pageLength = app_.shell.OptionValues[Slot::PrintedPageLines];
  const ui::PrintRequest request{"Data To Be Printed", app_.ProgramFile("REPORTS")};
  ui::PrintStart start = platform.StartPrintJob(request);
  std::unique_ptr<ui::PrintJob>& job = start.job;
  ui::PrintOutcome outcome;
  if (job) {
    // Lines too wide for the page, or a page length the page cannot hold, at the chosen
    // size print whole at a smaller one.
    const int pageLines = pageLength >= 1 && pageLength == std::floor(pageLength)
                              ? common::WholeOptionValue(pageLength, Slot::kPageLines)
                              : 0;
    job->SetFont(ui::FontFittingLines(*job, font, lines, pageLines));
    // A printout of more than one page is a long run: the progress window shows how
    // many of the lines have gone to the printer, a page at a time, and the windows
    // keep painting.
    const std::size_t pageHolds = static_cast<std::size_t>(
        pageLines > 0 ? std::min(pageLines, job->LinesPerPage()) : job->LinesPerPage());
    std::optional<LongRun> run;
    if (lines.size() > pageHolds) {
      run.emplace(app_);
      run->ShowProgress();
    }
    const long total = static_cast<long>(lines.size());
    long done = 0;
    int counter = 1;
    for (const std::string& line : lines) {
      job->PrintLine(line);
      if (static_cast<double>(counter) == pageLength) {
        job->NewPage();
        counter = 0;
      }
      ++counter;
      ++done;
      if (run && (done % static_cast<long>(pageHolds) == 0 || done == total)) {
        run->Progress().Report(done, total);
      }
    }
    outcome = job->EndDocument();
  }
  Unload();
  platform.SetPointer(ui::Pointer::Default);

  if (!job) {
    ui::TellPrintNotStarted(platform, request, start);
  } else {
    ui::TellPrintOutcome(platform, outcome);
  }
}

}  // namespace shell
