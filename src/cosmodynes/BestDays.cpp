/*
 * Turns a span of years into whole days at 365.25 a year, and joins a day's date to its summary
 * line.
 */
#include "cosmodynes/BestDays.h"

#include <cmath>

namespace cosmodynes {

int BestDaysCount(float years) {
  double days = std::floor(static_cast<double>(years) * 365.25);
  return days > 0 ? static_cast<int>(days) : 0;
}

std::string BestDayResultLine(std::string_view date, std::string_view batchSummaryLine) {
  std::string line = "  ";
  line += date;
  line += " - ";
  line += batchSummaryLine;
  return line;
}

}  // namespace cosmodynes
