#include "people/RecordLineChecks.h"

#include <cmath>
#include <vector>

#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "people/CitiesFile.h"
#include "people/NameRecord.h"
#include "people/NameRecordFill.h"

namespace people {

namespace {

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The fields of one line as the readers take them.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  common::FieldReader reader(line);
  while (std::optional<std::string> field = reader.Next()) fields.push_back(std::move(*field));
  return fields;
}

std::string FieldCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// Calls check with each line that holds a whole record, its number and its fields, in
// order, until check returns a fault; a line that holds no whole record is the fault.
template <typename Check>
std::optional<FaultyLine> FirstFault(std::string_view text, const RecordLayout& layout, Check check) {
  const std::vector<std::string> lines = common::SplitTextLines(text);
  std::size_t lastFilled = 0;  // the last line holding anything but blanks
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsBlankLine(lines[i])) lastFilled = i + 1;
  }
  for (std::size_t i = 0; i < lastFilled; ++i) {
    const std::size_t number = i + 1;
    const std::vector<std::string> fields = FieldsOf(lines[i]);
    std::string fault;
    if (IsBlankLine(lines[i])) {
      fault = "is empty, which ends the list";
    } else if (fields.front().empty()) {
      fault = std::string("has no ") + layout.first + ", which ends the list";
    } else if (fields.size() != static_cast<std::size_t>(layout.fields)) {
      fault = "has " + FieldCount(fields.size()) + ", not " + std::to_string(layout.fields);
    } else if (std::optional<std::string> wrong = check(fields)) {
      fault = std::move(*wrong);
    }
    if (!fault.empty()) return FaultyLine{number, lines[i], std::move(fault)};
  }
  return std::nullopt;
}

std::optional<std::string> NoFault(const std::vector<std::string>&) { return std::nullopt; }

// A time the loader reads as the hours and minutes it shows: a plain number, not
// negative, with at most 59 after the point.
bool IsHoursAndMinutes(const std::string& field) {
  std::optional<double> time = common::WholeNumber(field);
  return time && *time >= 0 && TwoPlaceFraction(*time) <= 59;
}

// Whether the names window can read the date of a record with these fields, as it
// does when the record is picked.
bool DateReads(const std::vector<std::string>& fields, int dateOrder) {
  NameRecord record;
  record.Add(fields);
  PrepareRecordDate(record, 0, dateOrder);
  return BirthDataOfRecord(record, 0, dateOrder).has_value();
}

// Why a longitude (negativeLetter 'E') or latitude ('S') field does not read as the
// place it shows, or nothing.
std::optional<std::string> CoordinateFault(const std::string& field, char negativeLetter) {
  const bool longitude = negativeLetter == 'E';
  const std::string what = longitude ? "a longitude" : "a latitude";
  std::optional<CoordinateText> read = ParseCoordinate(field, negativeLetter);
  if (!read) return "has " + what + " that is not digits of degrees, a side letter and digits of minutes";
  const double degrees = common::LeadingNumber(read->degrees);
  const double minutes = common::LeadingNumber(read->minutes);
  const bool outside = longitude ? degrees > 180 || minutes > 59
                                 : degrees > 90 || minutes > 59 || (degrees == 90 && minutes > 0);
  if (outside)
    return "has " + what + (longitude ? " outside 180 degrees" : " outside 90 degrees") +
           " or with more than 59 minutes";
  return std::nullopt;
}

}  // namespace

std::string FaultyLineText(const FaultyLine& faulty) {
  return "Line " + std::to_string(faulty.line) + " " + faulty.fault + ": \"" + faulty.text + "\"";
}

std::string RefusedSaveText(const FaultyLine& faulty) {
  return FaultyLineText(faulty) + ". Nothing was saved.";
}

std::optional<FaultyLine> FirstLineWithoutItsRecord(std::string_view text, const RecordLayout& layout) {
  return FirstFault(text, layout, NoFault);
}

std::optional<FaultyLine> FirstFaultyNamesLine(std::string_view text, int dateOrder) {
  return FirstFault(text, kNamesRecord,
                    [dateOrder](const std::vector<std::string>& fields) -> std::optional<std::string> {
                      if (!DateReads(fields, dateOrder))
                        return "has a date that the names window cannot read";
                      if (!IsHoursAndMinutes(fields[2]))
                        return "has a time that is not hours and minutes (h.mm)";
                      return std::nullopt;
                    });
}

std::optional<FaultyLine> FirstFaultyCitiesLine(std::string_view text) {
  return FirstFault(text, kCitiesRecord,
                    [](const std::vector<std::string>& fields) -> std::optional<std::string> {
                      if (std::optional<std::string> fault = CoordinateFault(fields[2], 'E')) return fault;
                      if (std::optional<std::string> fault = CoordinateFault(fields[3], 'S')) return fault;
                      // The zone is the number it starts with, as the cities window reads it.
                      if (!common::LeadingNumberIfAny(fields[4])) return "holds no number for the time zone";
                      return std::nullopt;
                    });
}

}  // namespace people
