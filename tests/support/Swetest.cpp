/*
 * Runs the external swetest program for one moment and place and turns its printed table into rows
 * by name, with small helpers for angles and calendar days. RunSwetest builds the command, reads
 * all output through a pipe and then splits it line by line. A line that does not parse as a row
 * is kept in problems, so nothing but blank lines is dropped.
 */
#include "support/Swetest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "chart/Ephemeris.h"

namespace testing_support {

namespace {

// Gives the shortest text that reads back as the same double, with "." in any locale.
std::string SwetestNumber(double value) {
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer.data(), end);
}

}  // namespace

double Reduce360(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0.0) r += 360.0;
  // A tiny negative such as -1e-20 plus 360 rounds to exactly 360, which must become 0 to stay in
  // range.
  return r >= 360.0 ? 0.0 : r;
}

// For 359.9 and 0.1 the difference is about 359.8, and the shorter way round is 0.2.
double AngleGap(double a, double b) {
  const double d = Reduce360(a - b);
  return std::min(d, 360.0 - d);
}

double GregorianJulianDay(int year, int month, int day, double hour) {
  // Days since 1 March of year 0, counted in 400-year eras.
  const int y = month <= 2 ? year - 1 : year;
  // Division truncates toward zero, so 399 is taken off negative years to round down: year -1
  // falls in era -1 as its year 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  // Months count from March as 0, which puts the leap day at the year's end; April gives 155 / 5 =
  // 31, the days of March.
  const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 January 1970 gives era 4 and day 135080 of it: 584388 + 135080 - 719468 = 0.
  const long daysSince1970 = static_cast<long>(era) * 146097L + dayOfEra - 719468L;
  return 2440587.5 + static_cast<double>(daysSince1970) + hour / 24.0;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, a leading blank or a plus sign fails here too, as from_chars accepts none of them.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

SwetestOutput RunSwetest(double julianDayUt, double longitude, double latitude, char houseLetter) {
  SwetestOutput out;
  // Bodies: Sun, Moon, Mercury .. Pluto, mean node, mean apogee, Chiron, minor planet 3
  // (Juno by its number, as the chart asks for it) and the obliquity.
  const std::string command = std::string(kSwetest) + " -bj" + SwetestNumber(julianDayUt) +
                              " -ut -p0123456789mADso -xs3 -fPlsd -ep -house" + SwetestNumber(longitude) +
                              "," + SwetestNumber(latitude) + "," + houseLetter + " -head -eswe -edir" +
                              chart::kSystemEphemerisFolder + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::string text;
  std::array<char, 4096> chunk{};
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), n);
  // True only for exit status 0. The text is parsed either way, and since the command merges the
  // error stream into it, messages reach problems.
  out.ran = pclose(pipe) == 0;

  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string_view line(text.data() + start, stop - start);
    start = stop + 1;
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && line[i] == ' ') ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ') ++j;
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j;
    }
    if (words.empty()) continue;
    std::optional<double> a, b, c;
    // The numbers are taken from the end because names may have several words: "house 1" and three
    // numbers make five words.
    if (words.size() >= 4) {
      a = ParseNumber(words[words.size() - 3]);
      b = ParseNumber(words[words.size() - 2]);
      c = ParseNumber(words[words.size() - 1]);
    }
    if (!a || !b || !c) {
      out.problems.emplace_back(line);
      continue;
    }
    std::string name;
    for (std::size_t k = 0; k + 3 < words.size(); ++k) name += (k == 0 ? "" : " ") + std::string(words[k]);
    // Catches messages that happen to end in three numbers.
    if (name.starts_with("error") || name.starts_with("warning")) {
      out.problems.emplace_back(line);
      continue;
    }
    // A name printed twice keeps its last row.
    out.rows[name] = SwetestRow{*a, *b, *c};
  }
  return out;
}

}  // namespace testing_support
