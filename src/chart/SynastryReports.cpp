/*
 * Compares each body of one chart with each body of another, by separation in longitude and by
 * declination, and lays the results out as two square text tables. Both tables go through
 * SquareGrid, which asks a callback for each cell, natal body first. The line builders work only
 * from their arguments; the two Print functions take charts, options and names from App, so both
 * charts must be computed before they are called.
 */
#include "chart/SynastryReports.h"

#include <cstddef>
#include <functional>
#include <string>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/AspectText.h"
#include "common/AspectCodes.h"
#include "common/OptionSlots.h"
#include "common/Tables.h"
#include "people/InputWindows.h"
#include "shell/ReportOutput.h"

namespace chart {

namespace {

// The whole synastry square: natal bodies down, the second person's across.
std::vector<std::string> SquareGrid(const std::function<std::string(int natalBody, int secondBody)>& cell) {
  std::vector<std::string> lines = {"", std::string(common::SynastryGridHeader)};
  const std::vector<std::string> rows = GridRowLines(1, common::BodyCount, [&](int row, int column) {
    // Pairs with the empty slot are answered here, so the callbacks never see them. Two slots
    // still at their initial 0 would otherwise pass for a conjunction or a parallel.
    return PairWithEmptySlot(row, column) ? AspectCellText(AspectCode::None) : cell(row, column);
  });
  lines.insert(lines.end(), rows.begin(), rows.end());
  return lines;
}

}  // namespace

AspectRuleTable SynastryGridRules(int natalBody, int secondBody, const common::OptionValues& o) {
  const float orb = PairOrb(natalBody, secondBody, o[Slot::SynastryOrb], o[Slot::SynastryOrbNodes],
                            o[Slot::SynastryOrbLights]);
  const float minor = o[Slot::SynastryOrbMinor];
  AspectRuleTable table;
  // As the last match wins, the order of the rules decides where wide windows overlap. With an orb
  // of 16, a separation of 75 fits both sextile (44 to 76) and square (74 to 106), and square wins
  // because it stands later.
  table.winner = WinningMatch::Last;
  table.boundsIncluded = true;
  table.rules = {Window(AspectCode::Sextile, orb),
                 Window(AspectCode::Square, orb),
                 Window(AspectCode::Trine, orb),
                 Window(AspectCode::Quincunx, minor, Precision::Single),
                 Window(AspectCode::Sesquisquare, minor, Precision::Single),
                 Window(AspectCode::SemiSquare, minor, Precision::Single),
                 Window(AspectCode::SemiSextile, minor, Precision::Single),
                 Window(AspectCode::Opposition, orb, Precision::Double, WindowReach::OpenAbove),
                 Window(AspectCode::Conjunction, orb, Precision::Double, WindowReach::OpenBelow)};
  return table;
}

std::vector<std::string> SynastryAspectGridLines(const common::ChartSet& natal,
                                                 const common::ChartSet& second,
                                                 const common::OptionValues& options,
                                                 const SynastryNames& names) {
  const std::string secondName(names.secondName);
  std::vector<std::string> lines = {
      "",
      "  " + std::string(names.typedNatalName) + "'s NATAL PLANET ASPECTS TO " + secondName +
          "'s NATAL PLANETS",
      "  (Dn = " + std::string(names.natalName) + ", Across = " + secondName + ")"};
  const std::vector<std::string> grid = SquareGrid([&](int b, int a) {
    const double separation = FoldedSeparation(natal.Longitudes[static_cast<std::size_t>(b)],
                                               second.Longitudes[static_cast<std::size_t>(a)]);
    // The rules are built anew for each cell because the orb depends on the pair.
    return AspectCellText(ClassifySeparation(separation, SynastryGridRules(b, a, options)).code);
  });
  lines.insert(lines.end(), grid.begin(), grid.end());
  lines.push_back("");
  // The legend is fixed text for the nine aspects of SynastryGridRules, so a change to that table
  // needs one here too.
  lines.push_back("    0  = conjunction       60 = sextile          90 = square         120 = trine");
  lines.push_back("  180  = opposition        30 = semi-sextile    150 = quincunx");
  lines.push_back("   45  = semi-square      135 = sesquisquare");
  return lines;
}

std::vector<std::string> SynastryParallelGridLines(const common::ChartSet& natal,
                                                   const common::ChartSet& second) {
  return SquareGrid([&](int b, int a) {
    const double natalDeclination = natal.Declinations[static_cast<std::size_t>(b)];
    const double secondDeclination = second.Declinations[static_cast<std::size_t>(a)];
    // A gap of exactly 1 still counts. Declinations of 10.0 and -10.8 lie 0.8 apart in distance
    // from the equator, so they pass, and ParallelSide then picks the kind.
    if (ParallelGap(natalDeclination, secondDeclination) > 1) return ParallelCellText(ParallelKind::None);
    return ParallelCellText(ParallelSide(natalDeclination, secondDeclination));
  });
}

void PrintSynastryAspectGrid(App& app) {
  const SynastryNames names{app.inputD.txtName.Text(), app.chart.NatalName,
                            app.inputD1.chk2ndPerson.Caption()};
  // DiurnalChart also serves for transits and diurnal dates, so it must hold the second person's
  // chart by now.
  shell::AppendReportLines(app, SynastryAspectGridLines(app.chart.NatalChart, app.chart.DiurnalChart,
                                                        app.shell.OptionValues, names));
}

void PrintSynastryParallelGrid(App& app) {
  shell::AppendReportLines(app, SynastryParallelGridLines(app.chart.NatalChart, app.chart.DiurnalChart));
}

}  // namespace chart
