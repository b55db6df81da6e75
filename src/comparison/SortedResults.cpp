#include "comparison/SortedResults.h"

#include <cmath>
#include <optional>
#include <utility>

#include "app/App.h"
#include "common/NumberText.h"
#include "people/NamesWindow.h"
#include "shell/ReportOutput.h"

namespace comparison {

double LineScore(std::string_view line) {
  return common::LeadingNumber(line.size() > 7 ? line.substr(line.size() - 7) : line);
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

// A line with its score read once: single precision for the sort, double as the line
// shows it.
struct ScoredLine {
  std::string line;
  float key = 0;
  double value = 0;
  std::optional<double> kept;  // the score stored beside the line, if any
};

std::vector<ScoredLine> Scored(std::vector<std::string>& lines, std::int32_t low, std::int32_t high,
                               const std::vector<std::optional<double>>& kept = {}) {
  std::vector<ScoredLine> scored;
  scored.reserve(static_cast<std::size_t>(high - low + 1));
  for (std::int32_t k = low; k <= high; ++k) {
    std::string& line = lines[static_cast<std::size_t>(k)];
    const auto index = static_cast<std::size_t>(k);
    std::optional<double> keptScore = index < kept.size() ? kept[index] : std::nullopt;
    double value = keptScore ? *keptScore : LineScore(line);
    scored.push_back({std::move(line), static_cast<float>(value), value, keptScore});
  }
  return scored;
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
  for (std::size_t k = 0; k < scored.size(); ++k) lines[static_cast<std::size_t>(low) + k] = std::move(scored[k].line);
}

void PrintSortedResults(App& app, const char* noneShown) {
  ResultList& list = app.comparison.Results;
  if (list.ResultLineCount == 0) return;
  list.ResultLineCount -= 1;
  const std::int32_t last = list.ResultLineCount;
  std::vector<ScoredLine> scored = Scored(list.ResultLines, 0, last, list.ResultScores);
  const common::RunModeFlags& flags = app.shell.RunMode;
  if (!(flags.DayListMode == 1 && flags.GraphRunMode == 1)) SortScored(scored);

  shell::AppendBlankLine(app);
  bool anyShown = false;
  // The threshold is read once: the user cannot change it while the lines are printed.
  const double threshold = common::LeadingNumber(app.names.Text1.Text());
  for (std::size_t k = 0; k < scored.size(); ++k) {
    bool shown = std::fabs(scored[k].value) >= threshold;
    list.ResultLines[k] = std::move(scored[k].line);
    if (k < list.ResultScores.size()) list.ResultScores[k] = scored[k].kept;
    app.shell.Report.OutputLine = list.ResultLines[k];
    if (shown) {
      shell::AppendOutputLine(app);
      anyShown = true;
    }
  }
  if (!anyShown && noneShown != nullptr) shell::AppendReportLine(app, noneShown);
  shell::ShowOutputPage(app);
}

}  // namespace comparison
