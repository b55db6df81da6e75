/*
 * Checks the text of the chart listings as exact strings, from single sign positions and
 * declinations through planet and data lines up to the two complete listings. Expected texts are
 * shared between these levels: a Sun line or cusp block checked on its own is looked for again at
 * its place inside a whole listing. The charts are filled by hand instead of calculated, and each
 * test that needs one builds its own, so a test that alters its chart cannot disturb another. Many
 * cases sit where rounding, a missing name or an unreadable date changes the text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/ChartListings.h"
#include "common/Tables.h"

namespace {

// Sets the eight fields that the data line prints; the rest of the input keeps its defaults.
// Latitude and longitude take the sign as given, so the caller must keep it in step with the
// direction word.
common::ChartInput ListingInput(const char* dateText, float zone, float time, const char* amPm, float latitude,
                             const char* northSouth, float longitude, const char* eastWest) {
  common::ChartInput input;
  input.DateText = dateText;
  input.TimeZone = zone;
  input.Time = time;
  input.AmPm = amPm;
  input.Latitude = latitude;
  input.NorthSouthWord = northSouth;
  input.Longitude = longitude;
  input.EastWestWord = eastWest;
  return input;
}

const common::ChartInput kNatalInput =
    ListingInput("03/15/1990", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST");
const char* const kNatalDataLine = "  15 Mar 1990    TZ = 5.0      3.30 P.M.   40.45 NORTH    73.59 WEST";
const common::ChartInput kDiurnal =
    ListingInput("01/02/2024", 0.0f, 9.05f, "A.M.", 51.30f, "NORTH", 0.08f, "WEST");
const char* const kDiurnalDataLine = "  02 Jan 2024    TZ = 0.0      9.05 A.M.   51.30 NORTH    0.08 WEST";

// Cusps in MC-first order, with minutes that round to 60 and must stay at 59.
common::ChartSet ListedChartWithCusps() {
  common::ChartSet chart;
  // Slot 1 is the 10th house and slot 4 the 1st, so 5.25 in slot 4 prints as "1ST house = 05 ARI
  // 15". The array counts from 0 and the chart slots from 1, hence the shift by one below.
  const double cusps[] = {270.5, 295.995, 329.995, 5.25,   35.1,  64.0,
                          90.5,  115.995, 149.995, 185.25, 215.1, 244.0};
  for (int slot = 1; slot <= 12; ++slot) chart.Cusps[static_cast<std::size_t>(slot)] = cusps[slot - 1];
  return chart;
}

// The second entry of the first line shows the hold at 59: 295.995 is 25.995 degrees into its
// sign, and 59.7 minutes would round to 60.
const std::vector<std::string> kCuspBlockBody = {
    "  10TH house = 00 CPR 30 11TH house = 25 CPR 59 12TH house = 29 AQU 59",
    "   1ST house = 05 ARI 15  2ND house = 05 TAU 06  3RD house = 04 GEM 00",
    "   4TH house = 00 CAN 30  5TH house = 25 CAN 59  6TH house = 29 LEO 59",
    "   7TH house = 05 LIB 15  8TH house = 05 SCO 06  9TH house = 04 SAG 00",
};

// A listed chart: the Sun, Mercury (retrograde, just short of 360 degrees) and Juno
// (retrograde, declination beyond 30 degrees) carry hand-checked values.
common::ChartSet ListedChart() {
  common::ChartSet chart = ListedChartWithCusps();
  chart.Longitudes[common::kSun] = 12.3456;
  chart.Declinations[common::kSun] = -0.2;
  chart.Longitudes[common::kMercury] = 359.99999;
  chart.Declinations[common::kMercury] = 23.99999;
  chart.Longitudes[common::kJuno] = 200.5;
  chart.Declinations[common::kJuno] = -37.5;
  // Flags are stored one character per body, starting at body 1, so the index is the body number
  // less one. Venus gets an "A" to show that a letter other than "R" is printed too.
  chart.RetrogradeFlags[common::kMercury - 1] = 'R';
  chart.RetrogradeFlags[common::kVenus - 1] = 'A';
  chart.RetrogradeFlags[common::kJuno - 1] = 'R';
  // House texts are ten characters per body, at offset (body - 1) * 10: the Sun at 0, Mercury at
  // 10, Juno, body 19, at 180. Each replacement must be exactly ten long, or the texts of the
  // later bodies would shift.
  chart.HousePlacementText.replace(0, 10, " 5TH HOUSE");
  chart.HousePlacementText.replace(10, 10, "12TH HOUSE");
  chart.HousePlacementText.replace(180, 10, " 7TH HOUSE");
  return chart;
}

// 0.3456 of a degree is 20.736 minutes, and 0.736 of a minute is 44.16 seconds, which gives 20m
// 44s. Without houses the bracketed field becomes blanks, so the declination keeps its column.
const char* const kSunWithHouse = "  12 ARI 20m 44s   SUN            ( 5TH HOUSE)    00 S 12";
const char* const kSunWithoutHouse = "  12 ARI 20m 44s   SUN                            00 S 12";

TEST(ChartListingsTest, ChartDataLineColumns) {
  struct Case {
    common::ChartInput input;
    int dateOrder;
    const char* expected;
  };
  // The first four inputs spell the same day in three orders and with a two-digit year, and must
  // give one identical line. Numbers are not padded to a width: a zone of -10.0 or a longitude of
  // 100.00 pushes the following text to the right.
  const Case cases[] = {
      {kNatalInput, 0, kNatalDataLine},
      {ListingInput("15/03/1990", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST"), 1, kNatalDataLine},
      {ListingInput("1990/03/15", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST"), 2, kNatalDataLine},
      {ListingInput("3/15/90", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST"), 0, kNatalDataLine},
      // South and East are stored negative and printed as magnitudes with their words.
      {ListingInput("12/25/2023", -10.0f, 12.05f, "A.M.", -33.52f, "SOUTH", -151.13f, "EAST"), 0,
       "  25 Dec 2023    TZ = -10.0      12.05 A.M.   33.52 SOUTH    151.13 EAST"},
      {ListingInput("05/03/1990", -5.5f, 0.5f, "A.M.", 0.0f, "NORTH", 0.0f, "WEST"), 0,
       "  03 May 1990    TZ = -5.5      0.50 A.M.   0.00 NORTH    0.00 WEST"},
      {ListingInput("05/03/1990", 0.0f, 10.0f, "P.M.", 9.5f, "NORTH", 100.0f, "WEST"), 1,
       "  05 Mar 1990    TZ = 0.0      10.00 P.M.   9.50 NORTH    100.00 WEST"},
      // A text that is no date is printed as it stands.
      {ListingInput("31/31/1990", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST"), 0,
       "  31/31/1990    TZ = 5.0      3.30 P.M.   40.45 NORTH    73.59 WEST"},
      {ListingInput("", 5.0f, 3.30f, "P.M.", 40.45f, "NORTH", 73.59f, "WEST"), 0,
       "      TZ = 5.0      3.30 P.M.   40.45 NORTH    73.59 WEST"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chart::ChartDataLine(c.input, c.dateOrder), c.expected)
        << "date \"" << c.input.DateText << "\" order " << c.dateOrder;
  }
}

TEST(ChartListingsTest, ChartDateReadsTheTextInTheDateOrder) {
  struct Case {
    const char* text;
    int dateOrder;
    const char* expected;
  };
  // The same text gives two different days: "05/03/1990" is 3 May in order 0 and 5 March in order
  // 1.
  const Case cases[] = {
      {"05/03/1990", 0, "03 May 1990"},  {"05/03/1990", 1, "05 Mar 1990"}, {"1990/03/05", 2, "05 Mar 1990"},
      {"05/03/1990", 7, "03 May 1990"},  // an unknown order reads month/day/year
      {"13/05/1990", 0, "13/05/1990"},   // no 13th month: printed as it stands
      {"Easter 1990", 1, "Easter 1990"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chart::FormatChartDate(c.text, c.dateOrder), c.expected) << c.text << " order " << c.dateOrder;
  }
}

TEST(ChartListingsTest, HeadingBlocks) {
  EXPECT_EQ(chart::NatalHeaderLines("Jane Doe", kNatalInput, 0),
            (std::vector<std::string>{"", "  Jane Doe", kNatalDataLine}));
  // A transit heading adds just the date of the second input, while the second-person heading
  // below repeats the full name and data line for it.
  EXPECT_EQ(chart::TransitHeadingLines("Jane Doe", kNatalInput, kDiurnal, 0),
            (std::vector<std::string>{"", "  Jane Doe", kNatalDataLine, "  Diurnal date = 02 Jan 2024"}));
  EXPECT_EQ(chart::SecondPersonHeadingLines("Jane Doe", kNatalInput, "John Roe", kDiurnal, 0),
            (std::vector<std::string>{"", "  Jane Doe", kNatalDataLine, "", "  John Roe", kDiurnalDataLine}));
  // An empty name still leaves the two-character indent, so the heading keeps its number of lines.
  EXPECT_EQ(chart::NameLine(""), "  ");
}

TEST(ChartListingsTest, DiurnalDateLineInEveryDateOrder) {
  common::ChartInput diurnal = kDiurnal;
  const std::pair<const char*, int> texts[] = {{"01/02/2024", 0}, {"02/01/2024", 1}, {"2024/01/02", 2}};
  for (const auto& [text, order] : texts) {
    diurnal.DateText = text;
    EXPECT_EQ(chart::DiurnalDateLine(diurnal, order), "  Diurnal date = 02 Jan 2024") << text;
  }
  // Order 2 takes the first number as the year, which leaves 2024 as the day, so the text cannot
  // be read as a date.
  diurnal.DateText = "02/01/2024";
  EXPECT_EQ(chart::DiurnalDateLine(diurnal, 2), "  Diurnal date = 02/01/2024");  // unreadable in that order
}

TEST(ChartListingsTest, TheCuspHeadingNamesTheSystemAndNoneForAnUnknownCode) {
  const common::ChartSet chart = ListedChartWithCusps();
  // Every code of the Houses menu has a name of its own, and the heading carries it.
  std::set<std::string> names;
  for (const char* code : {"P", "R", "K", "C", "O", "EA", "EM", "M", "I", "Q"}) {
    const std::string name(chart::HouseSystemName(code));
    EXPECT_FALSE(name.empty()) << code;
    // insert reports false for a name already in the set, which catches two codes that share one
    // name.
    EXPECT_TRUE(names.insert(name).second) << code << " shares its name " << name;
    // at(1) is the line after the leading blank one; it throws on a block that is too short, where
    // plain indexing would be undefined.
    EXPECT_EQ(chart::HouseCuspLines(chart, code).at(1), "  HOUSE CUSPS - " + name);
  }
  // A code the menu does not have (a lower-case letter, a prefix, a longer text) names
  // no system, and the heading stays without a name.
  for (const char* code : {"", "p", "E", "X", "EAX"}) {
    EXPECT_EQ(chart::HouseSystemName(code), "") << '"' << code << '"';
    EXPECT_EQ(chart::HouseCuspLines(chart, code).at(1), "  HOUSE CUSPS - ") << '"' << code << '"';
  }
}

TEST(ChartListingsTest, HouseCuspBlockIsFourLinesOfThree) {
  std::vector<std::string> expected = {"", "  HOUSE CUSPS - Koch"};
  expected.insert(expected.end(), kCuspBlockBody.begin(), kCuspBlockBody.end());
  EXPECT_EQ(chart::HouseCuspLines(ListedChartWithCusps(), "K"), expected);
}

TEST(ChartListingsTest, SignPositions) {
  // Minutes are rounded to the nearest but never carried: 123.4 is 3.4 degrees past 120, so 03 LEO
  // 24, while 59.7 minutes stay at 59.
  const std::pair<double, const char*> rounded[] = {
      {0.0, "00 ARI 00"},
      {45.5, "15 TAU 30"},
      {29.0 + 59.7 / 60, "29 ARI 59"},  // not 30 or the next sign
      {359.99, "29 PIS 59"},
      {123.4, "03 LEO 24"},
      {30.0, "00 TAU 00"},
      {10.125, "10 ARI 08"},  // 7.5 minutes round up
  };
  for (const auto& [longitude, text] : rounded)
    EXPECT_EQ(chart::FormatSignPosition(longitude), text) << longitude;

  // The form with seconds cuts off instead: 29.999 leaves 59.94 minutes and then 56.4 seconds,
  // printed as 56s.
  const std::pair<double, const char*> truncated[] = {
      {12.3456, "12 ARI 20m 44s"}, {359.99999, "29 PIS 59m 59s"}, {0.0, "00 ARI 00m 00s"},
      {29.999, "29 ARI 59m 56s"},  {200.5, "20 LIB 30m 00s"},
  };
  for (const auto& [longitude, text] : truncated) {
    EXPECT_EQ(chart::FormatSignPositionSeconds(longitude), text) << longitude;
  }
}

TEST(ChartListingsTest, Declinations) {
  // The letter follows the sign of the value even when the printed figures are all zero, so
  // -0.00001 is "00 S 00" and 0.0 is "00 N 00". Minutes round: 0.44 of a degree is 26.4, printed
  // as 26.
  const std::pair<double, const char*> cases[] = {
      {-0.2, "00 S 12"},     {0.2, "00 N 12"},      {0.0, "00 N 00"},
      {-0.00001, "00 S 00"}, {-23.44, "23 S 26"},   {23.51, "23 N 31"},
      {9.99, "09 N 59"},     {23.99999, "23 N 59"},  // 60 minutes are held at 59, the degree is not carried
      {31.0, "31 N 00"},                             // whole degrees of the declination, not within a sign
      {-37.5, "37 S 30"},
  };
  for (const auto& [declination, text] : cases) {
    EXPECT_EQ(chart::FormatDeclination(declination), text) << declination;
  }
}

TEST(ChartListingsTest, HouseColumnShownForNatalAndSecondPersonOnly) {
  // With a first argument of 0 the second one makes no difference; with 3 it decides, and with 6
  // even true shows no houses.
  EXPECT_TRUE(chart::ListingShowsHouses(0, false));
  EXPECT_TRUE(chart::ListingShowsHouses(0, true));
  EXPECT_FALSE(chart::ListingShowsHouses(3, false));
  EXPECT_TRUE(chart::ListingShowsHouses(3, true));
  EXPECT_FALSE(chart::ListingShowsHouses(6, true));
}

TEST(ChartListingsTest, PlanetLinesColumnExact) {
  const common::ChartSet chart = ListedChart();
  struct Case {
    int body;
    bool houses;
    const char* expected;
  };
  // The Ascendant was given no values in ListedChart, so its row shows the house text that a new
  // ChartSet starts with.
  const Case cases[] = {
      {common::kSun, true, kSunWithHouse},
      {common::kSun, false, kSunWithoutHouse},
      {common::kMercury, true, "  29 PIS 59m 59s   MERCURY   R    (12TH HOUSE)    23 N 59"},
      {common::kJuno, true, "  20 LIB 30m 00s   JUNO      R    ( 7TH HOUSE)    37 S 30"},
      {common::kJuno, false, "  20 LIB 30m 00s   JUNO      R                    37 S 30"},
      {common::kVenus, false, "  00 ARI 00m 00s   VENUS     A                    00 N 00"},
      {common::kAscendant, true, "  00 ARI 00m 00s   ASC            (---- -----)    00 N 00"},
  };
  for (const Case& c : cases) {
    const std::string line = chart::PlanetListingLine(chart, c.body, c.houses);
    EXPECT_EQ(line, c.expected) << "body " << c.body;
    EXPECT_EQ(line.size(), 57u) << "body " << c.body;
    // The declination takes the last seven of the 57 characters, so FormatPlanetLine must equal
    // the first 50, including the four blanks before it.
    EXPECT_EQ(chart::FormatPlanetLine(chart, c.body, c.houses), line.substr(0, 50)) << "body " << c.body;
  }
}

TEST(ChartListingsTest, PlanetLinesToleratePerBodyTextsThatAreTooShort) {
  common::ChartSet chart = ListedChart();
  chart.RetrogradeFlags.clear();
  // Five characters cover half of the Sun's text, which is filled up with blanks to ten. Mercury's
  // text would start at offset 10, past the end, so its field is all blank; its "R" is gone with
  // the cleared flags.
  chart.HousePlacementText.resize(5);
  EXPECT_EQ(chart::PlanetListingLine(chart, common::kSun, true),
            "  12 ARI 20m 44s   SUN            ( 5TH      )    00 S 12");
  EXPECT_EQ(chart::PlanetListingLine(chart, common::kMercury, true),
            "  29 PIS 59m 59s   MERCURY        (          )    23 N 59");
}

TEST(ChartListingsTest, ListingOrderSkipsTheSouthNodeAndEndsWithSlot20) {
  const std::vector<std::string> lines = chart::PlanetListingLines(ListedChart(), true);
  // One blank line, 19 bodies and the footer. The count must hold before the loop indexes the
  // lines, hence ASSERT.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines.front(), "");
  const char* names[] = {"SUN",    "MOON",    "MERCURY",   "VENUS",   "MARS",   "JUPITER", "SATURN",
                         "URANUS", "NEPTUNE", "PLUTO",     "N. NODE", "CHIRON", "ASC",     "MC",
                         "P OF F", "VERTEX",  "BM_LILITH", "JUNO",    "UNUSED"};
  for (std::size_t i = 0; i < 19; ++i) {
    // Names fill a ten-character field from column 19, so the expected name is padded before the
    // comparison.
    std::string field = names[i];
    field.resize(10, ' ');
    EXPECT_EQ(lines[i + 1].substr(19, 10), field) << "line " << i + 1;
    EXPECT_EQ(lines[i + 1].size(), 57u) << "line " << i + 1;
  }
  EXPECT_EQ(lines.back(), std::string(51, ' ') + "Decl.");
  EXPECT_EQ(lines.back().find("Decl."), 51u);  // under the declination column
}

TEST(ChartListingsTest, NatalDataListing) {
  const common::ChartSet chart = ListedChart();
  const std::vector<std::string> lines = chart::NatalDataLines(chart, "P");
  // Six lines of cusp block, 21 of planet block and a closing blank line. The planet block
  // therefore starts at index 6 and its footer is at 26.
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  HOUSE CUSPS - Placidus");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6), kCuspBlockBody);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], kSunWithHouse);
  EXPECT_EQ(lines[26], chart::DeclinationFooterLine());
  EXPECT_EQ(lines[27], "");
}

TEST(ChartListingsTest, DiurnalListingForTransitsAndForASecondPerson) {
  const common::ChartSet chart = ListedChart();
  struct Case {
    bool secondPerson;
    const char* title;
    const char* sunLine;
  };
  const Case cases[] = {
      {false, "  TRANSIT POSITIONS", kSunWithoutHouse},
      {true, "  John Roe's NATAL POSITIONS", kSunWithHouse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<std::string> lines =
        chart::DiurnalPositionsLines(chart, kDiurnal, c.secondPerson, "John Roe", "EM", 0);
    // Three heading lines, six of cusps and 21 of planets; unlike the natal listing this one has
    // no closing blank line.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], c.title);
    EXPECT_EQ(lines[2], kDiurnalDataLine);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "  HOUSE CUSPS - Equal - MC");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 9), kCuspBlockBody);
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], c.sunLine);
    EXPECT_EQ(lines[29], chart::DeclinationFooterLine());
    // Indexes 10 to 28 are the 19 body rows. An opening bracket occurs there just as part of the
    // house column, so its presence must match the second-person flag.
    for (std::size_t i = 10; i < 29; ++i) {
      EXPECT_EQ(lines[i].find('(') != std::string::npos, c.secondPerson) << "line " << i;
    }
  }
  // An empty name is not replaced by another word; the possessive ending stays behind the indent.
  EXPECT_EQ(chart::DiurnalPositionsTitleLine(true, ""), "  's NATAL POSITIONS");
}

}  // namespace
