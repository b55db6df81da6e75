#pragma once
// Conversion between the code page 1252 of the program's text files and UTF-8.

#include <string>
#include <string_view>

namespace common {

// Every byte becomes its Windows-1252 character; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 etc.
std::string Cp1252ToUtf8(std::string_view text);

// Every character becomes its Windows-1252 byte; a character the code page lacks, and
// each byte of malformed UTF-8, becomes '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace common
