/*
 * Turns one item's birth data into a scored chart and its line of text, going from checks to chart
 * to engine to text and stopping at the first refusal.
 */
#include "cosmodynes/ScanItems.h"

#include "chart/BirthDataChecks.h"
#include "chart/ChartListings.h"
#include "cosmodynes/BestDays.h"
#include "cosmodynes/MinuteTable.h"

namespace cosmodynes {

ScannedChart ScanChart(chart::Ephemeris& ephemeris, const ScanSetup& setup, const common::BirthData& data) {
  ScannedChart scanned;
  // This refusal comes before the ephemeris is asked, so it brings no ephemeris reason with it.
  if (chart::NatalChecksFail(data)) {
    scanned.refused = true;
    return scanned;
  }
  scanned.chart = chart::ComputePersonChart(ephemeris, data, setup.dateOrder, setup.houseSystem, setup.base);
  if (!scanned.chart.ok) {
    scanned.refused = true;
    return scanned;
  }
  scanned.results = RunCosmodynesEngine(scanned.chart.current, setup.engine);
  // The summary is filled for best days only; a minute's row is made straight from the results.
  if (setup.line == ScanLine::BestDay) {
    scanned.summary = NatalBatchSummary(scanned.results, setup.report);
    scanned.line =
        BestDayResultLine(chart::FormatChartDate(scanned.chart.input.DateText, setup.dateOrder), scanned.summary);
  } else {
    AppendMinuteCosmodynesLine(scanned.line, scanned.results, scanned.chart.input);
  }
  return scanned;
}

}  // namespace cosmodynes
