// A printout from the Print window through the real print job (a PDF file, on the
// offscreen platform): the whole "Print" click over a data buffer's worth of report
// lines, with the size fitted to the page length of the shipped options, beside the
// bare cost of printing the same lines at the size it fitted ("print_at_fitted_size",
// the median of three), and the ratio of the two: what the fitting and the window add
// to the printing itself.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../BenchFolder.h"
#include "../FullOption.h"
#include "app/App.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "qt/QtPlatform.h"
#include "shell/OptionsFiles.h"
#include "shell/PrintWindow.h"
#include "ui/Print.h"

namespace {

// The desktop's platform, with the box that says where the PDF went answered at once.
class QuietPlatform : public qtfront::QtPlatform {
 public:
  ui::MsgAnswer MessageBox(const ui::MessageBoxRequest&) override { return ui::MsgAnswer::OK; }
};

// Report-like lines of every length up to 80 characters (the shipped limit for
// 12 point), in fixed columns.
std::vector<std::string> ReportLines(int count) {
  const std::string columns =
      "  Sun      23 Ari 14   Moon     07 Can 52   Square     1.38   Harmony    -4.25    ";
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string line = std::to_string(100000 + i) + columns;
    line.resize(static_cast<std::size_t>((i * 37) % 81));
    lines.push_back(line);
  }
  return lines;
}

void RemovePrintouts(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The same lines printed straight through a job at the given font, the page breaks of
// the shipped options included.
double PrintAt(QuietPlatform& platform, const ui::PrintRequest& request, const ui::Font& font,
               const std::vector<std::string>& lines, int pageLines) {
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob(request).job;
  job->SetFont(font);
  int counter = 1;
  for (const std::string& line : lines) {
    job->PrintLine(line);
    if (counter == pageLines) {
      job->NewPage();
      counter = 0;
    }
    ++counter;
  }
  job->EndDocument();
  return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_PrintWindowPrintout(benchmark::State& state) {
  BenchFolder folder("kouplera-print-bench-");
  QuietPlatform platform;
  platform.SetPrintToFile(true);
  App app(platform, folder.path());
  shell::ReadOptionsFile(app);  // the shipped options: 60 lines a page, 12 point up to 80 characters
  const int pageLines = static_cast<int>(app.shell.OptionValues[Slot::PrintedPageLines]);
  const std::vector<std::string> lines = ReportLines(static_cast<int>(state.range(0)));
  // The window opened on the lines, as the Data window's "Print data" opens it (a print
  // rewrites the file with the box's text).
  auto openOnLines = [&] {
    if (!common::WriteTextLines(app.ProgramFile("PRNTFILE.XXX"), lines)) return false;
    app.printWindow.ShowPrintFile();
    return true;
  };
  const std::filesystem::path reports = app.ProgramFile("REPORTS");
  double runSeconds = 0;
  for (auto _ : state) {
    if (!openOnLines()) {
      state.SkipWithError("the print file cannot be written");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    app.printWindow.btnPrint.Press();
    runSeconds += Seconds(std::chrono::steady_clock::now() - start);
    RemovePrintouts(reports);
  }

  // The lines the window printed (the box's text and one CR LF) at the size it fitted.
  if (!openOnLines()) return;
  const bool longLine = app.printWindow.PrintHasLongLine != 0;
  const std::vector<std::string> printed =
      common::SplitTextLines(app.printWindow.RichtxtContent.Text() + "\r\n");
  app.printWindow.Unload();
  const ui::PrintRequest request{"Data To Be Printed", reports};
  const ui::Font chosen{"Courier New", longLine ? 10.0 : 12.0, false, false, false};
  ui::Font fitted = chosen;
  {
    std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob(request).job;
    fitted = ui::FontFittingLines(*job, chosen, printed, pageLines);
  }
  RemovePrintouts(reports);
  std::vector<double> bares;
  for (int k = 0; k < 3; ++k) {
    bares.push_back(PrintAt(platform, request, fitted, printed, pageLines));
    RemovePrintouts(reports);
  }
  std::sort(bares.begin(), bares.end());
  const double bare = bares[1];  // the median of three

  const double perRun = runSeconds / static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(printed.size());
  state.counters["chosen_points"] = chosen.size;
  state.counters["fitted_points"] = fitted.size;
  state.counters["run_seconds"] = perRun;
  state.counters["print_at_fitted_size_seconds"] = bare;
  state.counters["ratio_to_print_at_fitted_size"] = perRun / bare;
}

}  // namespace

BENCHMARK(BM_PrintWindowPrintout)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// "--full" adds the full-size cases: 17,000 lines, and a full data buffer.
int main(int argc, char** argv) {
  bool full = false;
  std::vector<char*> args = ArgumentsWithoutFull(argc, argv, full);
  if (full) {
    benchmark::RegisterBenchmark("BM_PrintWindowPrintout", BM_PrintWindowPrintout)
        ->Arg(17000)
        ->Arg(32767)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
