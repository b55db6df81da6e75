#pragma once
// The character classes the file and text readers share: ASCII only, whatever the
// locale, so that a single-byte file reads the same everywhere.

namespace common {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A space or a tab: the blanks between a file's fields.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace common
