#pragma once
// The lines of a names or cities file that would not read back as the records they
// show. The readers take a file as one stream of fields (a record is a count of
// fields, whatever lines they stand on) and stop at an empty name, so a line with a
// field too few or too many shifts every later record, and an empty line ends the
// list early. The editors refuse such a text before they save it, and the names and
// cities windows name the first such line when a read finds the file damaged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace people {

// A record of a names or cities file: how many fields it has, and what its first
// field, which must not be empty, is called.
struct RecordLayout {
  int fields;
  const char* first;
};
inline constexpr RecordLayout kNamesRecord{8, "name"};
inline constexpr RecordLayout kCitiesRecord{5, "city"};

// A line that does not read as the record it shows.
struct FaultyLine {
  std::size_t line = 0;  // counted from 1, as the readers count lines
  std::string text;      // the line as it stands
  std::string fault;     // what is wrong, said after "Line N" ("has 7 fields, not 8")
};

// "Line 12 has 7 fields, not 8: "<the line>"" (without a closing period).
std::string FaultyLineText(const FaultyLine& faulty);
// An editor's refusal to save it: that text, then ". Nothing was saved."
std::string RefusedSaveText(const FaultyLine& faulty);

// The first line that does not hold a whole record of the layout's fields: one with
// more or fewer, or one without its first field (an empty line among them) when it or
// a later line holds anything but blanks. Blank lines after the last record are no
// fault. Nothing when every record stands whole on a line of its own.
std::optional<FaultyLine> FirstLineWithoutItsRecord(std::string_view text, const RecordLayout& layout);

// What a names editor may not save: the first line that holds no whole record, or
// whose date the names window cannot read in the date order dateOrder (0 month first,
// 1 day first, 2 year first), or whose time is not hours and minutes (h.mm, at most
// 59 minutes).
std::optional<FaultyLine> FirstFaultyNamesLine(std::string_view text, int dateOrder);

// What a cities editor may not save: the first line that holds no whole record, or
// whose longitude or latitude the cities window cannot read (digits of degrees, a
// side character and digits of minutes), or whose degrees or minutes are out of range
// (180 degrees of longitude, 90 00 of latitude, 59 minutes), or whose zone holds no
// number. The side character is read as the cities window reads it, whatever it is.
std::optional<FaultyLine> FirstFaultyCitiesLine(std::string_view text);

}  // namespace people
