#include "chart/RelationshipChart.h"

#include <cmath>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/InputTransfer.h"
#include "chart/JulianDay.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"

namespace chart {

std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

namespace {

// A stored place (unsigned d.mm with its word) in signed decimal degrees.
double SignedDegrees(float place, const std::string& word, const char* negativeWord) {
  double degrees = DegMinToDecimal(std::fabs(place));
  return word == negativeWord ? -degrees : degrees;
}

// A 12-hour clock time h.mm with A.M./P.M. as decimal hours of the day.
double HoursOfDay(float time, const std::string& ampm) {
  double c = time;
  if (std::trunc(c) == 12) c -= 12;
  return DegMinToDecimal(c) + (ampm == "P.M." ? 12 : 0);
}

std::string Text(double value) { return common::PlainNumberText(value); }

// The whole part and the rounded two places of a d.mm or h.mm value; 60 minutes are
// carried into the next degree or hour, so the window never gets a minute of 60.
std::pair<double, double> WholeAndMinutes(double value) {
  double whole = std::trunc(value);
  double minutes = std::nearbyint((value - whole) * 100.0);
  if (minutes >= 60) {
    minutes -= 60;
    whole += 1;
  }
  return {whole, minutes};
}

// The day, month and year of a numeric date text written in the date order.
void SplitDateText(const std::string& text, int dateOrder, common::ChartInput& input) {
  size_t first = text.find('/');
  size_t second = text.find('/', first + 1);
  double a = common::LeadingNumber(text.substr(0, first));
  double b = common::LeadingNumber(text.substr(first + 1, second - first - 1));
  double c = common::LeadingNumber(text.substr(second + 1));
  double day = dateOrder == 1 ? a : (dateOrder == 2 ? c : b);
  double month = dateOrder == 1 ? b : (dateOrder == 2 ? b : a);
  double year = dateOrder == 2 ? a : c;
  input.Day = static_cast<std::int16_t>(day);
  input.Month = static_cast<std::int16_t>(month);
  input.Year = static_cast<std::int16_t>(year);
}

}  // namespace

void BuildRelationshipChart(App& app) {
  people::DiurnalInputWindow& second = app.inputD1;
  if (second.chkRelationship.Value() != 1) return;
  State& s = app.chart;
  ReadNatalInput(app);
  ReadDiurnalInput(app);
  common::ChartInput& n = s.NatalChartInput;
  const common::ChartInput& d = s.DiurnalChartInput;

  // Zone and place.
  n.TimeZone = (n.TimeZone + d.TimeZone) / 2;
  double longitude = (SignedDegrees(n.Longitude, s.EastWestWord, "EAST") +
                      SignedDegrees(d.Longitude, d.EastWestWord, "EAST")) /
                     2;
  double latitude = (SignedDegrees(n.Latitude, s.NorthSouthWord, "SOUTH") +
                     SignedDegrees(d.Latitude, d.NorthSouthWord, "SOUTH")) /
                    2;
  s.EastWestWord = longitude >= 0 ? "WEST" : "EAST";
  s.NorthSouthWord = latitude >= 0 ? "NORTH" : "SOUTH";
  n.Longitude = static_cast<float>(DecimalToDegMin(std::fabs(longitude)));
  n.Latitude = static_cast<float>(DecimalToDegMin(std::fabs(latitude)));

  // Clock time.
  double t = (HoursOfDay(n.Time, n.AmPm) + HoursOfDay(d.Time, d.AmPm)) / 2;
  n.Time = static_cast<float>(DecimalToDegMin(t));
  if (n.Time >= 12) {
    n.AmPm = "P.M.";
    if (n.Time != 12) n.Time -= 12;
  } else {
    n.AmPm = "A.M.";
    if (n.Time == 0) n.Time = 12;
  }

  // Day: the middle day number; an odd difference adds half a day.
  double j = (static_cast<double>(CalcJulianDayNumber(n.Year, n.Month, n.Day)) +
              static_cast<double>(CalcJulianDayNumber(d.Year, d.Month, d.Day))) /
             2;
  // The same clock time in the next half day: P.M. of the same day after A.M., A.M.
  // of the next day after P.M.
  auto intoNextHalfDay = [&n, &j] {
    if (n.AmPm == "A.M.") {
      n.AmPm = "P.M.";
    } else {
      n.AmPm = "A.M.";
      j += 1;
    }
  };
  if (j != std::floor(j)) {
    j = std::floor(j);
    intoNextHalfDay();
  }
  // The clock as the window will show it: minutes rounded, 60 of them carried into the
  // hour. 11:59:30 so becomes 12:00 of the next half day: noon, or midnight at the
  // start of the next day.
  auto [hours, minutes] = WholeAndMinutes(n.Time);
  if (hours == 12 && std::trunc(n.Time) == 11) intoNextHalfDay();
  if (hours == 13) hours = 1;

  s.WorkJulianDay = j;
  s.WorkDateText = FormatJulianDayAsDate(j, app.shell.DateOrder);
  n.DateText = s.WorkDateText;
  SplitDateText(s.WorkDateText, app.shell.DateOrder, n);

  // The new birth in the natal window; East/West before the zone so that the
  // window's sign rule leaves the mean zone as computed.
  people::NatalInputWindow& w = app.inputD;
  w.txtName.SetText(FirstWord(w.txtName.Text()) + " & " + FirstWord(app.people.SecondPersonName) +
                    " relationship");
  w.txtMonth.SetText(Text(n.Month));
  w.txtDay.SetText(Text(n.Day));
  w.txtYear.SetText(Text(n.Year));
  w.txtBirthHour.SetText(Text(hours));
  w.txtBirthMinute.SetText(common::FormatNumber(minutes, "#0"));
  (n.AmPm == "A.M." ? w.optAM : w.optPM).SetValue(true);
  auto [longDeg, longMin] = WholeAndMinutes(n.Longitude);
  w.txtLongDeg.SetText(Text(longDeg));
  (s.EastWestWord == "EAST" ? w.optEast : w.optWest).SetValue(true);
  w.txtTZ.SetText(common::PlainNumberText(n.TimeZone));
  w.txtLongMin.SetText(common::FormatNumber(longMin, "#0"));
  auto [latDeg, latMin] = WholeAndMinutes(n.Latitude);
  w.txtLatDeg.SetText(Text(latDeg));
  (s.NorthSouthWord == "SOUTH" ? w.optSouth : w.optNorth).SetValue(true);
  w.txtLatMin.SetText(common::FormatNumber(latMin, "#0"));

  // Chart 2 back to transits for now.
  second.chk2ndPerson.SetValue(0);
  second.chkNatOrNow.SetValue(0);
  people::SetDiurnalToNow(app);
}

}  // namespace chart
