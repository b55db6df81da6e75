/*
 * Runs the reports of the Data menu: each command appends its lines to the report page and calls
 * ShowOutputPage once they are in. The charts in app.chart are the shared state, and the report
 * routines work on fixed slots of it. Commands therefore copy positions into CurrentChart, or lay
 * the composite over the natal or diurnal slots, before they print. What they lay over the natal
 * and diurnal slots is undone before the page is shown, while CurrentChart keeps what was last put
 * there. The second person check box decides whether the diurnal chart is reported as a person or
 * as transits.
 */
#include "shell/DataMenu.h"

#include "app/App.h"
#include "chart/AspectReports.h"
#include "chart/ChurchOfLight.h"
#include "chart/CompositeReports.h"
#include "chart/ReportHeadings.h"
#include "chart/SynastryReports.h"
#include "comparison/CompareCosmodynes.h"
#include "cosmodynes/Reports.h"
#include "people/InputWindows.h"
#include "shell/LongRun.h"
#include "shell/ReportOutput.h"
#include "shell/ScopedFlag.h"

namespace shell {

namespace {

bool SecondPerson(App& app) { return app.inputD1.chk2ndPerson.Value() == 1; }

// Body slots 1 to BodyCount of one chart's positions and declinations into another.
void CopyPositions(common::ChartSet& to, const common::ChartSet& from) {
  // Slot 0 is left alone, and so are the cusps and house text, which a caller that needs them
  // copies itself.
  for (int body = 1; body <= common::BodyCount; ++body) {
    to.Longitudes[static_cast<size_t>(body)] = from.Longitudes[static_cast<size_t>(body)];
    to.Declinations[static_cast<size_t>(body)] = from.Declinations[static_cast<size_t>(body)];
  }
}

// The relationship chart's name ends so (case counts).
bool IsRelationshipChartName(const std::string& name) {
  constexpr std::string_view kEnding = "relationship";
  // The length is tested first because the subtraction is unsigned and would wrap for a name
  // shorter than the 12 letters of the ending. "Ann and Bob relationship" matches, "Ann and Bob
  // Relationship" does not.
  return name.size() >= kEnding.size() && name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0;
}

// The natal slots that the composite report borrows, put back on every exit.
class NatalSlotsBorrowed {
 public:
  // Takes full copies of the four fields a composite report overwrites. Other fields of the chart
  // are not saved, so a borrower that changes more of them must add them here and in the
  // destructor. The chart is held by reference and must outlive this object.
  explicit NatalSlotsBorrowed(common::ChartSet& natal)
      : natal_(natal),
        cusps_(natal.Cusps),
        longitudes_(natal.Longitudes),
        declinations_(natal.Declinations),
        houses_(natal.HousePlacementText) {}
  ~NatalSlotsBorrowed() {
    natal_.Cusps = cusps_;
    natal_.Longitudes = longitudes_;
    natal_.Declinations = declinations_;
    natal_.HousePlacementText = houses_;
  }
  // A copy would put the slots back a second time, perhaps over newer values.
  NatalSlotsBorrowed(const NatalSlotsBorrowed&) = delete;
  NatalSlotsBorrowed& operator=(const NatalSlotsBorrowed&) = delete;

 private:
  common::ChartSet& natal_;
  decltype(common::ChartSet::Cusps) cusps_;
  decltype(common::ChartSet::Longitudes) longitudes_;
  decltype(common::ChartSet::Declinations) declinations_;
  std::string houses_;
};

}  // namespace

void NatalDataCommand(App& app) {
  chart::PrintNatalReportHeading(app);
  chart::PrintNatalData(app);
  ShowOutputPage(app);
}

void NatalAspectsCommand(App& app) {
  // PrintNatalAspectGrid is also used for the second person, with the diurnal positions in
  // CurrentChart, so the chart wanted has to be copied there before each call.
  CopyPositions(app.chart.CurrentChart, app.chart.NatalChart);
  chart::PrintNatalReportHeading(app);
  chart::PrintNatalAspectGrid(app);
  ShowOutputPage(app);
}

void ChurchOfLightCommand(App& app) {
  chart::PrintNatalReportHeading(app);
  chart::PrintChurchOfLightAspects(app);
  ShowOutputPage(app);
}

void TransitDataCommand(App& app) {
  StartNewPage(app);
  chart::PrintDiurnalPositions(app);
  ShowOutputPage(app);
  // Reset after the page has been shown, so the kind is still in force while the positions are
  // printed.
  app.chart.ChartKind = 0;
}

void AspectsToNatalCommand(App& app) {
  if (SecondPerson(app)) {
    chart::PrintSecondPersonReportHeading(app);
    chart::PrintSynastryAspectGrid(app);
    chart::PrintSynastryParallelGrid(app);
  } else {
    chart::PrintTransitReportHeading(app);
    chart::PrintTransitToNatalAspects(app);
  }
  ShowOutputPage(app);
}

// With a second person the diurnal chart is that person's, so the natal grid is printed from it
// under the check box's caption; otherwise the same positions serve the transit to transit report.
void AspectsToTransitsCommand(App& app) {
  CopyPositions(app.chart.CurrentChart, app.chart.DiurnalChart);
  if (SecondPerson(app)) {
    StartNewPage(app);
    AppendBlankLine(app);
    AppendReportLine(app, "  " + app.inputD1.chk2ndPerson.Caption());
    chart::AppendDiurnalDataLine(app);
    AppendBlankLine(app);
    chart::PrintNatalAspectGrid(app);
  } else {
    chart::PrintTransitReportHeading(app);
    chart::PrintTransitToTransitAspects(app);
  }
  ShowOutputPage(app);
}

void TransitCosmodynesCommand(App& app, bool individualAspects) {
  if (SecondPerson(app)) {
    chart::PrintSecondPersonReportHeading(app);
  } else {
    chart::PrintNatalReportHeading(app);
  }
  app.platform.SetPointer(ui::Pointer::Hourglass);
  {
    // The flag is given 0 explicitly when individual aspects are not wanted, so an earlier value
    // cannot leak into this run. The block ends the flag's scope before the page is shown.
    ScopedFlag aspects(app.shell.RunMode, &common::RunModeFlags::IndividualAspectsMode, individualAspects ? 1 : 0);
    comparison::CompareCosmodynes(app);
  }
  app.platform.SetPointer(ui::Pointer::Default);
  ShowOutputPage(app);
}

// Prints two comparisons on one page, person 1 against the composite and then the second person
// against it. CompareCosmodynes works on the natal and diurnal charts, so the composite stands in
// as the diurnal chart both times and the second person's chart moves into the natal slots for the
// second pass.
void CompositeDualCosmodynesCommand(App& app) {
  chart::State& s = app.chart;
  common::RunModeFlags& flags = app.shell.RunMode;
  const comparison::CompositeAspectTexts& texts = app.comparison.CompositeTexts;
  std::string second = app.inputD1.chk2ndPerson.Caption();

  // The composite chart into the current chart, listed.
  StartNewPage(app);
  chart::PrintCompositePlanetListing(app);
  AppendBlankLine(app);
  AppendBlankLine(app);
  // Copied by value, so that both passes start from the same composite whatever happens to
  // CurrentChart in between.
  const common::ChartSet composite = s.CurrentChart;
  const std::string compositeHouses = s.CurrentChart.HousePlacementText;

  // Both charts into their save areas.
  s.SavedNatalChart = s.NatalChart;
  s.SavedDiurnalChart = s.DiurnalChart;

  // Person 1 against the composite as chart 2.
  auto compositeAsChart2 = [&] {
    s.DiurnalChart.Cusps = composite.Cusps;
    s.DiurnalChart.Longitudes = composite.Longitudes;
    s.DiurnalChart.Declinations = composite.Declinations;
    s.DiurnalChart.HousePlacementText = compositeHouses;
  };
  compositeAsChart2();
  AppendReportLine(app, "  " + s.NatalName + "'s COSMODYNES vs COMPOSITE CHART with " + second);
  AppendBlankLine(app);
  // The two mode flags last for one comparison, but CompositePersonNumber is not scoped and stays
  // 2 after the second pass. The texts reference is read right after each call, before the next
  // comparison.
  auto compare = [&](int person) {
    ScopedFlag aspects(flags, &common::RunModeFlags::IndividualAspectsMode);
    ScopedFlag dual(flags, &common::RunModeFlags::CompositeDualMode);
    flags.CompositePersonNumber = person;
    comparison::CompareCosmodynes(app);
  };
  compare(1);
  AppendReportLine(app, "  Aspects to Composite Venus (who loves who more?)");
  AppendReportLine(app, texts.CompositeVenusAspectsText);
  AppendReportLine(app, "  Conjunctions to Composite Planets");
  AppendBlankLine(app);
  AppendReportLine(app, texts.CompositeConjunctionsText);
  AppendReportLine(app, "  Parallels to Composite Planets");
  AppendBlankLine(app);
  AppendReportLine(app, texts.CompositeParallelsText);
  AppendBlankLine(app);

  // The second person as chart 1 against the composite.
  s.NatalChart.Cusps = s.SavedDiurnalChart.Cusps;
  s.NatalChart.Longitudes = s.SavedDiurnalChart.Longitudes;
  s.NatalChart.Declinations = s.SavedDiurnalChart.Declinations;
  s.NatalChart.HousePlacementText = s.SavedDiurnalChart.HousePlacementText;
  // Laid in again so that the second pass does not depend on what the first left in the diurnal
  // slots.
  compositeAsChart2();
  AppendReportLine(app, "  " + second + "'s COSMODYNES vs COMPOSITE CHART with " + s.NatalName);
  AppendBlankLine(app);
  compare(2);
  AppendReportLine(app, "  Aspects to Composite Venus (who loves who more?)");
  AppendReportLine(app, texts.CompositeVenusAspectsText);
  AppendBlankLine(app);
  AppendReportLine(app, "  Conjunctions to Composite Planets");
  AppendReportLine(app, texts.CompositeConjunctionsText);
  AppendReportLine(app, "  Parallels to Composite Planets");
  AppendReportLine(app, texts.CompositeParallelsText);
  AppendBlankLine(app);

  // Both charts as they were.
  s.NatalChart = s.SavedNatalChart;
  s.DiurnalChart = s.SavedDiurnalChart;
  ShowOutputPage(app);
}

void NatalCosmodynesCommand(App& app) {
  chart::PrintNatalReportHeading(app);
  // The name alone decides which report is printed; a relationship chart also runs under its own
  // mode flag, which ends with the run object.
  if (IsRelationshipChartName(app.chart.NatalName)) {
    LongRun run(app, {&common::RunModeFlags::RelationshipCosmodynesMode});
    cosmodynes::PrintRelationshipCosmodynes(app, cosmodynes::RelationshipSource::RelationshipChart);
  } else {
    cosmodynes::PrintNatalCosmodynes(app);
  }
  ShowOutputPage(app);
}

void CompositeCosmodynesCommand(App& app) {
  StartNewPage(app);
  chart::PrintCompositePlanetListing(app);
  chart::PrintCompositeAspectGrid(app);
  AppendBlankLine(app);
  AppendBlankLine(app);
  AppendReportLine(app, std::string(21, ' ') + "COMPOSITE COSMODYNES");
  {
    // The composite into the natal slots for the report only; the person's birth data
    // stay as they are.
    chart::State& s = app.chart;
    // Declared before the LongRun, so on leaving the block the run ends first and the natal slots
    // are put back after it. The listing above must already have run, since the composite is taken
    // from CurrentChart.
    NatalSlotsBorrowed borrowed(s.NatalChart);
    for (int k = 1; k <= 12; ++k) s.NatalChart.Cusps[static_cast<size_t>(k)] = s.CurrentChart.Cusps[static_cast<size_t>(k)];
    s.NatalChart.HousePlacementText = s.CurrentChart.HousePlacementText;
    CopyPositions(s.NatalChart, s.CurrentChart);
    LongRun run(app, {&common::RunModeFlags::RelationshipCosmodynesMode});
    cosmodynes::PrintRelationshipCosmodynes(app, cosmodynes::RelationshipSource::Composite);
  }
  ShowOutputPage(app);
}

}  // namespace shell
