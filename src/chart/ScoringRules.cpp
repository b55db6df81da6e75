/*
 * Walks the point numbers upward and keeps those PointIsScored accepts, so the list comes out
 * ascending.
 */
#include "chart/ScoringRules.h"

namespace chart {

std::vector<int> ReportedPoints(int anglesOption, bool useChiron) {
  std::vector<int> points;
  const int count = PointCount(anglesOption);
  for (int point = 1; point <= count; ++point) {
    if (PointIsScored(point, useChiron)) points.push_back(point);
  }
  return points;
}

}  // namespace chart
