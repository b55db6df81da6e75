#pragma once
// Cities files ("*.LL"): comma-separated records of five fields, city, region,
// longitude (DDEMM or DDDEMM), latitude (DDNMM) and the standard zone in hours, West
// positive ("Atlanta,GA,84W23,33N45,5"). An empty city ends the list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace people {

// The places of one cities file, as parallel text arrays in file order.
struct CityRecord {
  std::vector<std::string> CityNames;  // city, a comma and region: the list text
  std::vector<std::string> CityLongitudes;
  std::vector<std::string> CityLatitudes;
  std::vector<std::string> CityTimeZones;

  int Count() const { return static_cast<int>(CityNames.size()); }
  void Clear();
  // The first record whose list text is name; -1 when there is none.
  int Find(std::string_view name) const;
};

struct CitiesFileContent {
  CityRecord records;    // the whole records read before the end or the damage
  bool damaged = false;  // a record was cut short by the end of the file
};

CitiesFileContent ParseCitiesFile(std::string text);

// A longitude or latitude field: degrees, a side letter (either case) and minutes,
// the letter wherever it stands between the two ("5E30", "074W00", "33s52"). Only E
// (of a longitude) and S (of a latitude) give the negative side; any other character
// there gives West or North.
struct CoordinateText {
  std::string degrees;        // the plain number text of the degrees ("074" gives "74")
  std::string minutes;        // the same of the minutes ("05" gives "5")
  bool negativeSide = false;  // East of a longitude, South of a latitude
};

// negativeLetter is the capital letter of the negative side, 'E' or 'S'. Nothing when
// the field is not in that form: one to three digits of degrees, one side character
// and one or two digits of minutes.
std::optional<CoordinateText> ParseCoordinate(std::string_view field, char negativeLetter);

// The place of a city as the input windows take it.
struct CityPlace {
  CoordinateText longitude;
  CoordinateText latitude;
  std::string zone;  // plain number text of the zone's leading number
};

// Nothing when a coordinate field is malformed or the zone does not start with a number.
std::optional<CityPlace> ReadCityPlace(const CityRecord& records, int k);

}  // namespace people
