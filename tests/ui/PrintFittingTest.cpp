// Fitting a printout to its page: the size found is the one the scan of every line at
// every size finds, and the measurements it takes grow with the lines, not with the
// lines times the sizes tried.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/Print.h"

namespace {

// A printer with a monospaced face: a character 0.6 of the size wide (12 twips a
// point), a tab to the next stop of eight characters, a soft hyphen in no room; a
// line 1.2 of the size high. It counts the widths asked of it.
class MonospacedPrinter : public ui::PrintJob {
 public:
  MonospacedPrinter(double width, double height) : width_(width), height_(height) {}

  void SetFont(const ui::Font&) override {}
  void PrintLine(const std::string&) override {}
  void NewPage() override {}
  ui::PrintOutcome EndDocument() override { return {}; }
  int LinesPerPage() const override { return 1; }
  double TextWidth(const ui::Font& font, const std::string& text) const override {
    ++widthsAsked;
    double columns = 0;
    for (char c : text) {
      if (c == '\t') {
        columns = std::floor(columns / 8) * 8 + 8;
      } else if (c != '\xAD') {
        columns += 1;
      }
    }
    return columns * font.size * 12;
  }
  double PrintableWidth() const override { return width_; }
  int LinesPerPageIn(const ui::Font& font) const override {
    return static_cast<int>(std::floor(height_ / (font.size * 24)));
  }
  ui::Canvas& Page() override { std::abort(); }

  mutable long widthsAsked = 0;

 private:
  double width_;
  double height_;
};

// The fitting as a scan that measures every line at every size it tries.
ui::Font ScanOfEveryLine(const ui::PrintJob& job, ui::Font font, const std::vector<std::string>& lines,
                         int pageLines) {
  const double room = job.PrintableWidth();
  auto widest = [&](const ui::Font& f) {
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, job.TextWidth(f, line));
    return width;
  };
  auto fits = [&](const ui::Font& f) {
    return widest(f) <= room && (pageLines <= 0 || job.LinesPerPageIn(f) >= pageLines);
  };
  if (room <= 0 || fits(font)) return font;
  const double width = widest(font);
  double tenths = std::floor(font.size * 10.0 * std::min(1.0, width > 0 ? room / width : 1.0));
  ui::Font fitted = font;
  for (fitted.size = tenths / 10.0; tenths > 10 && !fits(fitted); fitted.size = tenths / 10.0) tenths -= 1.0;
  return fitted;
}

// Report lines of every length up to 80 characters, each one different.
std::vector<std::string> ReportLines(int count) {
  const std::string columns =
      "  Sun      23 Ari 14   Moon     07 Can 52   Square     1.38   Harmony    -4.25   ";
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line = std::to_string(100000 + i) + columns;
    line.resize(static_cast<std::size_t>((i * 37) % 81));
    lines.push_back(line);
  }
  return lines;
}

const ui::Font kTwelve{"Courier New", 12, false, false, false};
const ui::Font kTen{"Courier New", 10, false, false, false};

TEST(PrintFittingTest, TheSizeIsTheOneTheScanOfEveryLineFinds) {
  const std::string wide(108, 'x');
  const struct {
    const char* what;
    std::vector<std::string> lines;
    ui::Font font;
    double height;  // of the page, in twips
    int pageLines;
    double room = 11520;
  } cases[] = {
      {"everything fits", {"short", std::string(80, 'x')}, kTwelve, 20000, 60},
      {"a line too wide", {"short", wide, ""}, kTen, 20000, 60},
      {"a page too short", ReportLines(200), kTwelve, 14400, 60},
      {"both", {"short", wide}, kTen, 10000, 60},
      {"no page length", {"short", wide}, kTen, 1000, 0},
      {"the longest line holds soft hyphens",
       {std::string(100, '\xAD') + "x", std::string(100, 'y')}, kTen, 20000, 0},
      {"a shorter line holds tabs", {std::string(90, 'y'), "\t\t\t\t\t\t\t\t\t\t\t\t\tz"}, kTen, 20000, 0},
      {"tabs after text", {"ab\tc\td", std::string(12, 'y')},
       ui::Font{"Courier New", 80, false, false, false}, 20000, 0},
      {"only empty lines", {"", "", ""}, kTwelve, 14400, 60},
      {"no lines", {}, kTwelve, 14400, 60},
      {"down to the smallest size", {std::string(2000, 'x')}, kTen, 20000, 60},
      {"no printable width", {wide}, kTen, 20000, 60, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MonospacedPrinter job(c.room, c.height);
    const ui::Font expected = ScanOfEveryLine(job, c.font, c.lines, c.pageLines);
    const ui::Font fitted = ui::FontFittingLines(job, c.font, c.lines, c.pageLines);
    EXPECT_EQ(fitted, expected) << fitted.size << " instead of " << expected.size;
  }
}

TEST(PrintFittingTest, TheWidthsMeasuredGrowWithTheLinesNotWithTheLinesTimesTheSizesTried) {
  for (int count : {1000, 10000}) {
    SCOPED_TRACE(count);
    const std::vector<std::string> lines = ReportLines(count);
    MonospacedPrinter job(11520, 11000);  // 60 lines fit at 7.6 point
    const ui::Font fitted = ui::FontFittingLines(job, kTwelve, lines, 60);
    ASSERT_LT(fitted.size, 8) << "the case needs many sizes tried";
    EXPECT_LE(job.widthsAsked, count);
  }
}

}  // namespace
