/*
 * Cuts comma-separated text into fields and joins fields into such lines. Each call of Next takes
 * one field and lets SkipSeparator consume the single comma or line end behind it, which moves the
 * position and the line count for the next call.
 */
#include "common/FieldReader.h"

namespace common {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> FieldReader::Next() {
  if (AtEnd()) return std::nullopt;
  // This call delivers the empty field that a final comma announced.
  commaPending_ = false;
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;

  std::string field;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    size_t start = pos_ + 1;
    size_t end = start;
    while (end < text_.size() && text_[end] != '"' && !IsLineEnd(text_[end])) ++end;
    // A quote left open ends at the line end, so it cannot swallow the next record.
    field = text_.substr(start, end - start);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the separator is not part of the field.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    // Blanks at the end of an unquoted field are kept.
    field = text_.substr(start, pos_ - start);
  }
  SkipSeparator();
  return field;
}

bool FieldReader::RestIsBlank() const {
  if (commaPending_) return false;
  for (size_t i = pos_; i < text_.size(); ++i) {
    char c = text_[i];
    if (c != ' ' && c != '\t' && !IsLineEnd(c)) return false;
  }
  return true;
}

void FieldReader::SkipSeparator() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
    // Needed only at the very end of the text, where the position alone would hide the last empty
    // field.
    commaPending_ = pos_ >= text_.size();
    return;
  }
  if (text_[pos_] == '\r') {
    ++pos_;
    // CR LF is consumed as one line end, so it yields no extra empty field and counts as one line.
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
    return;
  }
  if (text_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
}

std::string WritableField(std::string_view field) {
  bool quote = field.find(',') != std::string_view::npos ||
               (!field.empty() && (field.front() == ' ' || field.front() == '\t'));
  if (!quote) return std::string(field);
  return "\"" + std::string(field) + "\"";
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += WritableField(fields[i]);
  }
  return line;
}

}  // namespace common
