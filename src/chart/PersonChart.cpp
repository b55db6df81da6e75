/*
 * Makes a chart from the texts and choices of one person's birth data, and separately stores a
 * finished pair of charts in the application's state. ComputePersonChart runs the first path:
 * chart input, Julian day, ephemeris request, positions, then houses and angle declinations. It
 * touches no application state; KeepComputedCharts does all the writing there, and its later steps
 * read what its earlier ones stored.
 */
#include "chart/PersonChart.h"

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "chart/HousePlacement.h"
#include "chart/InputTransfer.h"
#include "chart/JulianDay.h"
#include "people/InputWindows.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"

namespace chart {

namespace {

// The result is in d.mm notation, not decimal degrees: 73 degrees 30 minutes become 73.30, or
// -73.30 when negative.
float Place(const std::string& degrees, const std::string& minutes, bool negative) {
  float value = static_cast<float>(BoxNumber(degrees) + BoxNumber(minutes) / 100.0);
  return negative ? -value : value;
}

// The chart's own arrays into the kept chart (speeds, house-order cusps and the
// obliquity stay with the current chart).
void CopyChart(const common::ChartSet& from, common::ChartSet& to) {
  to.SiderealTimeText = from.SiderealTimeText;
  to.Cusps = from.Cusps;
  to.HousePlacementText = from.HousePlacementText;
  to.Longitudes = from.Longitudes;
  to.Declinations = from.Declinations;
  to.RetrogradeFlags = from.RetrogradeFlags;
}

}  // namespace

common::ChartInput ChartInputOf(const common::BirthData& d, int dateOrder) {
  common::ChartInput in;
  in.Day = BoxInt16(d.Day);
  in.Year = BoxInt16(d.Year);
  in.Month = BoxInt16(d.Month);
  in.TimeZone = static_cast<float>(BoxNumber(d.TimeZone));
  in.DateText = JoinDateText(d.Month, d.Day, d.Year, dateOrder);
  // Hours and minutes are joined as h.mm on the 12-hour clock, so 7:05 becomes 7.05; AmPm carries
  // the half of the day.
  in.Time = static_cast<float>(BoxNumber(d.Hour) + BoxNumber(d.Minute) / 100.0);
  in.AmPm = d.AM ? "A.M." : "P.M.";
  in.Longitude = Place(d.LongitudeDegrees, d.LongitudeMinutes, d.East);
  // The word follows the sign, not the option, so a longitude of exactly 0 is WEST even when East
  // is chosen. Latitude 0 is NORTH in the same way.
  in.EastWestWord = in.Longitude < 0 ? "EAST" : "WEST";
  in.Latitude = Place(d.LatitudeDegrees, d.LatitudeMinutes, d.South);
  in.NorthSouthWord = in.Latitude < 0 ? "SOUTH" : "NORTH";
  return in;
}

common::EphemerisRequest EphemerisRequestOf(const common::BirthData& d, const common::ChartInput& input,
                                            const std::string& houseSystemCode) {
  common::EphemerisRequest request;
  request.HouseSystemCode = houseSystemCode;
  request.EphemerisDay = input.Day;
  request.EphemerisMonth = input.Month;
  request.EphemerisYear = input.Year;
  // The zone counts West as positive, so adding it leads to universal time. The sum may leave the
  // range of one day: hour 20 with zone 5 gives 25, and the date fields stay as they are.
  request.EphemerisHourUT = static_cast<float>(TwentyFourHour(BoxNumber(d.Hour), d.AM) + input.TimeZone);
  request.EphemerisMinute = static_cast<float>(BoxNumber(d.Minute));
  // The place is read again from the texts because the request needs true decimal degrees: 73
  // degrees 30 minutes are 73.5 here but 73.30 in the chart input.
  double longitude = BoxNumber(d.LongitudeDegrees) + BoxNumber(d.LongitudeMinutes) / 60.0;
  double latitude = BoxNumber(d.LatitudeDegrees) + BoxNumber(d.LatitudeMinutes) / 60.0;
  // The sign turns over here: the chart input has West positive, the request has East positive.
  // Latitude keeps North positive in both.
  request.HouseLongitude = input.EastWestWord == "WEST" ? -longitude : longitude;
  request.HouseLatitude = input.NorthSouthWord == "SOUTH" ? -latitude : latitude;
  request.SkipHousesFlag = 0;
  return request;
}

PersonChart ComputePersonChart(Ephemeris& ephemeris, const common::BirthData& data, int dateOrder,
                               const std::string& houseSystemCode, const common::ChartSet& base) {
  PersonChart chart;
  chart.input = ChartInputOf(data, dateOrder);
  chart.julianDay = CalcChartJulianDay(chart.input);
  chart.request = EphemerisRequestOf(data, chart.input, houseSystemCode);
  // The copy must be in place before the ephemeris call, which writes into it; base itself is left
  // unchanged.
  chart.current = base;
  EphemerisOutcome outcome = ephemeris.CalcChartPositions(chart.request, chart.current);
  // On refusal the input, Julian day and request remain filled, but ok stays false and the house
  // and declination steps are skipped.
  if (!outcome.ok) {
    chart.errorText = outcome.errorText;
    return chart;
  }
  AssignPlanetHouses(chart.current);
  CalcAngleDeclinations(chart.current);
  chart.ok = true;
  return chart;
}

// Neither chart's ok is tested here, so call this only after both computations succeeded.
void KeepComputedCharts(App& app, const std::string& natalName, const PersonChart& natal,
                        const PersonChart& second) {
  State& s = app.chart;
  s.NatalName = natalName;
  s.HouseSystemCode = second.request.HouseSystemCode;
  s.NatalChartInput = natal.input;
  s.NatalAmPmForWheel = natal.input.AmPm;
  s.EastWestWord = natal.input.EastWestWord;
  s.NorthSouthWord = natal.input.NorthSouthWord;
  s.DiurnalChartInput = second.input;
  // Copies the words set just above, so it has to follow them.
  s.NatalEastWestWord = s.EastWestWord;
  s.NatalNorthSouthWord = s.NorthSouthWord;
  s.NatalJulianDay = natal.julianDay;
  s.DiurnalJulianDay = second.julianDay;
  s.ChartKind = 3;
  s.EphemerisRequest = second.request;
  // Chart 2 becomes the current chart with its full set of values, while the two stored charts
  // take only the arrays CopyChart names.
  s.CurrentChart = second.current;
  CopyChart(natal.current, s.NatalChart);
  CopyChart(second.current, s.DiurnalChart);

  // The wheel legends and the wheel copies of both charts.
  app.wheels.WheelLegendLines.assign(8, std::string());
  app.wheels.SecondWheelLegendLines.assign(8, std::string());
  app.wheels.DualWheelSwitched = 0;
  // These copies read the stored charts, so they must come after both CopyChart calls or the
  // wheels would get the previous charts' data.
  app.wheels.WheelHousePlacementText = s.NatalChart.HousePlacementText;
  app.wheels.DiurnalWheelLongitudes = s.DiurnalChart.Longitudes;
  app.wheels.DiurnalWheelRetrogradeFlags = s.DiurnalChart.RetrogradeFlags;

  // Both charts stand: the chart menus show, the relationship box is cleared and the
  // Data window's More menu hides.
  app.mainWindow.mnuData.SetVisible(true);
  app.mainWindow.mnuWheels.SetVisible(true);
  app.mainWindow.mnuInputData.SetVisible(true);
  app.inputD1.chkRelationship.SetValue(0);
  app.dataWindow.mnuMore.SetVisible(false);
}

}  // namespace chart
