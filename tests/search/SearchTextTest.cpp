// The search's date texts, day heads, print decision and number-of-years answer.

#include <gtest/gtest.h>

#include <string>

#include "common/OptionSlots.h"
#include "common/OptionValues.h"
#include "search/SearchText.h"

namespace {

using search::YearsAnswer;

// The year text has three forms. From 1000 up it is four bare digits, from 1 to 999 it ends in AD,
// and from 0 down it ends in BC with the count 1 - year, so 0 gives 1BC and -10 gives 11BC.
// One-digit AD years and the BC years carry a trailing space, which is part of the expected text.
TEST(SearchDateText, YearsOfEveryRangeAndTheBcCount) {
  struct Case {
    int month, day, year;
    const char* text;
  };
  for (const Case& c : {Case{3, 5, 2024, "05 Mar 2024"}, Case{12, 31, 1000, "31 Dec 1000"},
                        Case{1, 1, 999, "01 Jan 999AD"}, Case{6, 15, 500, "15 Jun 500AD"}, Case{7, 4, 10, "04 Jul 10AD"},
                        Case{2, 9, 9, "09 Feb 9AD "}, Case{3, 5, 5, "05 Mar 5AD "}, Case{3, 5, 1, "05 Mar 1AD "},
                        Case{4, 20, 0, "20 Apr 1BC "}, Case{3, 5, -10, "05 Mar 11BC "}}) {
    // The table holds plain ints and the call narrows them to 16 bits, so a year added here must
    // fit that range.
    EXPECT_EQ(search::FormatDateText(static_cast<std::int16_t>(c.month), static_cast<std::int16_t>(c.day),
                                     static_cast<std::int16_t>(c.year)),
              c.text);
  }
}

TEST(SearchDateText, TheDayHeadsOfBothForms) {
  EXPECT_EQ(search::DayHead(3, 5, 2024, "12.50,3.25,40.63"), "  05 Mar 2024,12.50,3.25,40.63\r\n");
  // The declination stage reads the regional date text back and writes it "dd mmm yyyy".
  EXPECT_EQ(search::ParallelsDayHead("03/05/2024", common::DateOrder::MonthDayYear, 3, 5, 2024, "1,2,3"),
            "  05 Mar 2024,1,2,3\r\n");
  // The scanned day stays 5 March; only the text and the order it is written in change, and the
  // head must come out the same.
  EXPECT_EQ(search::ParallelsDayHead("05/03/2024", common::DateOrder::DayMonthYear, 3, 5, 2024, "1,2,3"),
            "  05 Mar 2024,1,2,3\r\n");
  // A text that names another day (a short year read into the wrong century) or no
  // day at all still gives a head that names the scanned day.
  EXPECT_EQ(search::ParallelsDayHead("03/05/24", common::DateOrder::MonthDayYear, 3, 5, 24, "x"),
            "  05 Mar 24AD,x\r\n");
  EXPECT_EQ(search::ParallelsDayHead("", common::DateOrder::MonthDayYear, 3, 5, 2024, "x"), "  05 Mar 2024,x\r\n");
}

TEST(SearchDateText, APairHeadIsTheComparisonsTextInBothForms) {
  search::PassHeadParts pair;
  // With pairRun set, the comparison's text already is the whole line, with its own line end, so
  // the date fields can stay unset.
  pair.pairRun = true;
  pair.comparisonText = "M Bob   W Ann     12.50   3.25   40.63\r\n";
  for (search::HeadForm form : {search::HeadForm::Common, search::HeadForm::Parallels}) {
    EXPECT_EQ(search::PassHead(pair, form), pair.comparisonText);
  }
  // Here pairRun keeps its default, so the head is built around the text: two spaces, the date, a
  // comma, the text and the line end.
  search::PassHeadParts day;
  day.month = 11;
  day.day = 2;
  day.year = 1999;
  day.workDateText = "02/11/1999";
  day.order = common::DateOrder::DayMonthYear;
  day.comparisonText = "1.00,2.00,2.00";
  EXPECT_EQ(search::PassHead(day, search::HeadForm::Common), "  02 Nov 1999,1.00,2.00,2.00\r\n");
  EXPECT_EQ(search::PassHead(day, search::HeadForm::Parallels), "  02 Nov 1999,1.00,2.00,2.00\r\n");
  day.year = 999;
  day.workDateText = "02/11/999";
  EXPECT_EQ(search::PassHead(day, search::HeadForm::Common), "  02 Nov 999AD,1.00,2.00,2.00\r\n");
}

// Sets the one option the print decision is tested with and leaves the others at their defaults.
common::OptionValues Slot33(float value) {
  common::OptionValues options;
  options.Set(Slot::SearchPrintExclusions, value);
  return options;
}

TEST(SearchPrintDecision, CountThresholdHarmonyAndTheExclusionSwitch) {
  struct Case {
    float slot33;
    const char* needed;
    bool cosmodynes;
    const char* harmony;
    int criteria, exclusions;
    float lastHarmony;
    bool printed;
  };
  // A pass prints by count when the criteria reach the number needed and, if cosmodynes is ticked,
  // the last harmony reaches the threshold. A matched exclusion with slot 33 nonzero skips both
  // tests: 0 criteria of 5 and a harmony of -99 still print. One criterion fails against "1.5",
  // which would pass if it were cut to 1. The float 9.9f lies just below the double 9.9, so the
  // last row passes only when both sides are single precision.
  const Case cases[] = {
      {0, "5", true, "10", 5, 0, 10.0f, true},    // a harmony equal to the threshold passes
      {0, "5", true, "10", 5, 0, 9.99f, false},
      {0, "5", false, "10", 5, 0, -50.0f, true},  // unticked: no threshold
      {0, "5", true, "10", 4, 0, 99.0f, false},
      {0, "1", false, "", 0, 0, 0.0f, false},     // no hit with one needed: dropped
      {0, "0", false, "", 0, 0, 0.0f, true},
      {0, "-1", true, "10", 0, 0, 10.5f, true},
      {0, "1.5", false, "", 1, 0, 0.0f, false},   // the number needed is read as typed
      {0, "", false, "", 0, 0, 0.0f, true},       // an empty box needs nothing
      {1, "5", true, "10", 0, 1, -99.0f, true},   // slot 33 prints a matched exclusion at once
      {-2, "5", true, "10", 0, 1, -99.0f, true},
      {0, "5", true, "10", 0, 1, -99.0f, false},
      {1, "5", true, "10", 0, 0, -99.0f, false},  // slot 33 needs an exclusion
      {0, "5", true, "9.9", 5, 0, 9.9f, true},    // the threshold in single precision
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot33 << " \"" << c.needed << "\" " << c.cosmodynes << " \"" << c.harmony
                                    << "\" " << c.criteria << "/" << c.exclusions << " " << c.lastHarmony);
    search::PrintSettings settings = search::MakePrintSettings(c.needed, c.cosmodynes, c.harmony, Slot33(c.slot33));
    EXPECT_EQ(search::PassIsPrinted(settings, static_cast<std::int16_t>(c.criteria),
                                    static_cast<std::int16_t>(c.exclusions), c.lastHarmony),
              c.printed);
  }
}

TEST(SearchYearsAnswer, EndsRefusesOrGivesTheLastDayIndex) {
  struct Case {
    const char* answer;
    YearsAnswer::Kind kind;
    int lastDayIndex;
  };
  // The day indexes fit years * 365.25, less one because they count from 0, with the fraction cut:
  // 0.5 gives 182.625, then 181.625, then 181. 89.71 gives 32765, while 89.72 makes over 32770
  // days and is refused. 0.003 is just over one day, so index 0; 0.002 is positive but less than a
  // day, so it is refused and does not end the search as zero does.
  const Case cases[] = {
      {"1", YearsAnswer::Kind::Days, 364},        {"0.5", YearsAnswer::Kind::Days, 181},
      {"2", YearsAnswer::Kind::Days, 729},        {"89.7", YearsAnswer::Kind::Days, 32761},
      {"89.71", YearsAnswer::Kind::Days, 32765},  {"0.003", YearsAnswer::Kind::Days, 0},
      {"", YearsAnswer::Kind::End, 0},            {"0", YearsAnswer::Kind::End, 0},
      {"-2", YearsAnswer::Kind::End, 0},          {"abc", YearsAnswer::Kind::End, 0},
      {"89.72", YearsAnswer::Kind::Refuse, 0},    {"1000", YearsAnswer::Kind::Refuse, 0},
      {"1e300", YearsAnswer::Kind::Refuse, 0},    {"0.002", YearsAnswer::Kind::Refuse, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    YearsAnswer answer = search::ReadYearsAnswer(c.answer);
    EXPECT_EQ(answer.kind, c.kind);
    // The index counts only for an accepted answer; the zeros in the other rows are placeholders.
    if (c.kind == YearsAnswer::Kind::Days) {
      EXPECT_EQ(answer.lastDayIndex, c.lastDayIndex);
    }
    // The refusal names the limit 32767 for answers that are too small as well as too large.
    if (c.kind == YearsAnswer::Kind::Refuse) {
      EXPECT_NE(answer.message.find("32767"), std::string::npos);
    }
  }
}

}  // namespace
