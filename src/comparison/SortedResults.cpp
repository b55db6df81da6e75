#include "comparison/SortedResults.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/App.h"
#include "common/NumberText.h"
#include "people/NamesWindow.h"
#include "shell/ReportOutput.h"

namespace comparison {

namespace {

// The usual end of a line, blanks then [sign] digits [. digits] and nothing after,
// read at once; nothing for any other text, which the general reader reads. The
// digits make an exact whole number and the point an exact power of ten, so their
// quotient is the double nearest the decimal, as the general reader gives it.
std::optional<double> PlainDecimal(std::string_view text) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::int64_t whole = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
      ++digits;
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || decimals > 8 || digits > 15) return std::nullopt;
  const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
  return (negative ? -value : value) + 0.0;  // no negative zero
}

}  // namespace

double LineScore(std::string_view line) {
  const std::string_view end = line.size() > 7 ? line.substr(line.size() - 7) : line;
  if (std::optional<double> plain = PlainDecimal(end)) return *plain;
  return common::LeadingNumber(end);
}

std::int32_t SortMidpoint(std::int32_t low, std::int32_t high) {
  std::int64_t sum = static_cast<std::int64_t>(low) + high;
  std::int64_t half = sum / 2;  // toward zero
  if (sum % 2 != 0) {
    // An exact half: the even one of the two neighbours.
    std::int64_t other = sum > 0 ? half + 1 : half - 1;
    if (half % 2 != 0) half = other;
  }
  return static_cast<std::int32_t>(half);
}

namespace {

// A line's score read once: single precision for the sort, double as the line shows
// it, with the line's place in the list. The sort moves these, not the lines, which
// take their sorted places once at the end.
struct ScoredLine {
  float key = 0;
  double value = 0;
  std::optional<double> kept;  // the score stored beside the line, if any
  std::size_t index = 0;
};

std::vector<ScoredLine> Scored(const std::vector<std::string>& lines, std::int32_t low, std::int32_t high,
                               const std::vector<std::optional<double>>& kept = {}) {
  std::vector<ScoredLine> scored;
  scored.reserve(static_cast<std::size_t>(high - low + 1));
  for (std::int32_t k = low; k <= high; ++k) {
    const auto index = static_cast<std::size_t>(k);
    std::optional<double> keptScore = index < kept.size() ? kept[index] : std::nullopt;
    double value = keptScore ? *keptScore : LineScore(lines[index]);
    scored.push_back({static_cast<float>(value), value, keptScore, index});
  }
  return scored;
}

// The lines in the scored order, moved out of the list.
std::vector<std::string> LinesInOrder(std::vector<std::string>& lines, const std::vector<ScoredLine>& scored) {
  std::vector<std::string> ordered;
  ordered.reserve(scored.size());
  for (const ScoredLine& s : scored) ordered.push_back(std::move(lines[s.index]));
  return ordered;
}

// The partition steps on entries low..high of the scored lines, recursing into the
// smaller side and looping on the larger, so the stack stays shallow; the two sides
// never overlap, so the order in which they are sorted changes nothing.
void Sort(std::vector<ScoredLine>& v, std::int32_t low, std::int32_t high) {
  while (low < high) {
    std::int32_t i = low;
    std::int32_t j = high;
    const float pivot = v[static_cast<std::size_t>(SortMidpoint(low, high))].key;
    while (i <= j) {
      while (v[static_cast<std::size_t>(i)].key > pivot && i < high) ++i;
      while (v[static_cast<std::size_t>(j)].key < pivot && j > low) --j;
      if (i <= j) {
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    }
    // Left side low..j (when low < j), right side i..high (when i < high).
    std::int32_t leftSize = j - low;
    std::int32_t rightSize = high - i;
    if (leftSize < rightSize) {
      if (low < j) Sort(v, low, j);
      if (!(i < high)) return;
      low = i;
    } else {
      if (i < high) Sort(v, i, high);
      if (!(low < j)) return;
      high = j;
    }
  }
}

void SortScored(std::vector<ScoredLine>& scored) {
  if (scored.size() > 1) Sort(scored, 0, static_cast<std::int32_t>(scored.size()) - 1);
}

}  // namespace

void SortLinesByTrailingScore(std::vector<std::string>& lines, std::int32_t low, std::int32_t high) {
  if (low < 0 || high >= static_cast<std::int32_t>(lines.size()) || low >= high) return;
  std::vector<ScoredLine> scored = Scored(lines, low, high);
  SortScored(scored);
  std::vector<std::string> ordered = LinesInOrder(lines, scored);
  for (std::size_t k = 0; k < ordered.size(); ++k) lines[static_cast<std::size_t>(low) + k] = std::move(ordered[k]);
}

void PrintSortedResults(App& app, const char* noneShown) {
  ResultList& list = app.comparison.Results;
  if (list.ResultLineCount == 0) return;
  list.ResultLineCount -= 1;
  const std::int32_t last = list.ResultLineCount;
  std::vector<ScoredLine> scored = Scored(list.ResultLines, 0, last, list.ResultScores);
  const common::RunModeFlags& flags = app.shell.RunMode;
  if (!(flags.DayListMode == 1 && flags.GraphRunMode == 1)) SortScored(scored);
  std::vector<std::string> ordered = LinesInOrder(list.ResultLines, scored);

  shell::AppendBlankLine(app);
  bool anyShown = false;
  // The threshold is read once: the user cannot change it while the lines are printed.
  const double threshold = common::LeadingNumber(app.names.Text1.Text());
  for (std::size_t k = 0; k < scored.size(); ++k) {
    bool shown = std::fabs(scored[k].value) >= threshold;
    list.ResultLines[k] = std::move(ordered[k]);
    if (k < list.ResultScores.size()) list.ResultScores[k] = scored[k].kept;
    if (shown) {
      shell::AppendLineAsIs(app, list.ResultLines[k]);
      anyShown = true;
    }
  }
  // Each line went through the output line in turn: the last stays there.
  if (!scored.empty()) app.shell.Report.OutputLine = list.ResultLines[scored.size() - 1];
  if (!anyShown && noneShown != nullptr) shell::AppendReportLine(app, noneShown);
  shell::ShowOutputPage(app);
}

}  // namespace comparison
