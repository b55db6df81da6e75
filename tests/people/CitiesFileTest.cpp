// Reading cities files and their coordinate fields.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextFile.h"
#include "people/CitiesFile.h"

namespace {

// These tests follow a city from file text to a usable place in three steps. ParseCoordinate
// splits one field such as 84W23 into degrees, side and minutes. ParseCitiesFile turns the whole
// text into parallel lists of strings, flagging the content as damaged when a record is cut short.
// ReadCityPlace then takes one index across those lists and either gives coordinates and a zone or
// refuses the record. Tables of cases pin down which spellings are accepted and how they are
// normalized.
TEST(CitiesFileTest, CoordinatesReadDegreesSideAndMinutes) {
  // Only E makes a longitude East and only S a latitude South (in either case); any
  // other side character gives West or North.
  const struct {
    const char* field;
    bool latitude;
    // Degrees and minutes come back without leading zeros: "074W05" gives 74 and 5, and "00W08"
    // gives 0 and 8.
    const char* degrees;
    const char* minutes;
    bool negativeSide;
  } cases[] = {
      {"74W00", false, "74", "0", false},  {"151E12", false, "151", "12", true},
      {"33S52", true, "33", "52", true},   {"33N45", true, "33", "45", false},
      {"74e00", false, "74", "0", true},   {"74w00", false, "74", "0", false},
      {"33s52", true, "33", "52", true},   {"5E30", false, "5", "30", true},
      {"074W05", false, "74", "5", false}, {" 84W23 ", false, "84", "23", false},
      {"00W08", false, "0", "8", false},   {"0N7", true, "0", "7", false},
      {"84X23", false, "84", "23", false}, {"151N12", false, "151", "12", false},
      {"84.23", false, "84", "23", false}, {"33E45", true, "33", "45", false},
      {"33W45", true, "33", "45", false},  {"33/45", true, "33", "45", false},
  };
  for (const auto& c : cases) {
    // The second argument is the one letter that sets negativeSide. 33E45 read as a latitude with
    // 'S' is therefore North, just as 151N12 read with 'E' is West.
    auto read = c.latitude ? people::ParseCoordinate(c.field, 'S') : people::ParseCoordinate(c.field, 'E');
    ASSERT_TRUE(read) << c.field;
    EXPECT_EQ(read->degrees, c.degrees) << c.field;
    EXPECT_EQ(read->minutes, c.minutes) << c.field;
    EXPECT_EQ(read->negativeSide, c.negativeSide) << c.field;
  }
}

TEST(CitiesFileTest, MalformedCoordinatesAreRefused) {
  // The shape must be one to three digits, one side character, then one or two digits. Blanks
  // around a field are accepted, as " 84W23 " shows above, but a blank inside it or a leading sign
  // is not.
  for (const char* field : {"", "W23", "8423", "84W", "84W234", "1234W00", "84W2x", "84 W23", "-84W23"}) {
    EXPECT_FALSE(people::ParseCoordinate(field, 'E')) << field;
    EXPECT_FALSE(people::ParseCoordinate(field, 'S')) << field;
  }
}

TEST(CitiesFileTest, RecordsAreReadUntilAnEmptyCity) {
  // Quotes protect the comma in "Paris, East". A blank before a field is dropped and one after it
  // is kept, so the third name ends in "NSW ". The row with an empty city ends the reading without
  // counting as damage, and Boston is never reached.
  auto content = people::ParseCitiesFile(
      "Atlanta,GA,84W23,33N45,5\r\n"
      "\"Paris, East\",TX,95W33,33N40,6\r\n"
      "Sydney, NSW ,151E12,33S52,-10\r\n"
      ",,,,\r\n"
      "Boston,MA,71W04,42N21,5\r\n");
  EXPECT_FALSE(content.damaged);
  const people::CityRecord& r = content.records;
  EXPECT_EQ(r.CityNames, (std::vector<std::string>{"Atlanta,GA", "Paris, East,TX", "Sydney,NSW "}));
  EXPECT_EQ(r.CityLongitudes, (std::vector<std::string>{"84W23", "95W33", "151E12"}));
  EXPECT_EQ(r.CityLatitudes, (std::vector<std::string>{"33N45", "33N40", "33S52"}));
  EXPECT_EQ(r.CityTimeZones, (std::vector<std::string>{"5", "6", "-10"}));
}

TEST(CitiesFileTest, ARecordCutShortKeepsTheWholeOnes) {
  // The first text ends in a record of four fields, the second breaks off after the city. Both are
  // damaged, yet Atlanta survives.
  for (const char* text :
       {"Atlanta,GA,84W23,33N45,5\r\nBoston,MA,71W04,42N21\r\n", "Atlanta,GA,84W23,33N45,5\r\nBoston"}) {
    auto content = people::ParseCitiesFile(text);
    EXPECT_TRUE(content.damaged);
    EXPECT_EQ(content.records.CityNames, std::vector<std::string>{"Atlanta,GA"});
  }
  EXPECT_FALSE(people::ParseCitiesFile("Atlanta,GA,84W23,33N45,5\r\n\r\n").damaged) << "a blank last line";
  EXPECT_FALSE(people::ParseCitiesFile("Atlanta,GA,84W23,33N45,5").damaged) << "no last line end";
}

TEST(CitiesFileTest, ThePlaceOfARecordTakesTheLeadingNumberOfItsZone) {
  const struct {
    const char* zone;
    // The number must come first, so "GMT 0" is refused while "0 GMT" gives 0. Blanks are skipped
    // even between digits, so "1 0" reads as 10, and a plus sign is dropped.
    const char* read;  // nullptr: the record is refused
  } cases[] = {
      {"5", "5"},          {" 05 ", "5"}, {"-5.5", "-5.5"}, {"5 EST", "5"}, {"5EST", "5"},
      {"-10 AEST", "-10"}, {"+3", "3"},   {"0", "0"},       {"0 GMT", "0"}, {"1 0", "10"},
      {"EST", nullptr},    {"", nullptr}, {"  ", nullptr},  {"-", nullptr}, {"GMT 0", nullptr},
  };
  for (const auto& c : cases) {
    people::CityRecord r;
    r.CityNames.push_back("X,Y");
    r.CityLongitudes.push_back("88E22");
    r.CityLatitudes.push_back("22N32");
    r.CityTimeZones.push_back(c.zone);
    auto place = people::ReadCityPlace(r, 0);
    if (c.read == nullptr) {
      EXPECT_FALSE(place) << '"' << c.zone << '"';
      // A refused record has no place to look into, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(place) << '"' << c.zone << '"';
    EXPECT_EQ(place->zone, c.read) << '"' << c.zone << '"';
    EXPECT_TRUE(place->longitude.negativeSide);
    EXPECT_FALSE(place->latitude.negativeSide);
  }
}

TEST(CitiesFileTest, ARecordIsRefusedWhenAFieldHasNoNumberOrIsMissing) {
  people::CityRecord r;
  // Adding to all four lists at once keeps them the same length, so one index means the same city
  // in each.
  auto add = [&r](const char* lon, const char* lat, const char* zone) {
    r.CityNames.push_back("X,Y");
    r.CityLongitudes.push_back(lon);
    r.CityLatitudes.push_back(lat);
    r.CityTimeZones.push_back(zone);
  };
  add("84Q23", "33E45", "5");
  add("W23", "33N45", "5");
  add("84W23", "N45", "5");
  ASSERT_TRUE(people::ReadCityPlace(r, 0)) << "odd side letters read as West and North";
  EXPECT_FALSE(people::ReadCityPlace(r, 0)->longitude.negativeSide);
  EXPECT_FALSE(people::ReadCityPlace(r, 0)->latitude.negativeSide);
  EXPECT_FALSE(people::ReadCityPlace(r, 1)) << "a longitude without degrees";
  EXPECT_FALSE(people::ReadCityPlace(r, 2)) << "a latitude without degrees";
  // Three records were added, so 3 is just past the last one; a negative index is refused in the
  // same way.
  EXPECT_FALSE(people::ReadCityPlace(r, 3)) << "no such record";
  EXPECT_FALSE(people::ReadCityPlace(r, -1));
}

}  // namespace
