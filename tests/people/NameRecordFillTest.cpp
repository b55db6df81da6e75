// A person of the names file written into the input windows, with the windows'
// rules acting on every write.

#include <gtest/gtest.h>

#include "people/InputWindows.h"
#include "people/NameRecord.h"
#include "people/NameRecordFill.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;

// Loads records of the names list into the input windows and checks what the boxes hold
// afterwards. A test adds a record as eight text fields, gets its index, and passes that index to
// a loader, which reads the stored texts and writes the controls, where the windows' own rules act
// on the writes. The order of those writes therefore decides the result, above all for the hour
// and the zone. Later tests compare the boxes with the functions that read a record without a
// window, and the desktop's date order is part of the input throughout.
class NameRecordFillTest : public InputTest {
 protected:
  // The fields go in the order name, date, time, A.M. or P.M. letter, zone, longitude, latitude,
  // e-mail. The new record is the last, so its index is the count less one.
  int Add(const std::vector<std::string>& fields) {
    app->people.NameRecords.Add(fields);
    return app->people.NameRecords.Count() - 1;
  }
  people::NatalInputWindow& natal() { return app->inputD; }
};

TEST_F(NameRecordFillTest, TheFieldsLandInTheirBoxesThroughTheRules) {
  const struct {
    std::vector<std::string> record;
    // The digits before the period are the hour, and the hour rule still applies: 13 becomes 1 and
    // 0 becomes 12. For "13.30" with "A" the rule picks P.M. and the letter must win afterwards.
    const char* hour;
    // The part after the period is minutes in two digits, not a fraction of an hour: "5.07" gives
    // 7 and "10.5" gives 50.
    const char* minute;
    // "A" and "a" both mean A.M.; the other letters tried, "p" and "x", give P.M.
    bool am;
    const char* longDeg;
    const char* longMin;
    // A negative longitude is East. "-0.30" must give 0 degrees 30 minutes East, so the sign
    // cannot be taken from the whole degrees, which are zero. A longitude of 0 counts as West.
    bool east;
    const char* latDeg;
    const char* latMin;
    // Latitude follows the same pattern: "-33.52" is 33 degrees 52 South, and 0 counts as North.
    bool south;
  } cases[] = {
      {{"M Ann", "05 Mar 1960", "13.30", "A", "5", "74", "40.43", ""},
       "1",
       "30",
       true,
       "74",
       "0",
       false,
       "40",
       "43",
       false},
      {{"F Bea", "05 Mar 1960", "0.15", "a", "5", "-0.30", "-33.52", ""},
       "12",
       "15",
       true,
       "0",
       "30",
       true,
       "33",
       "52",
       true},
      {{"F Cy", "05 Mar 1960", "5.07", "p", "-5", "122.25", "0", ""},
       "5",
       "7",
       false,
       "122",
       "25",
       false,
       "0",
       "0",
       false},
      {{"M Di", "05 Mar 1960", "10.5", "x", "5", "0", "1", ""},
       "10",
       "50",
       false,
       "0",
       "0",
       false,
       "1",
       "0",
       false},
  };
  for (const auto& c : cases) {
    int k = Add(c.record);
    // The rows share one window, so a load that failed would leave the previous person in the
    // boxes and make the checks below meaningless.
    ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k)) << c.record[0];
    EXPECT_EQ(natal().txtName.Text(), c.record[0]);
    EXPECT_EQ(natal().txtMonth.Text(), "3");
    EXPECT_EQ(natal().txtDay.Text(), "5");
    EXPECT_EQ(natal().txtBirthHour.Text(), c.hour) << c.record[0];
    EXPECT_EQ(natal().txtBirthMinute.Text(), c.minute) << c.record[0];
    EXPECT_EQ(natal().optAM.Value(), c.am) << c.record[0];
    EXPECT_EQ(natal().txtLongDeg.Text(), c.longDeg) << c.record[0];
    EXPECT_EQ(natal().txtLongMin.Text(), c.longMin) << c.record[0];
    EXPECT_EQ(natal().optEast.Value(), c.east) << c.record[0];
    EXPECT_EQ(natal().txtLatDeg.Text(), c.latDeg) << c.record[0];
    EXPECT_EQ(natal().txtLatMin.Text(), c.latMin) << c.record[0];
    EXPECT_EQ(natal().optSouth.Value(), c.south) << c.record[0];
  }
}

TEST_F(NameRecordFillTest, TheZoneKeepsTheRecordsSignAndTheSecondChartCopyFollowsItsOwnChoice) {
  int k = Add({"M Ed", "05 Mar 1960", "9.00", "A", "-5", "74", "40", ""});
  // A natal load also fills chart 2, there writing the zone before the side. Starting from East,
  // the -5 is copied first and the change to West then turns it into 5.
  app->inputD1.optDiurnalEast.SetValue(true);  // the copy switches chart 2 to West
  ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k));
  EXPECT_EQ(natal().txtTZ.Text(), "-5") << "written after the West choice";
  EXPECT_EQ(app->inputD1.txtDiurnalTZ.Text(), "5") << "copied, then made West by the change to West";
  EXPECT_TRUE(app->inputD1.optDiurnalWest.Value());
  // The second load finds West already selected, so no change happens, the sign rule stays quiet
  // and the copied -5 stands.
  ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k));
  EXPECT_EQ(app->inputD1.txtDiurnalTZ.Text(), "-5") << "West already selected there";
}

TEST_F(NameRecordFillTest, YearFirstDesktopsRewriteTheStoredDateOnce) {
  EXPECT_EQ(people::YearFirstDate("05 Mar 1960"), "1960 Mar 05");
  // A one-digit day is padded to two, and a date that is already year first comes back as it was,
  // which makes a repeated rewrite harmless.
  EXPECT_EQ(people::YearFirstDate("5 Mar 1960"), "1960 Mar 05");
  EXPECT_EQ(people::YearFirstDate("1960 Mar 05"), "1960 Mar 05");
  app->shell.DateOrder = 2;
  int k = Add({"M Fo", "05 Mar 1960", "9", "A", "5", "74", "40", ""});
  ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k));
  // The load rewrites the date stored in the list, not just the boxes, so the next load starts
  // from the year-first text.
  EXPECT_EQ(app->people.NameRecords.NamesFileDates[static_cast<size_t>(k)], "1960 Mar 05");
  ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k));
  EXPECT_EQ(app->people.NameRecords.NamesFileDates[static_cast<size_t>(k)], "1960 Mar 05");
  EXPECT_EQ(natal().txtYear.Text(), "1960");
}

TEST_F(NameRecordFillTest, AnUnreadableDateOrAMissingRecordFails) {
  // The date has the right form but names a day that does not exist, which is enough to make the
  // loader return false. An index past the end or below zero does the same.
  int k = Add({"M Gu", "31 Feb 1960", "9", "A", "5", "74", "40", ""});
  EXPECT_FALSE(people::LoadNameRecordIntoNatalInput(*app, k));
  EXPECT_FALSE(people::LoadNameRecordIntoNatalInput(*app, 99));
  EXPECT_FALSE(people::LoadNameRecordIntoDiurnalInput(*app, -1));
  int good = Add({"F Hy", "01 Jan 2001", "11.45", "P", "-1", "-13.24", "52.31", "hy@example.org"});
  ASSERT_TRUE(people::LoadNameRecordIntoDiurnalInput(*app, good));
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2001");
  EXPECT_TRUE(app->inputD1.optDiurnalPM.Value());
  EXPECT_TRUE(app->inputD1.optDiurnalEast.Value());
  EXPECT_EQ(app->inputD1.txtDiurnalEmail.Text(), "hy@example.org");
}

TEST_F(NameRecordFillTest, WithoutAWindowARecordGivesWhatEitherLoaderLeavesInTheBoxes) {
  // The fifth record has an unreadable time and empty zone and place, yet it must still give a
  // result: a readable date is what the reading depends on.
  const std::vector<std::vector<std::string>> records = {
      {"M Ann", "05 Mar 1960", "13.30", "A", "5", "74", "40.43", "ann@example.org"},
      {"F Bo", "12 Jan 1970", "0.15", "A", "-5.5", "-77.13", "-33.52", ""},
      {"M Cy", "01 Jul 1999", "12.00", "P", "-3", "-0.30", "0", ""},
      {"F Di", "31 Dec 1901", "11.59", "x", "8", "118.15", "69.40", ""},
      {"M Ed", "15 Aug 2010", "nine", "", "", "", "", ""},
      {"F Fay", "5 Mar 1960", "23.07", "p", "10", "-151.12", "-33.51", ""},
  };
  // Both windows start from something else each time: the boxes end the same.
  for (int useNatalData : {1, 0}) {
    app->inputD1.chkNatOrNow.SetValue(useNatalData);
    for (int dateOrder : {0, 1, 2}) {
      app->shell.DateOrder = static_cast<std::int16_t>(dateOrder);
      for (const auto& record : records) {
        // The record is added afresh in each pass, since preparing it for date order 2 changes its
        // stored date.
        int k = Add(record);
        // The date has to be in the desktop's order before the record is read with that order.
        people::PrepareRecordDate(app->people.NameRecords, k, dateOrder);
        std::optional<common::BirthData> expected = people::BirthDataOfRecord(app->people.NameRecords, k, dateOrder);
        ASSERT_TRUE(expected.has_value()) << record[0];
        ASSERT_TRUE(people::LoadNameRecordIntoNatalInput(*app, k));
        common::BirthData natalBoxes = people::BirthDataOf(app->inputD.Birth());
        natalBoxes.Email = app->inputD.txtEmail.Text();
        EXPECT_EQ(natalBoxes, *expected) << record[0] << " natal, date order " << dateOrder;
        // The natal load just before has already written into this window, so the second loader
        // must overwrite what was copied there.
        ASSERT_TRUE(people::LoadNameRecordIntoDiurnalInput(*app, k));
        common::BirthData diurnalBoxes = people::BirthDataOf(app->inputD1.Birth());
        diurnalBoxes.Email = app->inputD1.txtDiurnalEmail.Text();
        EXPECT_EQ(diurnalBoxes, *expected) << record[0] << " second chart, date order " << dateOrder;
      }
    }
  }
}

TEST_F(NameRecordFillTest, TheBirthYearIsTheYearOfTheDateAsRead) {
  int k = Add({"M Ann", "05 Mar 1960", "9", "A", "5", "74", "40", ""});
  int bad = Add({"M Gu", "31 Xyz 19x", "9", "A", "5", "74", "40", ""});
  EXPECT_EQ(people::RecordBirthYear(app->people.NameRecords, k, 0), 1960);
  people::PrepareRecordDate(app->people.NameRecords, k, 2);
  EXPECT_EQ(app->people.NameRecords.NamesFileDates[static_cast<size_t>(k)], "1960 Mar 05");
  // The stored text now starts with the year, and reading it with the matching order finds the
  // same 1960.
  EXPECT_EQ(people::RecordBirthYear(app->people.NameRecords, k, 2), 1960);
  // An unreadable date and a missing record both give an empty optional, so no year number has to
  // stand for failure.
  EXPECT_FALSE(people::RecordBirthYear(app->people.NameRecords, bad, 0).has_value());
  EXPECT_FALSE(people::RecordBirthYear(app->people.NameRecords, 99, 0).has_value());
}

}  // namespace
