#include "chart/SkipReason.h"

namespace chart {

std::string SkipReason(const std::string& refusalText) {
  std::string reason = refusalText.substr(0, refusalText.find_first_of("\r\n"));
  if (reason.ends_with('.')) reason.pop_back();
  return reason;
}

}  // namespace chart
