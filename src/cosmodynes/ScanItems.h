#pragma once
// One day or minute of a direct scan, worked out without the App so that a run's
// workers can make it: the day's or minute's chart, its engine run and its line. What
// every item shares is read once on the program's thread before the workers start.

#include <string>

#include "chart/PersonChart.h"
#include "common/ChartTypes.h"
#include "cosmodynes/Engine.h"
#include "cosmodynes/ReportText.h"

namespace chart {
class Ephemeris;
}

namespace cosmodynes {

enum class ScanLine {
  BestDay,  // the result line: the chart's date and the batch summary
  Minute,   // the minute file's row with its line end
};

struct ScanSetup {
  int dateOrder = 0;
  std::string houseSystem;
  common::ChartSet base;      // the current chart at the start: the slots no chart fills
  CosmodynesOptions engine;   // both angles, as the scans run the engine
  ReportOptions report;       // the batch summary's options
  ScanLine line = ScanLine::BestDay;
};

struct ScannedChart {
  // The natal checks or the ephemeris refused the chart (the reason in
  // chart.errorText); nothing else is filled then.
  bool refused = false;
  chart::PersonChart chart;
  CosmodynesResults results;
  std::string summary;  // the batch summary (best days)
  std::string line;
};

// The chart of the birth data of one day or minute, scored.
ScannedChart ScanChart(chart::Ephemeris& ephemeris, const ScanSetup& setup, const common::BirthData& data);

}  // namespace cosmodynes
