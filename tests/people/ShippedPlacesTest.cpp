// The shipped names, cities and time-zone files read whole, in their own forms.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/FieldReader.h"
#include "common/TextFile.h"
#include "people/CitiesFile.h"
#include "people/TimeZoneList.h"

namespace {

// Reads the shipped data files from PROGRAM_DATA_DIR, checks their line ends byte by byte, then
// runs the same text through the program's parsers or field reader. An unreadable file is a
// failure and goes on as empty text, which the byte check refuses. A fatal check in that helper
// ends only the helper, so the calling test still parses the text.
std::string ShippedText(const char* name) {
  auto bytes = common::ReadWholeFile(std::filesystem::path(PROGRAM_DATA_DIR) / name);
  EXPECT_TRUE(bytes) << name;
  return bytes.value_or("");
}

void ExpectCrLfSingleByteText(const char* name, const std::string& text) {
  ASSERT_FALSE(text.empty()) << name;
  EXPECT_TRUE(text.ends_with("\r\n")) << name;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // The i > 0 test must come first, as i - 1 would wrap round at the first byte.
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << " byte " << i;
    }
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name << " byte " << i;
    }
    ASSERT_NE(text[i], '\0') << name;
  }
}

TEST(ShippedPlacesTest, EveryCityCanBePicked) {
  std::string text = ShippedText("GA_MA.LL");
  ExpectCrLfSingleByteText("GA_MA.LL", text);
  auto content = people::ParseCitiesFile(text);
  EXPECT_FALSE(content.damaged);
  ASSERT_GE(content.records.Count(), 100);
  for (int k = 0; k < content.records.Count(); ++k) {
    size_t i = static_cast<size_t>(k);
    const std::string& lon = content.records.CityLongitudes[i];
    const std::string& lat = content.records.CityLatitudes[i];
    // A sixth character is allowed only after a leading '1', since a longitude of 100 degrees or
    // more needs a third degree digit.
    EXPECT_TRUE(lon.size() == 5 || (lon.size() == 6 && lon[0] == '1')) << lon;
    EXPECT_EQ(lat.size(), 5u) << lat;
    auto place = people::ReadCityPlace(content.records, k);
    ASSERT_TRUE(place) << content.records.CityNames[i];
    // East is the negative side, so the flag must be set exactly when the text holds an E.
    EXPECT_EQ(place->longitude.negativeSide, lon.find('E') != std::string::npos);
  }
  EXPECT_EQ(content.records.Find("Atlanta,GA"), 2);
}

TEST(ShippedPlacesTest, EveryZoneIsListedWhole) {
  std::string text = ShippedText("TZ.DAT");
  ExpectCrLfSingleByteText("TZ.DAT", text);
  auto content = people::ParseTimeZoneFile(text);
  EXPECT_FALSE(content.damaged);
  ASSERT_GE(content.zones.Count(), 24);
  // A picked line yields its zone name only up to the first dash, so a name with a dash could not
  // be picked.
  for (const std::string& name : content.zones.Names) EXPECT_EQ(name.find('-'), std::string::npos) << name;
  EXPECT_NE(content.zones.Find("Greenwich Mean"), -1);
}

TEST(ShippedPlacesTest, TheNamesFileHoldsADozenWholeRecords) {
  std::string text = ShippedText("NAMES.FIL");
  ExpectCrLfSingleByteText("NAMES.FIL", text);
  common::FieldReader reader(text);
  int records = 0;
  while (!reader.AtEnd()) {
    std::vector<std::string> fields;
    for (int i = 0; i < 8; ++i) fields.push_back(reader.Next().value_or("<missing>"));
    // A record cut short lacks its last field, so checking the eighth covers the other seven.
    ASSERT_NE(fields[7], "<missing>") << "record " << records;
    EXPECT_EQ(fields[1].size(), 11u) << fields[1];
    EXPECT_TRUE(fields[3] == "A" || fields[3] == "P") << fields[3];
    EXPECT_EQ(fields[2].find(','), std::string::npos);
    ++records;
  }
  EXPECT_EQ(records, 12);
}

}  // namespace
