// The program itself, started under a limit of open files on a real X screen with a
// window manager, runs All vs All over forty people: the run shows its report or the
// one box that says the limit is too low, and the program goes on painting afterwards
// (the main window's caption clock ticks). Started with a hard limit above the soft
// one, it raises its soft limit first and the run shows its report.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"
#include "xvfb/ScreenWaits.h"
#include "xvfb/WindowManager.h"

namespace {

namespace fs = std::filesystem;

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The program's shown windows whose caption matches the pattern.
QStringList ShownWindows(const QString& captionPattern) {
  return Output("xdotool", {"search", "--onlyvisible", "--name", captionPattern})
      .split('\n', Qt::SkipEmptyParts);
}

QString Caption(const QString& window) { return Output("xdotool", {"getwindowname", window}); }

// A click at a place of the window's client area, in pixels.
void Click(const QString& window, int x, int y) {
  QProcess::execute("xdotool",
                    {"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
}

// The soft limit of open files of a running process, as the system reports it.
long SoftLimitOfOpenFiles(qint64 pid) {
  std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
  for (std::string line; std::getline(limits, line);) {
    if (line.starts_with("Max open files")) {
      return std::stol(line.substr(std::string("Max open files").size()));
    }
  }
  return -1;
}

// Forty people born 1950 to 1989, all through the run's checks.
void WriteNamesFile(const fs::path& file) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::ofstream out(file, std::ios::binary);
  for (int k = 0; k < 40; ++k) {
    const bool east = k % 3 == 0;
    char line[128];
    std::snprintf(line, sizeof line, "%s Person %d,%02d %s %d,%d.%02d,%s,%d,%s%03d.%02d,%02d.%02d,\r\n",
                  k % 2 == 0 ? "M" : "F", k, 1 + (k * 7) % 28, kMonths[k % 12], 1950 + k, 1 + k % 12,
                  (k * 11) % 60, k % 2 == 0 ? "P" : "A", east ? -1 : 5, east ? "-" : "", (k * 23) % 150,
                  (k * 29) % 60, 5 + (k * 7) % 50, (k * 17) % 60);
    out << line;
  }
}

// The places of the buttons the test presses, in pixels of the window's client area
// (15 twips a pixel): the title window's OK (2880, 3960, 1200 x 480 twips) and the
// names window's "All vs All" (60, 4110, 1065 x 330 twips).
constexpr int kTitleOkX = (2880 + 600) / 15;
constexpr int kTitleOkY = (3960 + 240) / 15;
constexpr int kAllVsAllX = (60 + 532) / 15;
constexpr int kAllVsAllY = (4110 + 165) / 15;

struct Case {
  const char* limit;  // prlimit's soft:hard
  long softLimit;     // the program's soft limit once started
  bool reportOnly;    // the run must show its report (no box)
};

class OpenFileLimitScreenTest : public ::testing::TestWithParam<Case> {};

TEST_P(OpenFileLimitScreenTest, AllVsAllShowsItsReportOrTheOneBoxAndTheClockTicksAfterwards) {
  const Case& c = GetParam();
  testing_support::TempFolder folder;
  for (const auto& entry : fs::directory_iterator(PROGRAM_DATA_DIR))
    fs::copy(entry.path(), folder.path() / entry.path().filename());
  fs::create_directories(folder.path() / "REPORTS");
  WriteNamesFile(folder.path() / "NAMES.FIL");
  const fs::path program = folder.path() / "kouplera";
  fs::copy_file(KOUPLERA_PROGRAM, program);

  testing_support::WindowManager windowManager;
  ASSERT_TRUE(windowManager.Running());
  QProcess running;
  running.setWorkingDirectory(QString::fromStdString(folder.path().string()));
  running.start("prlimit", {QString("--nofile=") + c.limit, QString::fromStdString(program.string())});
  ASSERT_TRUE(running.waitForStarted());
  struct EndProgram {
    QProcess& process;
    ~EndProgram() {
      process.kill();
      process.waitForFinished(5000);
    }
  } endProgram{running};

  // The title window's OK, pressed until the main window shows with its clock.
  QStringList title;
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !(title = ShownWindows("^KoupLera$")).isEmpty(); }));
  QStringList main;
  ASSERT_TRUE(testing_support::AskUntil([&] { Click(title.front(), kTitleOkX, kTitleOkY); },
                                        [&] { return !(main = ShownWindows("Tropical zodiac")).isEmpty(); },
                                        1000));
  QStringList names;
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !(names = ShownWindows("^Names$")).isEmpty(); }));
  EXPECT_EQ(SoftLimitOfOpenFiles(running.processId()), c.softLimit);

  Click(names.front(), kAllVsAllX, kAllVsAllY);
  QStringList boxes;
  QStringList report;
  ASSERT_TRUE(testing_support::WaitUntil([&] {
    boxes = ShownWindows("^Error!$");
    report = ShownWindows(" - Data$");
    return !boxes.isEmpty() || !report.isEmpty();
  })) << "neither the report nor a box: the program hangs";
  if (c.reportOnly) {
    EXPECT_TRUE(boxes.isEmpty());
  }
  if (!boxes.isEmpty()) {
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(report.isEmpty());
    ASSERT_TRUE(testing_support::AskUntil(
        [&] {
          QProcess::execute("xdotool", {"windowactivate", "--sync", boxes.front()});
          QProcess::execute("xdotool", {"key", "Return"});
        },
        [&] { return ShownWindows("^Error!$").isEmpty(); }, 1000));
  } else {
    // The report of every pair, none skipped.
    const std::string page = testing_support::ReadFileBytes(folder.path() / "REPORTS" / "LASTPAGE.TXT");
    EXPECT_NE(page.find("Average Harmony"), std::string::npos) << page;
    EXPECT_EQ(page.find("skipped"), std::string::npos) << page;
  }

  // Two ticks of the clock in the main window's caption.
  for (int tick = 0; tick < 2; ++tick) {
    const QString before = Caption(main.front());
    EXPECT_TRUE(testing_support::WaitUntil([&] { return Caption(main.front()) != before; }, 10000))
        << "the caption stays " << before.toStdString();
  }
  EXPECT_EQ(running.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Limits, OpenFileLimitScreenTest,
                         ::testing::Values(Case{"24:24", 24, false}, Case{"24:4096", 4096, true}),
                         [](const auto& info) {
                           return std::string(info.param.reportOnly ? "Raised" : "Fixed") + "Limit" +
                                  std::to_string(info.param.softLimit);
                         });

}  // namespace
