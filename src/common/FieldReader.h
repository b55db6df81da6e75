#pragma once
// The comma-separated data files (names, cities, time zones) read field by field:
// a field ends at a comma or at a line end (CR LF, LF or a lone CR), blanks and tabs
// in front of it are skipped, and a field in double quotes may hold commas (what
// follows its closing quote up to the next comma or line end is dropped). Line ends
// are only separators, so a record is a count of fields, whatever lines they sit on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class FieldReader {
 public:
  explicit FieldReader(std::string text) : text_(std::move(text)) {}

  // True when no field is left: the text is used up and did not end with a comma
  // (a comma at the very end holds one more, empty, field).
  bool AtEnd() const { return pos_ >= text_.size() && !commaPending_; }

  // The next field, or nothing when the text is at its end.
  std::optional<std::string> Next();

  // True when what is left holds no field worth reading: only blanks, tabs and line
  // ends (the blank lines a file may end with), or nothing at all.
  bool RestIsBlank() const;

  // The line, counted from 1, on which the next field starts (blanks in front of a
  // field never cross a line end).
  size_t Line() const { return line_; }

 private:
  // Consumes the comma or line end at pos_, if any, remembering a final comma.
  void SkipSeparator();

  std::string text_;
  size_t pos_ = 0;
  size_t line_ = 1;
  bool commaPending_ = false;
};

// A field as it must be written for the reader above to give it back unchanged: in
// double quotes when it holds a comma or starts with a blank or a tab (which the reader
// would otherwise split or skip), as it stands otherwise. A field holding a double quote
// is written as it stands: the reader only treats a quote at a field's start specially.
std::string WritableField(std::string_view field);

// Fields joined by commas, each written by WritableField.
std::string JoinFields(const std::vector<std::string>& fields);

}  // namespace common
