/*
 * Checks the settings file in both directions: how its lines change a set of values, and which
 * lines a set of values is written as. The parsing tests start from Defaults(), since a line that
 * is refused has to leave the caller's value alone, and compare the whole set, so a line that
 * changes the wrong field fails too. Reading accepts the keys in any order, while writing has one
 * fixed order. The last test goes both ways through a real file.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "shell/SettingsFile.h"
#include "support/TestSupport.h"

namespace shell {

// Failures show the values as the file would hold them.
void PrintTo(const SettingsValues& values, std::ostream* out) {
  // GoogleTest finds PrintTo through the namespace of the argument's type, so it has to stay in
  // shell itself; inside the unnamed namespace below it would not be found and failures would lose
  // this output.
  for (const std::string& line : SettingsFileLines(values)) *out << "\n  " << line;
}

namespace {

constexpr const char* kNamesDefault = "/prog/NAMES.FIL";
constexpr const char* kCitiesDefault = "/prog/GA_MA.LL";

// The defaults as the caller sets them before reading.
SettingsValues Defaults() {
  // Only the paths are set here. The other fields keep the initial values of SettingsValues, such
  // as the StartScale of 287 and the DataTop of 660 that show up in the written lines.
  SettingsValues values;
  values.DataFile = kNamesDefault;
  values.GeoDataFile = kCitiesDefault;
  return values;
}

SettingsValues Parsed(const std::vector<std::string>& lines) {
  // ParseSettingsLines changes the values in place, so the result is the defaults with the
  // accepted lines laid over them.
  SettingsValues values = Defaults();
  ParseSettingsLines(lines, values);
  return values;
}

TEST(SettingsFile, AFileWithOnlyTheHeaderKeepsEveryDefault) {
  EXPECT_EQ(Parsed({kSettingsHeader}), Defaults());
  // No lines at all gives the same as the header alone, so an empty file is no error.
  EXPECT_EQ(Parsed({}), Defaults());
}

// One line of the file and its effect. A plain function pointer is enough because the lambdas in
// the table capture nothing.
struct LineCase {
  const char* line;
  void (*change)(SettingsValues&);  // what the line changes in the defaults
};

// For lines that must leave the defaults as they are, whether the key is unknown or the value is
// refused.
void Nothing(SettingsValues&) {}

TEST(SettingsFile, EachKeyTakesOrRefusesItsValue) {
  const LineCase cases[] = {
      {"FontSize=7.5", Nothing},
      {"FontSize= 7.75", [](SettingsValues& v) { v.FontSize = 7.75; }},
      {"FontSize= 12.5", [](SettingsValues& v) { v.FontSize = 12.5; }},
      {"FontSize=big", Nothing},
      {"FontBold=-1", [](SettingsValues& v) { v.FontBold = -1; }},
      {"FontItalic= 1", [](SettingsValues& v) { v.FontItalic = 1; }},
      {"KOUPLERATop=-120", [](SettingsValues& v) { v.MainTop = -120; }},
      {"KOUPLERALeft= 330.5", [](SettingsValues& v) { v.MainLeft = 330.5f; }},
      {"KOUPLERAHeight= 0", Nothing},
      {"KOUPLERAHeight=-5", Nothing},
      {"KOUPLERAHeight= 900", [](SettingsValues& v) { v.MainHeight = 900; }},
      {"KOUPLERAWidth= 0", Nothing},
      {"KOUPLERAWidth= 12000", [](SettingsValues& v) { v.MainWidth = 12000; }},
      {"DataTop=-300", Nothing},
      {"DataTop= 0", Nothing},
      {"DataTop= 1200", [](SettingsValues& v) { v.DataTop = 1200; }},
      {"DataLeft=-300", [](SettingsValues& v) { v.DataLeft = -300; }},
      {"DataHeight= 0", Nothing},
      {"DataHeight= 3000", [](SettingsValues& v) { v.DataHeight = 3000; }},
      {"DataWidth=-1", Nothing},
      // 16-bit values are rounded, halves to the even neighbour.
      {"DataWidth= 100.5", [](SettingsValues& v) { v.DataWidth = 100; }},
      {"DataWidth= 101.5", [](SettingsValues& v) { v.DataWidth = 102; }},
      {"DataLeft=-2.5", [](SettingsValues& v) { v.DataLeft = -2; }},
      {"DataLeft= 32767.4", [](SettingsValues& v) { v.DataLeft = 32767; }},
      {"DataLeft=-32768.5", [](SettingsValues& v) { v.DataLeft = -32768; }},
      {"DataFile=", Nothing},
      {"DataFile=/home/u/my=names.FIL", [](SettingsValues& v) { v.DataFile = "/home/u/my=names.FIL"; }},
      {"GeoDataFile=", Nothing},
      {"GeoDataFile=/home/u/EUROPE.LL", [](SettingsValues& v) { v.GeoDataFile = "/home/u/EUROPE.LL"; }},
      {"AtlasDir=", Nothing},
      {"AtlasDir=/opt/atlas", [](SettingsValues& v) { v.AtlasDir = "/opt/atlas"; }},
      {"StartScale=-40", [](SettingsValues& v) { v.StartScale = -40; }},
      {"TypeChart= 1", [](SettingsValues& v) { v.TypeChart = 1; }},
      // Keys are case-sensitive prefixes of the line.
      {"fontsize= 12", Nothing},
      {"DATATOP= 100", Nothing},
      {" FontSize= 12", Nothing},
      {"FontSizeX= 12", [](SettingsValues& v) { v.FontSize = 12; }},
      // Without "=" the whole line is the value: a number reads 0, a text is taken as it is.
      {"FontSize 12", Nothing},
      {"StartScale", [](SettingsValues& v) { v.StartScale = 0; }},
      {"DataFile", [](SettingsValues& v) { v.DataFile = "DataFile"; }},
      // A value that does not fit its type is not taken.
      {"DataLeft= 32767.5", Nothing},
      {"DataHeight= 40000", Nothing},
      {"StartScale=-32769", Nothing},
      {"KOUPLERAWidth= 1E+39", Nothing},
      {"KOUPLERATop=-1E+39", Nothing},
  };
  for (const LineCase& c : cases) {
    // The expected set is built by applying the change to fresh defaults, so each line is judged
    // alone and any effect on another field shows.
    SettingsValues expected = Defaults();
    c.change(expected);
    EXPECT_EQ(Parsed({kSettingsHeader, c.line}), expected) << c.line;
  }
}

TEST(SettingsFile, AnOverflowingValueLosesOnlyItsOwnLine) {
  // 40000 is above 32767, so DataHeight keeps its default while the four lines after it are still
  // read. One bad number must not cost the user the rest of the settings.
  SettingsValues values = Parsed({kSettingsHeader, "DataTop= 700", "DataHeight= 40000", "DataWidth= 5000",
                                  "DataFile=/home/u/OTHER.FIL", "StartScale= 300", "TypeChart= 1"});
  SettingsValues expected = Defaults();
  expected.DataTop = 700;
  expected.DataWidth = 5000;
  expected.DataFile = "/home/u/OTHER.FIL";
  expected.StartScale = 300;
  expected.TypeChart = 1;
  EXPECT_EQ(values, expected);
}

TEST(SettingsFile, KeysInAnotherOrderReadTheSameAndAreWrittenBackInOrder) {
  // Even the header stands in the middle here; reading goes by the key of each line and not by its
  // position.
  const std::vector<std::string> shuffled = {
      "TypeChart= 1", "DataFile=/n.FIL", "KOUPLERAWidth= 9000", "FontSize= 11",      "AtlasDir=/atlas",
      "DataLeft=-15", kSettingsHeader,   "StartScale= 250",     "GeoDataFile=/c.LL", "FontBold= 1",
  };
  SettingsValues values = Parsed(shuffled);
  SettingsValues expected = Defaults();
  expected.TypeChart = 1;
  expected.DataFile = "/n.FIL";
  expected.MainWidth = 9000;
  expected.FontSize = 11;
  expected.AtlasDir = "/atlas";
  expected.DataLeft = -15;
  expected.StartScale = 250;
  expected.GeoDataFile = "/c.LL";
  expected.FontBold = 1;
  EXPECT_EQ(values, expected);

  // Keys that were not in the input are written with their defaults, such as KOUPLERAHeight and
  // DataTop. The blank after "=" is the place of the sign: 250 has it, -15 uses it for the minus,
  // and texts such as paths have none.
  const std::vector<std::string> written = {
      kSettingsHeader,   "FontSize= 11",      "FontBold= 1",         "FontItalic= 0",
      "KOUPLERATop= 0",  "KOUPLERALeft= 0",   "KOUPLERAHeight= 675", "KOUPLERAWidth= 9000",
      "DataTop= 660",    "DataLeft=-15",      "DataHeight= 6540",    "DataWidth= 9600",
      "DataFile=/n.FIL", "GeoDataFile=/c.LL", "AtlasDir=/atlas",     "StartScale= 250",
      "TypeChart= 1",
  };
  EXPECT_EQ(SettingsFileLines(values), written);
}

TEST(SettingsFile, TheAtlasLineIsWrittenOnlyWhenTheFolderIsSet) {
  SettingsValues values = Defaults();
  std::vector<std::string> lines = SettingsFileLines(values);
  // Without an atlas folder the line is left out, not written empty, so StartScale moves up to
  // index 14; with the folder set it is back at 15.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[13], "GeoDataFile=/prog/GA_MA.LL");
  EXPECT_EQ(lines[14], "StartScale= 287");

  values.AtlasDir = "/opt/atlas";
  lines = SettingsFileLines(values);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[14], "AtlasDir=/opt/atlas");
  EXPECT_EQ(lines[15], "StartScale= 287");
}

TEST(SettingsFile, NumbersAreWrittenInTheSignedFormWithTheirPrecision) {
  SettingsValues values = Defaults();
  // One third shows where the digits end: FontSize is written with 15 of them, while the window
  // positions, which are floats, get 7.
  values.FontSize = 1.0 / 3;
  values.FontBold = -1;
  values.MainTop = 1.0f / 3;
  values.MainLeft = -300;
  values.DataLeft = -300;
  // Zero counts as not negative and gets the blank too.
  values.DataTop = 0;
  std::vector<std::string> lines = SettingsFileLines(values);
  EXPECT_EQ(lines[1], "FontSize= 0.333333333333333");
  EXPECT_EQ(lines[2], "FontBold=-1");
  EXPECT_EQ(lines[4], "KOUPLERATop= 0.3333333");
  EXPECT_EQ(lines[5], "KOUPLERALeft=-300");
  EXPECT_EQ(lines[8], "DataTop= 0");
  EXPECT_EQ(lines[9], "DataLeft=-300");
}

TEST(SettingsFile, AWrittenFileHasTheseBytesAndReadsBackTheSame) {
  testing_support::TempFolder folder;
  SettingsValues values = Defaults();
  // 12.25 and the 10230.5 below are exact in binary, so they survive the way through text and the
  // comparison at the end can ask for equality. A value such as one third would come back changed.
  values.FontSize = 12.25;
  values.FontItalic = 1;
  values.MainTop = 1500;
  values.MainLeft = -45;
  values.MainWidth = 10230.5f;
  values.DataTop = 2000;
  values.DataLeft = -300;
  // The blank inside the name checks that a path is taken whole, up to the end of its line.
  values.DataFile = "/home/u/Freunde NAMES.FIL";
  values.AtlasDir = "/opt/atlas";
  values.StartScale = 350;
  values.TypeChart = 1;

  std::filesystem::path file = folder.path() / "KoupLera_qe.ini";
  // Each line is ended with CR LF on any platform, the last one included, which is why the
  // comparison is made on the raw bytes.
  ASSERT_TRUE(common::WriteTextLines(file, SettingsFileLines(values)));
  EXPECT_EQ(testing_support::ReadFileBytes(file),
            "[KOUPLERA] - Do NOT change the order of these variables.\r\n"
            "FontSize= 12.25\r\n"
            "FontBold= 0\r\n"
            "FontItalic= 1\r\n"
            "KOUPLERATop= 1500\r\n"
            "KOUPLERALeft=-45\r\n"
            "KOUPLERAHeight= 675\r\n"
            "KOUPLERAWidth= 10230.5\r\n"
            "DataTop= 2000\r\n"
            "DataLeft=-300\r\n"
            "DataHeight= 6540\r\n"
            "DataWidth= 9600\r\n"
            "DataFile=/home/u/Freunde NAMES.FIL\r\n"
            "GeoDataFile=/prog/GA_MA.LL\r\n"
            "AtlasDir=/opt/atlas\r\n"
            "StartScale= 350\r\n"
            "TypeChart= 1\r\n");

  std::optional<std::vector<std::string>> lines = common::ReadTextLines(file);
  ASSERT_TRUE(lines.has_value());
  // Parsing starts from the defaults again, so each value that differs from them must have come
  // out of the file.
  EXPECT_EQ(Parsed(*lines), values);
}

}  // namespace
}  // namespace shell
