// The time-zone list: reading TZ.DAT, its list lines and the fill of either input window.

#include <gtest/gtest.h>

#include <fstream>

#include "people/InputWindows.h"
#include "people/TimeZoneList.h"
#include "support/InputFixture.h"
#include "ui/TextBox.h"

namespace {

using testing_support::InputTest;

// Checks the zone table first as plain text, through the parser and the list-line functions, and
// then through the window that lists it. The window tests share a fixture that writes a small
// TZ.DAT into the program folder before the test body runs; a test that needs another table must
// replace or remove the file before it calls ShowTimeZoneList. The target passed to that call
// decides which input window a picked row writes to. An expected message is announced before the
// step that raises it.
TEST(TimeZoneTableTest, ZonesAreReadUntilAnEmptyNameOrADamagedRecord) {
  // The longest name the parser accepts: 32 characters pass below, and one more N makes the record
  // damaged.
  const std::string name32(32, 'N');
  const struct {
    std::string text;
    std::vector<std::string> names;
    // Set for a name of 33 characters, an abbreviation of five or a record without its offset. An
    // empty name ends the table without damage. Either way the zones already read are kept and
    // those after the stop are dropped.
    bool damaged;
  } cases[] = {
      {"Eastern,EST,5\r\nIndia,IST,-5.5\r\n", {"Eastern", "India"}, false},
      {"Eastern,EST,5\r\n\r\nIndia,IST,-5.5\r\n", {"Eastern"}, false},
      {name32 + ",ABCD,1\r\n", {name32}, false},
      {"Eastern,EST,5\r\n" + name32 + "N,X,1\r\nIndia,IST,-5.5\r\n", {"Eastern"}, true},
      {"Eastern,ESTXY,5\r\nIndia,IST,-5.5\r\n", {}, true},
      {"Eastern,EST,5\r\nIndia,IST\r\n", {"Eastern"}, true},
  };
  for (const auto& c : cases) {
    auto content = people::ParseTimeZoneFile(c.text);
    EXPECT_EQ(content.zones.Names, c.names) << c.text;
    EXPECT_EQ(content.damaged, c.damaged) << c.text;
  }
}

TEST(TimeZoneTableTest, ListLinesLineUpTheirColumns) {
  // The name is padded to 32 columns (7 letters and 25 blanks here), and the 13 characters after
  // it bring the line to 45, with '=' in column 40 and the 5 in column 44.
  EXPECT_EQ(people::TimeZoneListLine("Eastern", "EST", "5"),
            "Eastern" + std::string(25, ' ') + " -  EST =   5");
  EXPECT_EQ(people::TimeZoneListLine("Eastern", "EST", "5").size(), 45u);
  std::vector<std::string> lines;
  // The offsets differ in sign and length: -10 fills columns 42 to 44, while 3.5 has its 3 in
  // column 44 and runs on to column 46.
  for (const char* offset : {"5", "-5", "10", "-10", "3.5", "-12"}) {
    lines.push_back(people::TimeZoneListLine("Zone", "Z", offset));
  }
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('='), 40u) << line;
    // The last digit of the integer part sits in column 44.
    EXPECT_TRUE(line[44] >= '0' && line[44] <= '9') << line;
  }
}

TEST(TimeZoneTableTest, TheNameOfAListLine) {
  EXPECT_EQ(people::ZoneNameOfListLine(people::TimeZoneListLine("Eastern", "EST", "5")), "Eastern");
  EXPECT_EQ(people::ZoneNameOfListLine(people::TimeZoneListLine("Lord Howe", "LHST", "-10.5")), "Lord Howe");
  // The name is cut at the first dash, which normally follows the padding and a blank. Here that
  // dash is inside the name, at index 6, so the cut leaves "Hawaii" and the dropped character is
  // its last i.
  EXPECT_EQ(people::ZoneNameOfListLine(people::TimeZoneListLine("Hawaii-Aleutian", "HST", "10")), "Hawai")
      << "the character before the dash is dropped whatever it is";
}

class TimeZoneListTest : public InputTest {
 protected:
  // The table covers zero, a fraction, both signs, a name with a dash and two rows named Gulf, of
  // which the tests expect the first, -4.
  TimeZoneListTest() {
    Write(
        "Eastern,EST,5\r\n"
        "Greenwich Mean,GMT,0\r\n"
        "Central European,CET,-1\r\n"
        "Newfoundland,NST,3.5\r\n"
        "Hawaii-Aleutian,HST,10\r\n"
        "Gulf,GST,-4\r\n"
        "Gulf,GST,7\r\n");
  }
  // Binary mode keeps each CR LF as given on every platform. The temporary stream closes at the
  // end of the statement, so the bytes are in the file before the list reads it.
  void Write(const std::string& bytes) { std::ofstream(folder.path() / "TZ.DAT", std::ios::binary) << bytes; }
  people::TimeZoneList& list() { return app->timeZone; }
  void Pick(const std::string& name) {
    for (int i = 0; i < list().lstTimeZones.ListCount(); ++i) {
      // The blank after the name keeps a short name from matching a longer one that starts with
      // it. The first match is clicked, so "Gulf" means the -4 row.
      if (list().lstTimeZones.List(i).starts_with(name + " ")) {
        list().lstTimeZones.UserClick(i);
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << name;
  }
};

TEST_F(TimeZoneListTest, TzHelpOfTheNatalWindowWritesTheZoneAndKeepsTheSide) {
  app->inputD.optEast.SetValue(true);
  // None of the picks below writes -3, so a pick that wrote nothing would show.
  app->inputD.txtTZ.SetText("-3");
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
  ASSERT_TRUE(list().IsShown());
  EXPECT_EQ(list().Caption(), "Time Zones");
  EXPECT_EQ(list().lstTimeZones.ListCount(), 7);
  EXPECT_TRUE(list().lstTimeZones.Redraw());
  ui::Rect other = app->inputD1.Geometry();
  // For the natal target the right edge of the list lines up with that of the second chart's
  // window.
  EXPECT_EQ(list().Geometry().left + list().Geometry().width, other.left + other.width);

  // East or West belongs to the longitude: a pick of either sign writes the zone as
  // the table holds it and leaves the side as it was.
  const struct {
    bool eastBefore;
    const char* zone;
    const char* written;
  } cases[] = {{false, "Central European", "-1"}, {false, "Gulf", "-4"},          {false, "Greenwich Mean", "0"},
               {false, "Eastern", "5"},           {true, "Eastern", "5"},         {true, "Newfoundland", "3.5"},
               {true, "Greenwich Mean", "0"},     {true, "Central European", "-1"}};
  for (const auto& c : cases) {
    (c.eastBefore ? app->inputD.optEast : app->inputD.optWest).SetValue(true);
    Pick(c.zone);
    EXPECT_EQ(app->inputD.optEast.Value(), c.eastBefore) << c.zone;
    EXPECT_EQ(app->inputD.optWest.Value(), !c.eastBefore) << c.zone;
    EXPECT_EQ(app->inputD.txtTZ.Text(), c.written) << c.zone;
  }
  EXPECT_TRUE(list().IsShown()) << "the list stays open for more";
  list().Command1.Press();
  EXPECT_FALSE(list().IsLoaded());
}

TEST_F(TimeZoneListTest, EscAndEnterCloseTheListAsQuitDoes) {
  for (int key : {ui::kKeyEscape, ui::kKeyEnter}) {
    people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
    ASSERT_TRUE(list().IsShown());
    // The key is sent with the focus in the list box, so closing must not depend on the button
    // having the focus.
    list().lstTimeZones.SetFocus();
    list().UserKey(key);
    EXPECT_FALSE(list().IsLoaded()) << key;
  }
}

TEST_F(TimeZoneListTest, TzHelpOfTheSecondChartWritesThatWindowsZoneAndKeepsItsSide) {
  // The natal values are kept to show at the end that picks for the second chart leave them alone.
  std::string natalZone = app->inputD.txtTZ.Text();
  bool natalEast = app->inputD.optEast.Value();
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetDiurnal);
  EXPECT_EQ(list().Geometry().left, app->inputD.Geometry().left);
  for (bool eastBefore : {false, true}) {
    (eastBefore ? app->inputD1.optDiurnalEast : app->inputD1.optDiurnalWest).SetValue(true);
    Pick("Central European");
    EXPECT_EQ(app->inputD1.optDiurnalEast.Value(), eastBefore);
    EXPECT_EQ(app->inputD1.txtDiurnalTZ.Text(), "-1");
    Pick("Eastern");
    EXPECT_EQ(app->inputD1.optDiurnalEast.Value(), eastBefore);
    EXPECT_EQ(app->inputD1.txtDiurnalTZ.Text(), "5");
  }
  EXPECT_EQ(app->inputD.txtTZ.Text(), natalZone);
  EXPECT_EQ(app->inputD.optEast.Value(), natalEast);
}

TEST_F(TimeZoneListTest, AnEastZonePickedOverAWestLongitudeIsRefusedOnOk) {
  // A place in the West (as the cities list leaves Madrid) given an East zone: the
  // chart is not cast on a moved place; OK refuses the zone instead.
  TypeNatal(testing_support::kNatalBirth);
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
  Pick("Gulf");
  ASSERT_TRUE(app->inputD.optWest.Value());
  // The zone is now negative, hence East, while the side is still West; this is the mismatch that
  // OK has to refuse.
  ASSERT_EQ(app->inputD.txtTZ.Text(), "-4");
  platform.ExpectMessage("Error in natal input data section. Please correct.");
  app->inputD.cmdOK.Press();
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_TRUE(app->inputD.optWest.Value());
}

TEST_F(TimeZoneListTest, ANameWithADashIsListedButCannotBePicked) {
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
  std::string zone = app->inputD.txtTZ.Text();
  bool west = app->inputD.optWest.Value();
  // The name cut from the row is "Hawai", which is not in the table, so the pick ends in this
  // message and writes nothing.
  platform.ExpectMessage("The file TZ.DAT is corrupt.");
  Pick("Hawaii-Aleutian");
  EXPECT_EQ(platform.messages.at(0).title, "Error!");
  EXPECT_EQ(app->inputD.txtTZ.Text(), zone);
  EXPECT_EQ(app->inputD.optWest.Value(), west);
}

TEST_F(TimeZoneListTest, ADamagedTableListsTheZonesBeforeTheDamage) {
  // A name of 33 characters is one over the limit. The sound Gulf record after it is lost too,
  // which leaves one row.
  Write("Eastern,EST,5\r\n" + std::string(33, 'L') + ",X,1\r\nGulf,GST,-4\r\n");
  platform.ExpectMessage("The file TZ.DAT is corrupt.");
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
  ASSERT_EQ(list().lstTimeZones.ListCount(), 1);
  EXPECT_TRUE(list().lstTimeZones.List(0).starts_with("Eastern "));
  EXPECT_TRUE(list().lstTimeZones.Redraw());
}

TEST_F(TimeZoneListTest, AMissingTableIsReported) {
  std::filesystem::remove(folder.path() / "TZ.DAT");
  platform.ExpectMessage("The file " + (folder.path() / "TZ.DAT").string() + " could not be read.");
  people::ShowTimeZoneList(*app, people::kTimeZoneTargetNatal);
  // A missing file does not keep the window from opening; it stands there with no rows.
  EXPECT_TRUE(list().IsShown());
  EXPECT_EQ(list().lstTimeZones.ListCount(), 0);
}

}  // namespace
