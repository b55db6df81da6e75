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

}  // namespace

void ReadNatalInput(App& app) {
  people::NatalInputWindow& w = app.inputD;
  common::ChartInput& in = app.chart.NatalChartInput;
  in.Day = BoxInt16(w.txtDay.Text());
  in.Year = BoxInt16(w.txtYear.Text());
  in.Month = BoxInt16(w.txtMonth.Text());
  in.TimeZone = static_cast<float>(BoxNumber(w.txtTZ.Text()));
  in.DateText = JoinDateText(w.txtMonth.Text(), w.txtDay.Text(), w.txtYear.Text(), app.shell.DateOrder);
  in.Time = static_cast<float>(BoxNumber(w.txtBirthHour.Text()) + BoxNumber(w.txtBirthMinute.Text()) / 100.0);
  in.AmPm = w.optAM.Value() ? "A.M." : "P.M.";
  app.chart.NatalAmPmForWheel = in.AmPm;
  in.Longitude = Place(w.txtLongDeg.Text(), w.txtLongMin.Text(), w.optEast.Value());
  in.EastWestWord = in.Longitude < 0 ? "EAST" : "WEST";
  in.Latitude = Place(w.txtLatDeg.Text(), w.txtLatMin.Text(), w.optSouth.Value());
  in.NorthSouthWord = in.Latitude < 0 ? "SOUTH" : "NORTH";
  app.chart.EastWestWord = in.EastWestWord;
  app.chart.NorthSouthWord = in.NorthSouthWord;
}

void ReadDiurnalInput(App& app) {
  people::DiurnalInputWindow& w = app.inputD1;
  common::ChartInput& in = app.chart.DiurnalChartInput;
  in.Day = BoxInt16(w.txtDiurnalDay.Text());
  in.Year = BoxInt16(w.txtDiurnalYear.Text());
  in.Month = BoxInt16(w.txtDiurnalMonth.Text());
  in.DateText = JoinDateText(w.txtDiurnalMonth.Text(), w.txtDiurnalDay.Text(), w.txtDiurnalYear.Text(),
                             app.shell.DateOrder);
  in.Time =
      static_cast<float>(BoxNumber(w.txtDiurnalHour.Text()) + BoxNumber(w.txtDiurnalMinute.Text()) / 100.0);
  in.TimeZone = static_cast<float>(BoxNumber(w.txtDiurnalTZ.Text()));
  in.AmPm = w.optDiurnalAM.Value() ? "A.M." : "P.M.";
  in.Longitude = Place(w.txtDiurnalLongDeg.Text(), w.txtDiurnalLongMin.Text(), w.optDiurnalEast.Value());
  in.EastWestWord = in.Longitude < 0 ? "EAST" : "WEST";
  in.Latitude = Place(w.txtDiurnalLatDeg.Text(), w.txtDiurnalLatMin.Text(), w.optDiurnalSouth.Value());
  in.NorthSouthWord = in.Latitude < 0 ? "SOUTH" : "NORTH";
}

}  // namespace chart
