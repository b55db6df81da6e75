#include "common/Tables.h"

namespace common {

std::string InitialRetrogradeFlags() { return std::string(static_cast<std::size_t>(BodyCount), ' '); }

std::string InitialHousePlacementText() {
  // Bodies 1..13 blank, the Ascendant and MC fields dashed, bodies 16..BodyCount blank.
  std::string text(13 * 10, ' ');
  text += "---- --------- -----";
  text.append(static_cast<std::size_t>(BodyCount - 15) * 10, ' ');
  return text;
}

}  // namespace common
