// Reading cities files and their coordinate fields.

#include <gtest/gtest.h>

#include "people/CitiesFile.h"

namespace {

TEST(CitiesFileTest, CoordinatesReadDegreesSideAndMinutes) {
  const struct {
    const char* field;
    bool latitude;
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
  };
  for (const auto& c : cases) {
    auto read =
        c.latitude ? people::ParseCoordinate(c.field, 'N', 'S') : people::ParseCoordinate(c.field, 'W', 'E');
    ASSERT_TRUE(read) << c.field;
    EXPECT_EQ(read->degrees, c.degrees) << c.field;
    EXPECT_EQ(read->minutes, c.minutes) << c.field;
    EXPECT_EQ(read->negativeSide, c.negativeSide) << c.field;
  }
}

TEST(CitiesFileTest, MalformedCoordinatesAreRefused) {
  for (const char* field :
       {"", "W23", "8423", "84X23", "84W", "84W234", "1234W00", "84W2x", "84 W23", "-84W23"}) {
    EXPECT_FALSE(people::ParseCoordinate(field, 'W', 'E')) << field;
  }
  EXPECT_FALSE(people::ParseCoordinate("33E45", 'N', 'S')) << "a longitude letter in a latitude";
}

TEST(CitiesFileTest, RecordsAreReadUntilAnEmptyCity) {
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
  for (const char* text :
       {"Atlanta,GA,84W23,33N45,5\r\nBoston,MA,71W04,42N21\r\n", "Atlanta,GA,84W23,33N45,5\r\nBoston"}) {
    auto content = people::ParseCitiesFile(text);
    EXPECT_TRUE(content.damaged);
    EXPECT_EQ(content.records.CityNames, std::vector<std::string>{"Atlanta,GA"});
  }
  EXPECT_FALSE(people::ParseCitiesFile("Atlanta,GA,84W23,33N45,5\r\n\r\n").damaged) << "a blank last line";
  EXPECT_FALSE(people::ParseCitiesFile("Atlanta,GA,84W23,33N45,5").damaged) << "no last line end";
}

TEST(CitiesFileTest, ThePlaceOfARecord) {
  people::CityRecord r;
  auto add = [&r](const char* lon, const char* lat, const char* zone) {
    r.CityNames.push_back("X,Y");
    r.CityLongitudes.push_back(lon);
    r.CityLatitudes.push_back(lat);
    r.CityTimeZones.push_back(zone);
  };
  add("88E22", "22N32", "-5.5");
  add("84W23", "33N45", " 05 ");
  add("84W23", "33N45", "EST");
  add("84W23", "33E45", "5");
  auto kolkata = people::ReadCityPlace(r, 0);
  ASSERT_TRUE(kolkata);
  EXPECT_EQ(kolkata->zone, "-5.5");
  EXPECT_TRUE(kolkata->longitude.negativeSide);
  EXPECT_EQ(people::ReadCityPlace(r, 1)->zone, "5");
  EXPECT_FALSE(people::ReadCityPlace(r, 2)) << "a zone that is no number";
  EXPECT_FALSE(people::ReadCityPlace(r, 3)) << "a bad latitude letter";
  EXPECT_FALSE(people::ReadCityPlace(r, 4)) << "no such record";
  EXPECT_FALSE(people::ReadCityPlace(r, -1));
}

}  // namespace
