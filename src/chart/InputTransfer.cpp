/*
 * Turns the typed birth data of the two input windows into the chart inputs kept in app.chart,
 * each read replacing the one before.
 */
#include "chart/InputTransfer.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "chart/PersonChart.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"

namespace chart {

double BoxNumber(const std::string& text) {
  if (auto value = common::WholeNumber(text)) return *value;
  return common::LeadingNumber(text);
}

std::int16_t BoxInt16(const std::string& text) {
  double rounded = std::nearbyint(BoxNumber(text));
  // Held to the range before the cast, as converting an out-of-range double is undefined: 40000
  // gives 32767.
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

std::string JoinDateText(const std::string& month, const std::string& day, const std::string& year,
                         int dateOrder) {
  // Any order but 1 or 2 falls through to month first, as in 3/14/1990.
  if (dateOrder == 2) return year + "/" + month + "/" + day;
  if (dateOrder == 1) return day + "/" + month + "/" + year;
  return month + "/" + day + "/" + year;
}

void ReadNatalInput(App& app) {
  common::ChartInput& in = app.chart.NatalChartInput;
  in = ChartInputOf(people::BirthDataOf(app.inputD.Birth()), app.shell.DateOrder);
  // Taken after the refill above, else these would keep the previous input's words.
  app.chart.NatalAmPmForWheel = in.AmPm;
  app.chart.EastWestWord = in.EastWestWord;
  app.chart.NorthSouthWord = in.NorthSouthWord;
}

void ReadDiurnalInput(App& app) {
  // The natal AM/PM and place words stay untouched here.
  app.chart.DiurnalChartInput = ChartInputOf(people::BirthDataOf(app.inputD1.Birth()), app.shell.DateOrder);
}

}  // namespace chart
