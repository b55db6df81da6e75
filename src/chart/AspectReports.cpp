/*
 * Builds the text of the natal aspect grid and of the two transit aspect lists. The line builders
 * work only on the charts and options passed to them and return the lines; the Print procedures
 * supply the application's charts and append the result to the report. The grid classifies with
 * windows whose orbs come from the options, the last match winning, while the transit lists use
 * the fixed one-degree windows of ClassifyAspect.
 */
#include "chart/AspectReports.h"

#include <cmath>
#include <cstddef>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/AspectText.h"
#include "chart/ColumnAlign.h"
#include "common/AspectCodes.h"
#include "common/Mask.h"
#include "common/OptionReads.h"
#include "common/Tables.h"
#include "shell/ReportOutput.h"

namespace chart {

namespace {

// Rules made here compare the separation as a float, unlike those of Window, which default to
// double precision.
AspectRule SingleWindow(int code, float orb, WindowReach reach = WindowReach::Both) {
  AspectRule rule;
  rule.code = code;
  rule.orb = orb;
  rule.reach = reach;
  rule.precision = Precision::Single;
  return rule;
}

using common::TwoDigits;

// Chart 2's bodies that never stand first in a transit list.
bool SkippedTransitingBody(int body) {
  return body == common::kSouthNode || body == common::kChiron || body == kEmptyBodySlot;
}
// Chiron passes this test, so it can be aspected although it never stands first.
bool SkippedAspectedBody(int body) { return body == common::kSouthNode || body == kEmptyBodySlot; }

void AddIfAspect(std::vector<std::string>& lines, int first, int second, double difference) {
  if (std::optional<std::string> line = TransitAspectLine(first, second, difference)) lines.push_back(*line);
}

}  // namespace

// ---- The natal aspect grid ------------------------------------------------------------

AspectRuleTable NatalGridRules(const common::OptionValues& o) {
  // The order of the rules is their priority, because the last match wins. With orbs of 8 for
  // both, a separation of 52.5 lies in the sextile's window (from 52) and the semi-square's (up to
  // 53), and the semi-square is reported since it comes later.
  AspectRuleTable table;
  table.winner = WinningMatch::Last;
  table.boundsIncluded = true;
  // Each aspect's window takes its orb from the natal orb column.
  auto window = [&o](int code, WindowReach reach = WindowReach::Both) {
    return SingleWindow(code, o[Slot::NatalOrbOf(code)], reach);
  };
  table.rules = {window(AspectCode::Sextile),     window(AspectCode::Square),
                 window(AspectCode::Trine),       window(AspectCode::Opposition, WindowReach::OpenAbove),
                 window(AspectCode::SemiSextile), window(AspectCode::SemiSquare),
                 window(AspectCode::Sesquisquare), window(AspectCode::Quincunx)};
  // The loop relies on the codes from SemiQuintile to BiQuintile being consecutive. These windows
  // override the eight above wherever they overlap.
  if (Slot::On(o, Slot::Switch::QuintilesTested)) {
    for (int code = AspectCode::SemiQuintile; code <= AspectCode::BiQuintile; ++code)
      table.rules.push_back(window(code));
  }
  // Added last so that a conjunction overrides any other window that also matches.
  table.rules.push_back(window(AspectCode::Conjunction, WindowReach::OpenBelow));
  return table;
}

DegreesMinutes ToDegreesMinutes(double value) {
  DegreesMinutes result;
  const double whole = std::floor(value);
  result.degrees = static_cast<int>(whole);
  result.minutes = static_cast<int>(std::floor((value - whole) * 60 + 0.5));
  // Rounding can reach a full 60 minutes, which is carried into the degrees, unlike in
  // SplitLongitude: 59.995 gives 59 degrees and 60 minutes, hence 60 degrees 0 minutes.
  if (result.minutes >= 60) {
    result.degrees += 1;
    result.minutes -= 60;
  }
  return result;
}

std::string NatalAspectDetailLine(int rowBody, int columnBody, double separation, double deviation) {
  const DegreesMinutes s = ToDegreesMinutes(separation);
  // The sign is dropped: this column shows how far the pair is from exact, not on which side.
  const DegreesMinutes d = ToDegreesMinutes(std::fabs(deviation));
  std::string line = "  ";
  line += common::BodyNameField(rowBody);
  line += common::BodyNameField(columnBody);
  line += " " + PadTo3(common::FormatNumber(static_cast<double>(s.degrees), "##0")) + "d " +
          TwoDigits(s.minutes) + "m";
  line += "       " + PadSignedTo4(common::FormatNumber(static_cast<double>(d.degrees), "#0")) + "d " +
          TwoDigits(d.minutes) + "m";
  return line;
}

std::vector<std::string> NatalAspectGridLines(const common::ChartSet& chart,
                                              const common::OptionValues& options) {
  const AspectRuleTable rules = NatalGridRules(options);
  const float parallelOrb = options[Slot::NatalOrbOf(AspectCode::Parallel)];
  std::string details = "  Planet    Planet    Separation   Degrees from exact";
  details += common::CrLf;

  // Cells below the diagonal hold parallels, cells above it longitude aspects. As a side effect,
  // the aspect cells append to details, so the detail lines follow the order in which GridRowLines
  // asks for the cells.
  auto cell = [&](int row, int column) -> std::string {
    if (row == column) return std::string(kDiagonalCell);
    if (PairWithEmptySlot(row, column)) return AspectCellText(AspectCode::None);
    const std::size_t r = static_cast<std::size_t>(row);
    const std::size_t c = static_cast<std::size_t>(column);
    if (column < row) {
      const double distance = ParallelGap(chart.Declinations[r], chart.Declinations[c]);
      // The gap is narrowed to float to compare on equal terms with the float orb, and a gap equal
      // to the orb still counts. Declinations 23.1 and -22.6 are 0.5 apart and, with an orb of 1,
      // give a contra-parallel.
      if (static_cast<float>(distance) > parallelOrb) return ParallelCellText(ParallelKind::None);
      return ParallelCellText(ParallelSide(chart.Declinations[r], chart.Declinations[c]));
    }
    const double separation = FoldedSeparation(chart.Longitudes[r], chart.Longitudes[c]);
    const AspectMatch match = ClassifySeparation(separation, rules);
    // Code 1 is no aspect. A South Node row still shows its aspects in the grid but gets no detail
    // lines.
    if (match.code != 1 && row != common::kSouthNode) {
      details += NatalAspectDetailLine(row, column, separation, match.deviation);
      details += common::CrLf;
    }
    return AspectCellText(match.code);
  };

  std::vector<std::string> lines = {"", std::string(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS", "",
                                    std::string(common::NatalAspectGridHeader)};
  // Must run before details is added to the report, since building the rows is what fills it.
  const std::vector<std::string> rows = GridRowLines(common::BodyCount, 1, cell);
  lines.insert(lines.end(), rows.begin(), rows.end());

  lines.push_back("");
  lines.push_back("    0  = conjunction    60 = sextile          90 = square         120 = trine");
  lines.push_back("  180  = opposition      P = parallel         CP = contra-parallel");
  lines.push_back("");
  lines.push_back("   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx");
  // The legend depends on its own switch, not on the one that adds the quintile windows to the
  // rules.
  if (Slot::On(options, Slot::Switch::QuintileLegendPrinted)) {
    lines.push_back("   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile");
    lines.push_back("  144  = bi-quintile");
  }
  lines.push_back("");
  lines.push_back("");
  // One entry holds the whole detail table, its heading and rows separated by embedded line ends.
  lines.push_back(details);
  return lines;
}

void PrintNatalAspectGrid(App& app) {
  shell::AppendReportLines(app, NatalAspectGridLines(app.chart.CurrentChart, app.shell.OptionValues));
}

// ---- The transit aspect lists -----------------------------------------------------------

std::optional<std::string> TransitAspectLine(int firstBody, int secondBody, double difference) {
  // Folding against 0 turns the signed difference into a separation of 0..180. A first body at 350
  // and a second at 19.6 differ by 330.4, which folds to 29.6: a semi-sextile with orb -0.4.
  // ReversesOrbSign leaves that sign alone; with the bodies swapped the difference is -330.4 and
  // the orb becomes 0.4.
  const AspectWork work = ClassifyAspect(FoldedSeparation(difference, 0));
  if (work.SignOrAspectCode == 1) return std::nullopt;
  const double orb = ReversesOrbSign(difference) ? -work.AspectSeparation : work.AspectSeparation;
  return AspectListLine(firstBody, work.SignOrAspectCode, secondBody, orb);
}

std::vector<std::string> TransitToNatalAspectLines(const common::ChartSet& transits,
                                                   const common::ChartSet& natal) {
  std::vector<std::string> lines = {"", std::string(6, ' ') + "TRANSITING PLANET ASPECTS TO NATAL PLANETS",
                                    ""};
  for (int t = 1; t <= common::BodyCount; ++t) {
    if (SkippedTransitingBody(t)) continue;
    // Starts at 1 for every transiting body, so a body is also tested against its own natal place.
    for (int n = 1; n <= common::BodyCount; ++n) {
      if (SkippedAspectedBody(n)) continue;
      AddIfAspect(
          lines, t, n,
          transits.Longitudes[static_cast<std::size_t>(t)] - natal.Longitudes[static_cast<std::size_t>(n)]);
    }
  }
  return lines;
}

std::vector<std::string> TransitToTransitAspectLines(const common::ChartSet& transits) {
  std::vector<std::string> lines = {
      "", std::string(3, ' ') + "TRANSITING PLANET ASPECTS TO TRANSITING PLANETS", ""};
  for (int t1 = 1; t1 < common::BodyCount; ++t1) {
    if (SkippedTransitingBody(t1)) continue;
    // Starting after t1 tests each pair once and never a body against itself. The lower-numbered
    // body stands first, so a pair whose lower number is Chiron is not listed.
    for (int t2 = t1 + 1; t2 <= common::BodyCount; ++t2) {
      if (SkippedAspectedBody(t2)) continue;
      AddIfAspect(lines, t1, t2,
                  transits.Longitudes[static_cast<std::size_t>(t1)] -
                      transits.Longitudes[static_cast<std::size_t>(t2)]);
    }
  }
  return lines;
}

void PrintTransitToNatalAspects(App& app) {
  // Both arguments have the same type, so a swap would compile but exchange the bodies' roles and
  // the sign of the orbs.
  shell::AppendReportLines(app, TransitToNatalAspectLines(app.chart.DiurnalChart, app.chart.NatalChart));
}

void PrintTransitToTransitAspects(App& app) {
  shell::AppendReportLines(app, TransitToTransitAspectLines(app.chart.DiurnalChart));
}

}  // namespace chart
