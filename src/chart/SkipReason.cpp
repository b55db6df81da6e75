#include "chart/SkipReason.h"

#include "chart/Ephemeris.h"

namespace chart {

std::string SkipReason(std::string_view refusalText) {
  // A date outside the files is said plainly first, and that plain text is the
  // reason: the library's own line after it names the file it missed and the folders
  // it looked in, which tell the user nothing he can act on.
  std::string_view text = refusalText;
  const std::string_view plain = kOutsideFilesMessage;
  if (text.starts_with(plain)) text = plain;
  const std::size_t start = text.find_first_not_of(" \r\n");
  if (start == std::string_view::npos) return kPastLastCheckedDate;
  text.remove_prefix(start);
  text = text.substr(0, text.find_first_of("\r\n"));
  const std::size_t end = text.find_last_not_of(' ');
  text = text.substr(0, end + 1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace chart
