#include "chart/HousePlacement.h"

#include <array>
#include <cstddef>
#include <string>

#include "chart/AngleMath.h"
#include "common/Tables.h"

namespace chart {

namespace {

constexpr std::size_t kFieldWidth = 10;
constexpr std::size_t kLabelWidth = 4;
constexpr double kCuspLead = 1.0 / 36000.0;  // a tenth of an arc-second

bool InSector(double x, double cusp, double next) {
  if (cusp <= next) return cusp <= x && x < next;
  return (cusp <= x && x < 360.0) || (0.0 <= x && x < next);  // the sector spans 0 degrees
}

}  // namespace

void AssignPlanetHouses(common::ChartSet& chart) {
  std::string& text = chart.HousePlacementText;
  const std::size_t fullLength = kFieldWidth * static_cast<std::size_t>(common::BodyCount);
  if (text.size() < fullLength) text.resize(fullLength, ' ');

  // Each body's longitude, reduced, so that a body within a tenth of an arc-second of
  // 360 degrees still lands in the house that holds 0 degrees; every field ends in
  // " HOUSE" and takes the label of the last house, in house order, that holds it.
  std::array<double, common::BodyCount + 1> reduced{};
  for (int b = 1; b <= common::BodyCount; ++b) {
    reduced[static_cast<std::size_t>(b)] = Normalize360(chart.Longitudes[static_cast<std::size_t>(b)] + kCuspLead);
    text.replace(kFieldWidth * static_cast<std::size_t>(b - 1) + kLabelWidth, kFieldWidth - kLabelWidth, " HOUSE");
  }
  for (int h = 1; h <= 12; ++h) {
    const double cusp = chart.Cusps[static_cast<std::size_t>(h)];
    const double next = chart.Cusps[h == 12 ? 1 : static_cast<std::size_t>(h) + 1];
    const std::string_view label = common::HouseLabelField(h);
    for (int b = 1; b <= common::BodyCount; ++b) {
      if (InSector(reduced[static_cast<std::size_t>(b)], cusp, next)) {
        text.replace(kFieldWidth * static_cast<std::size_t>(b - 1), kLabelWidth, label);
      }
    }
  }
}

bool EveryBodyInAHouse(const common::ChartSet& chart) {
  for (int b = 1; b <= common::BodyCount; ++b) {
    const double x = Normalize360(chart.Longitudes[static_cast<std::size_t>(b)] + kCuspLead);
    bool placed = false;
    for (int h = 1; h <= 12 && !placed; ++h) {
      placed = InSector(x, chart.Cusps[static_cast<std::size_t>(h)], chart.Cusps[h == 12 ? 1 : static_cast<std::size_t>(h) + 1]);
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace chart
