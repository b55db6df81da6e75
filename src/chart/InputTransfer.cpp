#include "chart/InputTransfer.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"

namespace chart {

double BoxNumber(const std::string& text) {
  if (auto value = common::WholeNumber(text)) return *value;
  return common::LeadingNumber(text);
}

std::int16_t BoxInt16(const std::string& text) {
  double rounded = std::nearbyint(BoxNumber(text));
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

std::string JoinDateText(const std::string& month, const std::string& day, const std::string& year,
                         int dateOrder) {
  if (dateOrder == 2) return year + "/" + month + "/" + day;
  if (dateOrder == 1) return day + "/" + month + "/" + year;
  return month + "/" + day + "/" + year;
}

namespace {

float Place(const std::string& degrees, const std::string& minutes, bool negative) {
  float value = static_cast<float>(BoxNumber(degrees) + BoxNumber(minutes) / 100.0);
  return negative ? -value : value;
}

// One input window's birth data boxes into the chart input's date, clock time, zone
// and place (with their words); the input's other fields stay as they are.
void ReadBirthControls(const people::BirthDataControls& c, int dateOrder, common::ChartInput& in) {
  in.Day = BoxInt16(c.day.Text());
  in.Year = BoxInt16(c.year.Text());
  in.Month = BoxInt16(c.month.Text());
  in.TimeZone = static_cast<float>(BoxNumber(c.zone.Text()));
  in.DateText = JoinDateText(c.month.Text(), c.day.Text(), c.year.Text(), dateOrder);
  in.Time = static_cast<float>(BoxNumber(c.hour.Text()) + BoxNumber(c.minute.Text()) / 100.0);
  in.AmPm = c.am.Value() ? "A.M." : "P.M.";
  in.Longitude = Place(c.longDeg.Text(), c.longMin.Text(), c.east.Value());
  in.EastWestWord = in.Longitude < 0 ? "EAST" : "WEST";
  in.Latitude = Place(c.latDeg.Text(), c.latMin.Text(), c.south.Value());
  in.NorthSouthWord = in.Latitude < 0 ? "SOUTH" : "NORTH";
}

}  // namespace

void ReadNatalInput(App& app) {
  common::ChartInput& in = app.chart.NatalChartInput;
  ReadBirthControls(app.inputD.Birth(), app.shell.DateOrder, in);
  app.chart.NatalAmPmForWheel = in.AmPm;
  app.chart.EastWestWord = in.EastWestWord;
  app.chart.NorthSouthWord = in.NorthSouthWord;
}

void ReadDiurnalInput(App& app) {
  ReadBirthControls(app.inputD1.Birth(), app.shell.DateOrder, app.chart.DiurnalChartInput);
}

}  // namespace chart
