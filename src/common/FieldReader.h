#pragma once
// The comma-separated data files (names, cities, time zones) read field by field:
// a field ends at a comma or at a line end (CR LF, LF or a lone CR), blanks and tabs
// in front of it are skipped, and a field in double quotes may hold commas (what
// follows its closing quote up to the next comma or line end is dropped). Line ends
// are only separators, so a record is a count of fields, whatever lines they sit on.

#include <optional>
#include <string>
#include <string_view>

namespace common {

class FieldReader {
 public:
  explicit FieldReader(std::string text) : text_(std::move(text)) {}

  // True when no field is left: the text is used up and did not end with a comma
  // (a comma at the very end holds one more, empty, field).
  bool AtEnd() const { return pos_ >= text_.size() && !commaPending_; }

  // The next field, or nothing when the text is at its end.
  std::optional<std::string> Next();

 private:
  // Consumes the comma or line end at pos_, if any, remembering a final comma.
  void SkipSeparator();

  std::string text_;
  size_t pos_ = 0;
  bool commaPending_ = false;
};

}  // namespace common
