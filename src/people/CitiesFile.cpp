/*
 * Turns the text of a cities file into parallel columns, and one row of those columns into a
 * place. ParseCitiesFile only splits the fields and does not judge them; the form of the
 * coordinates and the zone is checked later, by ReadCityPlace, when one record is wanted.
 */
#include "people/CitiesFile.h"

#include <cctype>

#include "common/CharClass.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/TextColumns.h"

namespace people {

void CityRecord::Clear() { common::ClearColumns(CityNames, CityLongitudes, CityLatitudes, CityTimeZones); }

int CityRecord::Find(std::string_view name) const { return common::FindRow(CityNames, name); }

CitiesFileContent ParseCitiesFile(std::string text) {
  CitiesFileContent content;
  common::FieldReader reader(std::move(text));
  while (!reader.AtEnd()) {
    std::optional<std::string> city = reader.Next();
    // A missing or empty city is a normal end, not damage, and whatever follows it is not read.
    if (!city || city->empty()) break;
    std::optional<std::string> fields[4];
    for (auto& field : fields) {
      field = reader.Next();
      if (!field) {
        // A record is stored only when its five fields are there, so the four columns keep equal
        // lengths and the earlier records stay usable.
        content.damaged = true;
        return content;
      }
    }
    CityRecord& r = content.records;
    r.CityNames.push_back(*city + "," + *fields[0]);
    r.CityLongitudes.push_back(*fields[1]);
    r.CityLatitudes.push_back(*fields[2]);
    r.CityTimeZones.push_back(*fields[3]);
  }
  return content;
}

namespace {

using common::IsDigit;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string NumberOf(std::string_view digits) {
  return common::PlainNumberText(common::LeadingNumber(digits));
}

// The zone is the number it starts with ("5 EST" is 5); a zone without any number is
// a typing slip, not zone 0.
std::optional<double> ZoneOf(const std::string& field) { return common::LeadingNumberIfAny(field); }

}  // namespace

std::optional<CoordinateText> ParseCoordinate(std::string_view field, char negativeLetter) {
  std::string_view text = Trimmed(field);
  size_t letter = 0;
  while (letter < text.size() && IsDigit(text[letter])) ++letter;
  // The variable letter is both the count of leading digits and the index of the side character:
  // "84W23" gives 2. The last test demands at least one character of minutes, so "84W" is refused
  // (2 + 1 >= 3).
  if (letter == 0 || letter > 3 || letter + 1 >= text.size()) return std::nullopt;
  std::string_view minutes = text.substr(letter + 1);
  if (minutes.size() > 2) return std::nullopt;
  for (char c : minutes) {
    if (!IsDigit(c)) return std::nullopt;
  }
  // Only the negative side's letter counts; any other character is West or North.
  char side = static_cast<char>(std::toupper(static_cast<unsigned char>(text[letter])));
  return CoordinateText{NumberOf(text.substr(0, letter)), NumberOf(minutes), side == negativeLetter};
}

std::optional<CityPlace> ReadCityPlace(const CityRecord& records, int k) {
  // CityRecord::Find gives -1 for an unknown name; such a k ends here as no place.
  if (k < 0 || k >= records.Count()) return std::nullopt;
  size_t i = static_cast<size_t>(k);
  auto longitude = ParseCoordinate(records.CityLongitudes[i], 'E');
  auto latitude = ParseCoordinate(records.CityLatitudes[i], 'S');
  auto zone = ZoneOf(records.CityTimeZones[i]);
  if (!longitude || !latitude || !zone) return std::nullopt;
  return CityPlace{*longitude, *latitude, common::PlainNumberText(*zone)};
}

}  // namespace people
