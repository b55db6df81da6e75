/*
 * Produces two reports on the composite of the natal chart and chart 2: a listing with three
 * position blocks side by side, and a half grid of the aspects within the composite. The line
 * builders work only from the charts, names and options passed to them. The two Print functions
 * first compute the composite into the current chart, then append the finished lines to the
 * report. Whatever the current chart held before is therefore replaced by composite data, and it
 * stays so afterwards.
 */
#include "chart/CompositeReports.h"

#include <cstddef>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/AspectText.h"
#include "chart/ChartListings.h"
#include "chart/CompositeChart.h"
#include "chart/ReportHeadings.h"
#include "common/AspectCodes.h"
#include "common/OptionSlots.h"
#include "common/Tables.h"
#include "people/InputWindows.h"
#include "shell/ReportOutput.h"

namespace chart {

namespace {

// Both callers pass a cut smaller than the width, so even a name that was shortened is followed by
// at least one blank.
std::string CutAndPad(std::string_view name, std::size_t cut, std::size_t width) {
  std::string text(name.substr(0, cut));
  text.resize(width, ' ');
  return text;
}

// Bodies count from 1 but the flag text from 0, hence the shift. A text too short for the body
// gives a blank, which keeps the line's width.
char Mark(const common::ChartSet& chart, int body) {
  const std::size_t index = static_cast<std::size_t>(body - 1);
  return index < chart.RetrogradeFlags.size() ? chart.RetrogradeFlags[index] : ' ';
}

// A position block: the sign position, the given blanks, the name field and the mark.
std::string Block(const common::ChartSet& chart, int body, int blanks) {
  return FormatSignPosition(chart.Longitudes[static_cast<std::size_t>(body)]) +
         std::string(static_cast<std::size_t>(blanks), ' ') + std::string(common::BodyNameField(body)) +
         Mark(chart, body);
}

}  // namespace

// ---- The composite planet listing ---------------------------------------------------

std::string CompositeListingHeading(std::string_view natalName, std::string_view secondName) {
  return "  " + CutAndPad(natalName, 26, 27) + CutAndPad(secondName, 26, 28) + "Composite Planets";
}

// The natal block takes 9 + 2 + 10 + 1 = 22 characters and the second 23, as it has one blank
// more. With the five blanks after each they fill 27 and 28 columns, the widths the heading pads
// its names to, so a change here needs the same change there.
std::string CompositeListingLine(const common::ChartSet& natal, const common::ChartSet& second,
                                 const common::ChartSet& composite, int body) {
  return "  " + Block(natal, body, 2) + "     " + Block(second, body, 3) + "     " +
         Block(composite, body, 3);
}

std::vector<std::string> CompositeListingLines(const common::ChartSet& natal, const common::ChartSet& second,
                                               const common::ChartSet& composite, std::string_view natalName,
                                               std::string_view secondName) {
  std::vector<std::string> lines = {"", std::string(29, ' ') + "Composite Planet Listing", "",
                                    CompositeListingHeading(natalName, secondName)};
  lines.push_back(CompositeListingLine(natal, second, composite, common::kSun));
  lines.push_back(CompositeListingLine(natal, second, composite, common::kMoon));
  // The Moon has a slot inside this range and was already listed after the Sun, so it is skipped
  // here to avoid a second line.
  for (int body = common::kMercury; body <= common::BodyCount; ++body) {
    if (body != common::kMoon) lines.push_back(CompositeListingLine(natal, second, composite, body));
  }
  return lines;
}

void PrintCompositePlanetListing(App& app) {
  PrintSecondPersonReportHeading(app);
  // This must run before the lines are built, because the third block is read from the current
  // chart.
  CalcCompositeChart(app);
  shell::AppendReportLines(
      app, CompositeListingLines(app.chart.NatalChart, app.chart.DiurnalChart, app.chart.CurrentChart,
                                 app.chart.NatalName, app.inputD1.chk2ndPerson.Caption()));
}

// ---- The composite aspect grid ------------------------------------------------------

AspectRuleTable CompositeGridRules(int body1, int body2, const common::OptionValues& o) {
  const float orb =
      PairOrb(body1, body2, o[Slot::CompositeOrb], o[Slot::CompositeOrbNodes], o[Slot::CompositeOrbLights]);
  AspectRuleTable table;
  // Windows can overlap when the orb option is large, and then the later rule in the list wins, so
  // the order below matters. With an orb of 16 the sextile reaches 76 and the square starts at 74,
  // so a separation of 75 is shown as a square.
  table.winner = WinningMatch::Last;
  table.boundsIncluded = true;
  table.rules = {Window(AspectCode::Sextile, orb),
                 Window(AspectCode::Square, orb),
                 Window(AspectCode::Trine, orb),
                 Window(AspectCode::Quincunx, o[Slot::CompositeOrbQuincunx], Precision::Single),
                 Window(AspectCode::Opposition, orb, Precision::Double, WindowReach::OpenAbove),
                 Window(AspectCode::Conjunction, orb, Precision::Double, WindowReach::OpenBelow)};
  return table;
}

std::vector<std::string> CompositeAspectGridLines(const common::ChartSet& composite,
                                                  const common::OptionValues& options) {
  auto cell = [&](int row, int column) -> std::string {
    if (column < row) return {};
    if (column == row) return row == common::kSun ? std::string() : std::string(kDiagonalCell);
    // Tested before the separation is formed, so whatever longitude the empty slot holds cannot
    // show up as an aspect.
    if (PairWithEmptySlot(row, column)) return AspectCellText(AspectCode::None);
    const double separation = FoldedSeparation(composite.Longitudes[static_cast<std::size_t>(row)],
                                               composite.Longitudes[static_cast<std::size_t>(column)]);
    // The rules are built anew for each cell because the orb depends on which two bodies meet
    // there.
    return AspectCellText(ClassifySeparation(separation, CompositeGridRules(row, column, options)).code);
  };

  std::vector<std::string> lines = {"", "", std::string(24, ' ') + "COMPOSITE CHART PLANETARY ASPECTS", "",
                                    std::string(common::CompositeAspectGridHeader)};
  const std::vector<std::string> rows = GridRowLines(common::BodyCount, 1, cell);
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.push_back("");
  lines.push_back("    0  = conjunction    60 = sextile         90 = square        120 = trine");
  lines.push_back("  180  = opposition    150 = quincunx");
  return lines;
}

void PrintCompositeAspectGrid(App& app) {
  // The grid reads the current chart, so the composite is computed afresh here and does not rely
  // on the listing having been printed before.
  CalcCompositeChart(app);
  shell::AppendReportLines(app, CompositeAspectGridLines(app.chart.CurrentChart, app.shell.OptionValues));
}

}  // namespace chart
