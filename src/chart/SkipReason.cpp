#include "chart/SkipReason.h"

#include "chart/Ephemeris.h"

namespace chart {

std::string SkipReason(std::string_view ephemerisError) {
  // A date outside the files is said plainly first; the library's text follows on the
  // next line.
  std::string_view text = ephemerisError;
  const std::string_view plain = kOutsideFilesMessage;
  if (text.starts_with(plain)) text.remove_prefix(plain.size());
  const std::size_t start = text.find_first_not_of(" \r\n");
  if (start == std::string_view::npos) return kChecksLastDateReason;
  text.remove_prefix(start);
  text = text.substr(0, text.find_first_of("\r\n"));
  // The library ends some texts with a blank.
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end + 1));
}

}  // namespace chart
