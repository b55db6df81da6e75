#include "common/OptionBounds.h"

#include <algorithm>
#include <cmath>

namespace common {

double BoundedOptionValue(double value, double low, double high) {
  if (std::isnan(value)) value = 0;
  return std::clamp(value, low, high);
}

double BoundedOptionValue(double value, Slot::Range range) {
  return BoundedOptionValue(value, range.low, range.high);
}

int WholeOptionValue(double value, int low, int high) {
  // Held before the conversion, so that no value outside int reaches it.
  return static_cast<int>(std::nearbyint(BoundedOptionValue(value, low, high)));
}

int WholeOptionValue(double value, Slot::Range range) {
  return WholeOptionValue(value, static_cast<int>(range.low), static_cast<int>(range.high));
}

}  // namespace common
