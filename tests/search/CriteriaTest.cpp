// The search's exclusion and criteria rows: each stage's windows at and just past
// their bounds, in the precision each stage compares in, the phrases they write,
// the single head of a day or pair and the order of the stages.

#include <gtest/gtest.h>

#include <iomanip>
#include <string>
#include <vector>

#include "chart/CompositeChart.h"
#include "common/ChartTypes.h"
#include "search/Criteria.h"

namespace {

using search::CheckedBoxes;
using search::HeadForm;
using search::PassState;
using search::Stage;

// The two heads share only their first two spaces and then differ, so a test can tell from the
// start of the output which form a stage asked for.
constexpr const char* kCommonHead = "  HEAD,numbers\r\n";
constexpr const char* kParallelsHead = "  PARALLELS HEAD,numbers\r\n";

// One day or pair: every body at 0 unless a test places it, no box ticked.
struct Day {
  // In these arrays chart 1 is the natal side, "Your" in the phrases, and chart 2 the other side,
  // "other's". The tests index them by body number from 1, so slot 0 stays out of use. With all
  // bodies at 0, a pair counts as conjunct and parallel until it is moved, so a test must also
  // place the reverse pair of each box it ticks.
  search::BodyValues natalLon{};
  search::BodyValues natalDec{};
  search::BodyValues otherLon{};
  search::BodyValues otherDec{};
  search::SearchComposite composite;
  common::OptionValues options;
  CheckedBoxes boxes;
  bool pairRun = false;
  std::string natalName;
  std::string secondName;
  // Mutable because the const Head() hands out a callback that records each request here. The list
  // grows over successive runs of one Day, so a test that checks it after a second run clears it
  // first.
  mutable std::vector<HeadForm> headsAsked;

  // The fields are filled by position. The four body arrays have one type, so exchanging two of
  // them would still compile and would quietly swap the charts or mix longitudes with
  // declinations.
  search::StageInput Input() const {
    return {natalLon, natalDec, otherLon, otherDec, composite, options, boxes, pairRun, natalName, secondName};
  }
  // The callback captures this, so it must not be used after its Day is gone. It notes the form
  // asked for before it returns the text, which lets a test check both which head was made and how
  // often.
  search::HeadSource Head() const {
    return [this](HeadForm form) {
      headsAsked.push_back(form);
      return std::string(form == HeadForm::Common ? kCommonHead : kParallelsHead);
    };
  }
  // Runs one stage on a fresh PassState, so no earlier stage can have written the head. The
  // placeholder in OutputLine stands for text present before the criteria: still there afterwards
  // means that nothing was written.
  PassState Run(Stage stage) const {
    PassState pass;
    pass.OutputLine = "left by the comparison";
    search::RunStage(stage, Input(), Head(), pass);
    return pass;
  }
  // Takes the same placeholder as Run, but goes through the stages in their real order with one
  // shared state, so the head and the counts carry over from stage to stage.
  PassState RunAll() const { return search::RunCriteriaStages(Input(), Head(), "left by the comparison"); }
  void Option(int slot, float value) { options.Set(slot, value); }
};

// Ends each line with CR LF, the last one too. An empty string in the list therefore gives a bare
// CR LF, which is how the tests write the blank line between exclusions and criteria.
std::string JoinedLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// What one stage wrote after its head, or "" when it wrote nothing.
std::string Phrases(const PassState& pass) {
  // While the head flag is 0 the text is still the placeholder, and cutting a head's length off it
  // would return a meaningless tail.
  if (pass.SearchDayHeadWritten == 0) return "";
  // rfind with position 0 can match only at the start, so this is a prefix test. Text that does
  // not begin with the parallels head is taken to begin with the common one without a check; tests
  // that care about the head compare the whole OutputLine.
  const std::string head = pass.OutputLine.rfind(kParallelsHead, 0) == 0 ? kParallelsHead : kCommonHead;
  return pass.OutputLine.substr(head.size());
}

// ---- Exclusions -------------------------------------------------------------------------

TEST(ExclusionCriteria, ContraParallelMeetsOnOppositeSignsWithinOnePointTwo) {
  // The signs must differ and the sizes must be close: 10 and -11 differ by 1 in size and meet, 10
  // and -11.5 differ by 1.5 and do not, and 10 with 10.5 fails on the sign alone. Zero counts as
  // opposite to a negative value, so 0 with -0.5 meets, but 0 with 0 does not.
  struct Case {
    double saturn, sun;
    bool meets;
  };
  for (const Case& c : {Case{10.0, -11.0, true}, Case{10.0, -11.5, false}, Case{10.0, 10.5, false},
                        Case{0.0, -0.5, true}, Case{0.0, 0.0, false}, Case{-5.0, 6.0, true}, Case{-5.0, 6.25, false}}) {
    SCOPED_TRACE(testing::Message() << c.saturn << " / " << c.sun);
    Day day;
    day.boxes = CheckedBoxes::Only({47});
    day.natalDec[common::kSaturn] = c.saturn;
    day.otherDec[common::kSun] = c.sun;
    // Longitudes far from any aspect, so only the declination block can meet.
    day.natalLon[common::kSaturn] = 0;
    day.otherLon[common::kSun] = 40;
    PassState pass = day.Run(Stage::Exclusions);
    EXPECT_EQ(pass.SearchExclusionCount, c.meets ? 1 : 0);
    EXPECT_EQ(pass.SearchCriteriaCount, 0);
    EXPECT_EQ(Phrases(pass), c.meets ? JoinedLines({"     Your Saturn contra-parallel other's Sun."}) : "");
  }
}

// Separations are taken the short way round the circle. 350 and 173 are 177 apart, which is
// exactly the lower bound of the opposition and still a hit; 0 and 270 are 90 apart, a square. The
// bounds themselves belong to the windows: 93 and 147 hit, 93.01 and 146.99 do not.
TEST(ExclusionCriteria, SquareQuincunxAndOppositionWindowsOfThreeDegrees) {
  struct Case {
    int box;
    double a, b;
    const char* phrase;  // "" for none
  };
  const Case cases[] = {
      {47, 10, 97, "     Your Saturn square other's Sun."},
      {47, 10, 103.5, ""},
      {47, 350, 173, "     Your Saturn opposite other's Sun."},
      {47, 5, 352, ""},
      {47, 0, 2, ""},  // no conjunction is an exclusion
      {47, 0, 150, "     Your Saturn quincunx other's Sun."},
      {47, 0, 147, "     Your Saturn quincunx other's Sun."},
      {47, 0, 146.99, ""},
      {47, 0, 93, "     Your Saturn square other's Sun."},
      {47, 0, 93.01, ""},
      {33, 0, 150, ""},  // the Pluto blocks find no quincunx
      {33, 0, 180, "     Your Pluto opposite other's Sun."},
      {33, 0, 270, "     Your Pluto square other's Sun."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Check" << c.box << " " << c.a << " / " << c.b);
    Day day;
    day.boxes = CheckedBoxes::Only({c.box});
    // Check33 is the only case box here that pairs Pluto with the Sun; the Check47 cases place
    // Saturn instead.
    const int first = c.box == 33 ? common::kPluto : common::kSaturn;
    day.natalLon[static_cast<std::size_t>(first)] = c.a;
    day.otherLon[common::kSun] = c.b;
    // Chart 2's Saturn and Pluto far from chart 1's Sun for the reverse blocks.
    day.otherLon[common::kSaturn] = 40;
    day.otherLon[common::kPluto] = 40;
    // Only the forward pair needs a declination here. The reverse pair stays at 0 and 0, which is
    // no contra-parallel either, so each case can yield at most the longitude phrase it names.
    day.natalDec[static_cast<std::size_t>(first)] = 5;
    day.otherDec[common::kSun] = 5;  // same signs: no contra-parallel
    PassState pass = day.Run(Stage::Exclusions);
    EXPECT_EQ(Phrases(pass), *c.phrase ? JoinedLines({c.phrase}) : "");
    EXPECT_EQ(pass.SearchExclusionCount, *c.phrase ? 1 : 0);
  }
}

// Each block gets its own hit: declinations 10 and -10.5, longitudes 0 and 90, then with the
// bodies exchanged declinations 20 and -20 and longitudes 200 and 20, which are 180 apart. One
// ticked box thus adds four to the exclusion count, because matched rows are counted and not
// boxes.
TEST(ExclusionCriteria, OneBoxMeetsInAllFourBlocksInTableOrderUnderOneHead) {
  Day day;
  day.boxes = CheckedBoxes::Only({47});
  day.natalDec[common::kSaturn] = 10;
  day.otherDec[common::kSun] = -10.5;
  day.natalLon[common::kSaturn] = 0;
  day.otherLon[common::kSun] = 90;
  day.natalDec[common::kSun] = 20;
  day.otherDec[common::kSaturn] = -20;
  day.natalLon[common::kSun] = 200;
  day.otherLon[common::kSaturn] = 20;
  PassState pass = day.Run(Stage::Exclusions);
  EXPECT_EQ(pass.SearchExclusionCount, 4);
  EXPECT_EQ(pass.OutputLine, kCommonHead + JoinedLines({"     Your Saturn contra-parallel other's Sun.",
                                                  "     Your Saturn square other's Sun.",
                                                  "     Your Sun contra-parallel other's Saturn.",
                                                  "     Your Sun opposite other's Saturn."}));
  // Four hits but one request: the first hit fetches the head and the later ones only append their
  // lines.
  EXPECT_EQ(day.headsAsked, std::vector<HeadForm>{HeadForm::Common});
}

// The natal row compares chart 2's Saturn at 100 with chart 2's own Venus at 10, so chart 1 plays
// no part and the phrase says "Their" twice. The other hit spans the charts, 10 against 190. The
// declinations set to 3 share one sign, which keeps contra-parallel lines out of the expected
// text.
TEST(ExclusionCriteria, NatalBlocksTestChartTwoAgainstItselfAndCarryTheClashNotes) {
  Day day;
  day.boxes = CheckedBoxes::Only({63, 46});
  day.otherLon[common::kSaturn] = 100;
  day.otherLon[common::kVenus] = 10;  // chart 2 Saturn square its own Venus
  day.otherDec[common::kSaturn] = 3;
  day.otherDec[common::kVenus] = 3;
  day.natalLon[common::kSaturn] = 10;
  day.otherLon[common::kJupiter] = 190;  // chart 1 Saturn opposite chart 2 Jupiter
  // Against chart 2's Saturn at 100 this is 55 apart, outside each exclusion window, so the
  // exchanged Saturn-Jupiter pair adds no line.
  day.natalLon[common::kJupiter] = 45;
  day.otherDec[common::kJupiter] = 3;
  day.natalDec[common::kSaturn] = 3;
  PassState pass = day.Run(Stage::Exclusions);
  EXPECT_EQ(Phrases(pass), JoinedLines({"     Your Saturn opposite other's Jupiter (nuclear clash).",
                                  "     Their Saturn square their Venus."}));
}

TEST(ExclusionCriteria, UntickedBoxesTestNothing) {
  Day day;  // every body at 0 and at declination 0: no block could meet anyway but
  day.otherLon[common::kSun] = 90;  // this square, which no ticked box asks for
  PassState pass = day.Run(Stage::Exclusions);
  EXPECT_EQ(pass.SearchExclusionCount, 0);
  EXPECT_EQ(pass.SearchDayHeadWritten, 0);
  // Without a hit the text handed in is neither cleared nor given a head.
  EXPECT_EQ(pass.OutputLine, "left by the comparison");
}

// The same day runs three times. With slot 34 unset, the matched exclusion stops the pass before
// the criteria; with it at 1, both kinds are written with an empty line between them; once the
// exclusion is moved away, the criteria follow the head directly.
TEST(ExclusionCriteria, SlotThirtyFourDecidesWhetherTheCriteriaStillRun) {
  Day day;
  day.boxes = CheckedBoxes::Only({47, 10});
  day.natalLon[common::kSaturn] = 0;
  day.otherLon[common::kSun] = 90;  // exclusion: square
  day.natalLon[common::kSun] = 200;
  day.otherLon[common::kVenus] = 200;  // criterion: Sun conjunct Venus
  // Chart 1's Sun at 200 is 60 from here. A sextile is not an exclusion, so the reverse Saturn-Sun
  // pair stays silent and the expected count remains 1.
  day.otherLon[common::kSaturn] = 140;
  day.natalDec[common::kSaturn] = 1;
  day.otherDec[common::kSun] = 1;
  day.Option(57, 8);

  PassState skipped = day.RunAll();
  EXPECT_EQ(skipped.SearchExclusionCount, 1);
  EXPECT_EQ(skipped.SearchCriteriaCount, 0);
  EXPECT_EQ(skipped.OutputLine, kCommonHead + JoinedLines({"     Your Saturn square other's Sun."}));

  day.Option(34, 1);
  PassState both = day.RunAll();
  EXPECT_EQ(both.SearchExclusionCount, 1);
  EXPECT_EQ(both.SearchCriteriaCount, 1);
  EXPECT_EQ(both.OutputLine,
            kCommonHead + JoinedLines({"     Your Saturn square other's Sun.", "", "     Your Sun conjunct other's Venus."}));

  // Without a matched exclusion no empty line stands before the criteria.
  day.otherLon[common::kSun] = 40;
  PassState criteriaOnly = day.RunAll();
  EXPECT_EQ(criteriaOnly.OutputLine, kCommonHead + JoinedLines({"     Your Sun conjunct other's Venus."}));
}

// ---- Composite --------------------------------------------------------------------------

struct CompositeCase {
  int box;
  int a, b;
  double separation;
  bool flagged;  // body a carries "A"
  const char* phrase;
};

// A row checks its windows in turn and a later match replaces an earlier one. With orb 35 the
// sextile covers 25 to 95 and the trine 85 to 155, so 90 lies in both and comes out as a trine; 30
// lies in the sextile and the conjunction windows and comes out as a conjunction. One hit is
// counted however many windows match.
TEST(CompositeCriteria, WindowsInOrderWithTheLaterTestWinning) {
  const CompositeCase cases[] = {
      // orb 35 (slot 53): the sextile and trine windows overlap and the trine wins.
      {1, common::kSun, common::kMoon, 90, false, "     Composite Sun trine composite Moon."},
      {1, common::kSun, common::kMoon, 30, false, "     Composite Sun conjunct composite Moon."},
      {1, common::kSun, common::kMoon, 160, false, "     Composite Sun opposite composite Moon."},
      {1, common::kSun, common::kMoon, 160, true, "     Composite Sun conjunct composite Moon."},
      // orb 3 (slot 51): every bound is a hit, just past it nothing.
      {8, common::kVenus, common::kJupiter, 57, false, "     Composite Venus sextile composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 63, false, "     Composite Venus sextile composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 63.01, false, ""},
      {8, common::kVenus, common::kJupiter, 117, true, "     Composite Venus trine composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 177, false, "     Composite Venus opposite composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 178, true, "     Composite Venus conjunct composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 176.99, true, ""},
      {8, common::kVenus, common::kJupiter, 3, false, "     Composite Venus conjunct composite Jupiter."},
      {8, common::kVenus, common::kJupiter, 3.01, false, ""},
      // Check6 takes the opposition as its conjunction; Check7 has no such windows.
      {6, common::kVenus, common::kMars, 179, false, "     Composite Venus conjunct composite Mars."},
      {6, common::kVenus, common::kMars, 2, false, "     Composite Venus conjunct composite Mars."},
      {6, common::kVenus, common::kMars, 60, false, ""},
      {7, common::kVenus, common::kMars, 179, false, ""},
      {7, common::kVenus, common::kMars, 2, false, ""},
      {7, common::kVenus, common::kMars, 121, false, "     Composite Venus trine composite Mars."},
      // Check19 and Check5 test no opposition.
      {19, common::kVenus, common::kChiron, 179, true, ""},
      {19, common::kVenus, common::kChiron, 1, false, "     Composite Venus conjunct composite Chiron."},
  };
  for (const CompositeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Check" << c.box << " at " << c.separation << (c.flagged ? " A" : ""));
    Day day;
    day.Option(53, 35);
    day.Option(51, 3);
    day.boxes = CheckedBoxes::Only({c.box});
    // Composite longitudes 350 and 350 + s the short way: the separation wraps past 0.
    day.composite.Longitudes[static_cast<std::size_t>(c.a)] = 350;
    // The first body stands at 350, so adding the separation and taking off a full circle gives
    // separation - 10: for 90 the second body goes to 80, and the short way between them crosses
    // 0.
    day.composite.Longitudes[static_cast<std::size_t>(c.b)] = c.separation - 10;
    // Below 10 the difference is negative and needs the full circle back: a separation of 3 gives
    // -7, which becomes 353, 3 past 350. Without this the longitude would fall outside 0 to 360.
    if (c.separation < 10) day.composite.Longitudes[static_cast<std::size_t>(c.b)] += 360;
    // Flags is counted from 0 while Longitudes is indexed by the body number, hence the minus 1.
    // Without it the flag would land on the next body.
    if (c.flagged) day.composite.Flags[static_cast<std::size_t>(c.a - 1)] = 'A';
    PassState pass = day.Run(Stage::Composite);
    EXPECT_EQ(Phrases(pass), *c.phrase ? JoinedLines({c.phrase}) : "");
    EXPECT_EQ(pass.SearchCriteriaCount, *c.phrase ? 1 : 0);
  }
}

// 10 and 188 are 178 apart, inside the opposition window of 3 around 180, and one flag on either
// body makes the phrase a conjunction. At 130 the separation is 120, and the flag leaves the trine
// as it is.
TEST(CompositeCriteria, TheAFlagOfEitherBodyTurnsOnlyAnOpposition) {
  for (int flaggedBody : {common::kSun, common::kMoon}) {
    Day day;
    day.Option(53, 3);
    day.boxes = CheckedBoxes::Only({1});
    day.composite.Longitudes[common::kSun] = 10;
    day.composite.Longitudes[common::kMoon] = 188;
    day.composite.Flags[static_cast<std::size_t>(flaggedBody - 1)] = 'A';
    EXPECT_EQ(Phrases(day.Run(Stage::Composite)), JoinedLines({"     Composite Sun conjunct composite Moon."}));
    day.composite.Longitudes[common::kMoon] = 130;  // a trine between flagged bodies stays a trine
    EXPECT_EQ(Phrases(day.Run(Stage::Composite)), JoinedLines({"     Composite Sun trine composite Moon."}));
  }
}

TEST(CompositeCriteria, BoundsAreFormedInSinglePrecision) {
  // 120 - 7.3 in single precision is 112.69999694..., below the double 112.7.
  Day day;
  day.Option(53, 7.3f);
  day.boxes = CheckedBoxes::Only({1});
  // The Sun stays at 0, so this longitude is the separation itself. It lies above the single
  // precision bound but below 112.7; a bound formed in double precision would miss it. The second
  // value, 112.699996, lies below both.
  day.composite.Longitudes[common::kMoon] = 112.699998;
  EXPECT_EQ(Phrases(day.Run(Stage::Composite)), JoinedLines({"     Composite Sun trine composite Moon."}));
  day.composite.Longitudes[common::kMoon] = 112.699996;
  EXPECT_EQ(Phrases(day.Run(Stage::Composite)), "");
}

// The midpoint is taken on the shorter arc: 10 and 350 give 0 and not 180, and 180.5 and 0 give
// 270.25 and not 90.25. The flag becomes 'A' only when the two longitudes are more than 150 apart,
// so 150 stays blank and 151 is flagged.
TEST(CompositeCriteria, TheSearchCompositeTakesTheNearerMidpointAndFlagsWideBodies) {
  struct Case {
    double a, b, longitude;
    char flag;
  };
  // Across 0 either way round; points exactly opposite keep the plain mean.
  for (const Case& c : {Case{10, 350, 0, ' '}, Case{0, 180, 90, 'A'}, Case{0, 151, 75.5, 'A'},
                        Case{0, 150, 75, ' '}, Case{350, 170, 260, 'A'}, Case{200, 20, 110, 'A'},
                        Case{300, 100, 20, 'A'}, Case{359.99, 0.01, 0, ' '}, Case{0.01, 359.99, 0, ' '},
                        Case{90, 270, 180, 'A'}, Case{270, 90, 180, 'A'}, Case{180.5, 0, 270.25, 'A'}}) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    search::BodyValues natal{};
    search::BodyValues other{};
    natal[common::kVenus] = c.a;
    other[common::kVenus] = c.b;
    search::SearchComposite composite = search::MakeSearchComposite(natal, other);
    // This allows a few units in the last place against the values written by hand, but a midpoint
    // on 0 must come out as 0: a result of 360 would fail here.
    EXPECT_DOUBLE_EQ(composite.Longitudes[common::kVenus], c.longitude);
    EXPECT_EQ(composite.Flags[common::kVenus - 1], c.flag);
    EXPECT_EQ(composite.Flags.size(), 20u);
    EXPECT_EQ(composite.Flags[common::kSun - 1], ' ');  // 0 and 0
    // The composite chart's midpoint, to the last bit.
    const chart::CompositePoint point = chart::CompositeMidpoint(c.a, c.b);
    // Plain equality on purpose: the search and the composite chart must give identical bits, so a
    // change to the arithmetic of one has to be made in the other as well.
    EXPECT_EQ(composite.Longitudes[common::kVenus], point.longitude);
    EXPECT_EQ(point.farApart, c.flag == 'A');
  }
}

// ---- Synastry ---------------------------------------------------------------------------

TEST(SynastryCriteria, TheSextileWindowFollowsSlotFiftyAlone) {
  struct Case {
    float slot50, slot57;
    double separation;
    const char* word;  // nullptr: nothing
  };
  // Slot 57 at 8 would put 66 inside a sextile window of 52 to 68, yet 66 must find nothing, since
  // slot 50 at 4 ends that window at 64. With slot 57 at 35 the trine reaches up to 155 and the
  // opposition begins at 145, so 150 matches both and the opposition, tested later, wins.
  const Case cases[] = {
      {4, 8, 64, "sextile"},   {4, 8, 56, "sextile"}, {4, 8, 66, nullptr},   {4, 8, 112, "trine"},
      {4, 8, 128, "trine"},    {4, 8, 172, "opposite"}, {4, 8, 8, "conjunct"}, {4, 8, 8.01, nullptr},
      {0, 8, 60, "sextile"},   {0, 8, 60.01, nullptr},  // slot 50 at 0 leaves the exact sextile only
      {4, 35, 150, "opposite"},                         // later windows win
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot50 << "/" << c.slot57 << " at " << c.separation);
    Day day;
    day.Option(50, c.slot50);
    day.Option(57, c.slot57);
    day.boxes = CheckedBoxes::Only({9});
    day.natalLon[common::kSun] = 0;
    // Chart 2's Moon is placed backwards from 360, so a separation of 64 puts it at 296 and the
    // row has to measure across 0 to find 64 and not 296.
    day.otherLon[common::kMoon] = 360 - c.separation;
    day.natalLon[common::kMoon] = 90;  // the reverse row: far from every window
    day.otherLon[common::kSun] = 45;
    PassState pass = day.Run(Stage::SynastryForward);
    EXPECT_EQ(Phrases(pass), c.word ? JoinedLines({std::string("     Your Sun ") + c.word + " other's Moon."}) : "");
  }
}

// The cases tell the two ways of comparing apart. 112.699996 would round to the very bound in
// single precision and hit, so its miss shows that the trine compares the unrounded separation.
// 52.6999999 lies below the bound as a double and hits only because the sextile rounds it first.
TEST(SynastryCriteria, AnOrbOfSevenPointThreeComparesInSinglePrecision) {
  // Slot 57 at 7.3: the trine bounds 112.7 and 127.3 are formed in single precision
  // (112.69999694 and 127.30000305) and compared with the double separation.
  // Slot 50 at 7.3: the separation itself is rounded to single before it is compared.
  struct Case {
    double separation;
    const char* word;
  };
  const Case cases[] = {
      {112.699998, "trine"},  {112.699996, nullptr}, {127.300002, "trine"}, {127.300004, nullptr},
      {52.6999999, "sextile"},  // rounds to 52.7f, which is the bound
      {52.699998, nullptr},     {67.3000001, "sextile"}, {67.30001, nullptr},
      {7.3000001, "conjunct"},  {7.3000003, nullptr},  // 7.3f is 7.30000019
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(10) << c.separation);
    Day day;
    day.Option(50, 7.3f);
    day.Option(57, 7.3f);
    day.boxes = CheckedBoxes::Only({9});
    day.natalLon[common::kSun] = 0;
    day.otherLon[common::kMoon] = c.separation;
    day.natalLon[common::kMoon] = 90;
    day.otherLon[common::kSun] = 45;
    EXPECT_EQ(Phrases(day.Run(Stage::SynastryForward)),
              c.word ? JoinedLines({std::string("     Your Sun ") + c.word + " other's Moon."}) : "");
  }
}

// A row knows only some of the aspects, so a perfect separation can still find nothing: Check12
// ignores a Moon-Moon conjunction at 0 but reports the trine at 120, Check11 ignores an exact
// opposition that Check10 reports, and Check16 takes a conjunction but no sextile.
TEST(SynastryCriteria, EachRowTestsOnlyItsOwnWindows) {
  struct Case {
    int box;
    Stage stage;
    // The first body is placed in chart 1 and the second in chart 2. Cases for a reverse stage
    // therefore name the bodies already exchanged, in the order the phrase gives them.
    int p, q;
    double separation;
    const char* phrase;
  };
  const Case cases[] = {
      {12, Stage::SynastryForward, common::kMoon, common::kMoon, 0, ""},
      {12, Stage::SynastryForward, common::kMoon, common::kMoon, 120, "     Your Moon trine other's Moon."},
      {14, Stage::SynastryForward, common::kMoon, common::kVenus, 0, "     Your Moon conjunct other's Venus."},
      {11, Stage::SynastryForward, common::kSun, common::kJupiter, 180, ""},
      {10, Stage::SynastryForward, common::kSun, common::kVenus, 180, "     Your Sun opposite other's Venus."},
      {16, Stage::SynastryForward, common::kVenus, common::kMars, 2, "     Your Venus conjunct other's Mars."},
      {16, Stage::SynastryForward, common::kVenus, common::kMars, 60, ""},
      {16, Stage::SynastryReverse, common::kMars, common::kVenus, 2, "     Your Mars conjunct other's Venus."},
      {40, Stage::SynastryReverse, common::kUranus, common::kJupiter, 61, "     Your Uranus sextile other's Jupiter."},
      {13, Stage::SynastryReverse, common::kMercury, common::kMoon, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Check" << c.box << " at " << c.separation);
    Day day;
    day.Option(50, 4);
    day.Option(55, 8);
    day.Option(57, 8);
    day.boxes = CheckedBoxes::Only({c.box});
    // Everything else far apart: chart 1 at 0.., chart 2 spread so no other pair meets.
    for (int k = 1; k <= common::BodyCount; ++k) {
      // Filler bodies stand 95 apart between the charts, which falls between the end of the
      // sextile window at 64 and the start of the trine window at 112. Wider orbs in the options
      // above would need other filler values.
      day.natalLon[static_cast<std::size_t>(k)] = 200;
      day.otherLon[static_cast<std::size_t>(k)] = 295;
    }
    day.natalLon[static_cast<std::size_t>(c.p)] = 10;
    day.otherLon[static_cast<std::size_t>(c.q)] = 10 + c.separation;
    EXPECT_EQ(Phrases(day.Run(c.stage)), *c.phrase ? JoinedLines({c.phrase}) : "");
  }
}

// Forward and reverse are separate rows in separate stages, and each adds its own hit. Chart 1's
// Sun at 0 and chart 2's Moon at 120 make one trine; chart 1's Moon at 40 and chart 2's Sun at 280
// are 240 apart, 120 the short way, and make the other.
TEST(SynastryCriteria, ForwardAndReverseRowsOfOneBoxCountTwice) {
  Day day;
  day.Option(50, 4);
  day.Option(57, 8);
  day.boxes = CheckedBoxes::Only({9});
  day.natalLon[common::kSun] = 0;
  day.otherLon[common::kMoon] = 120;
  day.natalLon[common::kMoon] = 40;
  day.otherLon[common::kSun] = 280;
  PassState pass = day.RunAll();
  EXPECT_EQ(pass.SearchCriteriaCount, 2);
  EXPECT_EQ(pass.OutputLine,
            kCommonHead + JoinedLines({"     Your Sun trine other's Moon.", "     Your Moon trine other's Sun."}));
}

// ---- Magi -------------------------------------------------------------------------------

TEST(MagiCriteria, ConjunctionTrineAndQuincunxWithinAFixedThreeDegrees) {
  struct Case {
    double a, b;
    const char* word;
  };
  // These rows know conjunction, trine and quincunx, each with its bounds included: 117 and 123
  // hit, 116.99 and 123.01 do not. 359 and 1.5 are 2.5 apart across 0. Exact sextiles, squares and
  // oppositions give nothing.
  const Case cases[] = {
      {10, 13, "conjunct"}, {10, 13.01, nullptr}, {0, 117, "trine"},    {0, 123, "trine"},
      {0, 116.99, nullptr}, {0, 123.01, nullptr}, {0, 147, "quincunx"}, {0, 153, "quincunx"},
      {0, 153.01, nullptr}, {359, 1.5, "conjunct"}, {0, 60, nullptr},   {0, 90, nullptr},
      {0, 180, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    Day day;
    day.Option(55, 30);  // the options play no part
    day.boxes = CheckedBoxes::Only({17});
    day.natalLon[common::kVenus] = c.a;
    day.otherLon[common::kMars] = c.b;
    day.natalLon[common::kMars] = 200;
    // With chart 1's Mars at 200 the exchanged pair is 75 apart, outside the three windows, which
    // the zero count from the reverse stage below depends on.
    day.otherLon[common::kVenus] = 275;
    PassState pass = day.Run(Stage::MagiForward);
    EXPECT_EQ(Phrases(pass), c.word ? JoinedLines({std::string("     Your Venus ") + c.word + " other's Mars."}) : "");
    EXPECT_EQ(day.Run(Stage::MagiReverse).SearchCriteriaCount, 0);
  }
}

// Jupiter at 100 and Chiron at 220 make the forward trine; exchanged, Chiron at 10 and Jupiter at
// 160 are 150 apart, a quincunx. The linkage note appears in both directions, while the Mercury
// line has none. Exchanging Mercury with itself would test the same pair again and count it twice.
TEST(MagiCriteria, ReverseRowsExchangeTheBodiesAndKeepTheLinkageNote) {
  Day day;
  day.boxes = CheckedBoxes::Only({29, 15});
  day.natalLon[common::kJupiter] = 100;
  day.otherLon[common::kChiron] = 220;
  day.natalLon[common::kChiron] = 10;
  day.otherLon[common::kJupiter] = 160;  // chart 1 Chiron quincunx chart 2 Jupiter
  day.natalLon[common::kMercury] = 300;
  day.otherLon[common::kMercury] = 301;
  EXPECT_EQ(Phrases(day.Run(Stage::MagiForward)), JoinedLines({"     Your Mercury conjunct other's Mercury.",
                                                         "     Your Jupiter trine other's Chiron (Magi linkage)."}));
  // Mercury-Mercury has no reverse row.
  EXPECT_EQ(Phrases(day.Run(Stage::MagiReverse)), JoinedLines({"     Your Chiron quincunx other's Jupiter (Magi linkage)."}));
}

// ---- Declination parallels ----------------------------------------------------------------

TEST(MagiParallels, SizesWithinOnePointTwoWhateverTheSigns) {
  struct Case {
    double a, b;
    bool meets;
  };
  // Only the sizes are compared: 20 and -21.2 differ by 1.2 and meet, -15 and -13.7 differ by 1.3
  // and do not. Unlike the contra-parallel exclusion, equal signs count too, as -15 with -16.2
  // shows.
  for (const Case& c : {Case{20.0, -21.2, true}, Case{20.0, -21.21, false}, Case{0.5, -0.5, true},
                        Case{-15, -16.2, true}, Case{-15, -13.7, false}}) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    Day day;
    day.boxes = CheckedBoxes::Only({17});
    day.natalDec[common::kVenus] = c.a;
    day.otherDec[common::kMars] = c.b;
    day.natalDec[common::kMars] = 5;
    day.otherDec[common::kVenus] = 9;
    PassState pass = day.Run(Stage::Parallels);
    EXPECT_EQ(Phrases(pass), c.meets ? JoinedLines({"     Your Venus parallel or contra-parallel other's Mars."}) : "");
  }
}

// The form of the head depends on which stage hits first. In the first run no earlier stage
// matches, so the parallels stage asks for its own head. In the second a synastry hit has already
// written the common head, and the parallels line is only appended to it.
TEST(MagiParallels, TheFirstHitOfTheDayWritesTheParallelsHeadOtherwiseTheEarlierHeadStays) {
  Day day;
  day.boxes = CheckedBoxes::Only({17, 10});
  day.natalDec[common::kVenus] = 10;
  day.otherDec[common::kMars] = 10;
  day.natalDec[common::kMars] = 1;
  day.otherDec[common::kVenus] = 20;
  day.natalLon[common::kSun] = 100;
  day.otherLon[common::kVenus] = 50;  // nothing for Check10 yet
  day.otherLon[common::kMars] = 200;
  day.natalLon[common::kVenus] = 30;
  // Chart 1's Venus at 30 is 170 from here, 2 short of an opposition window with orb 8. A larger
  // slot 57 in the second run could bring in a reverse Sun-Venus line.
  day.otherLon[common::kSun] = 200;

  PassState alone = day.RunAll();
  EXPECT_EQ(alone.OutputLine,
            kParallelsHead + JoinedLines({"     Your Venus parallel or contra-parallel other's Mars."}));
  EXPECT_EQ(day.headsAsked, std::vector<HeadForm>{HeadForm::Parallels});

  day.headsAsked.clear();
  day.Option(57, 8);
  day.otherLon[common::kVenus] = 100;  // chart 1 Sun conjunct chart 2 Venus, an earlier stage
  PassState after = day.RunAll();
  EXPECT_EQ(after.OutputLine, kCommonHead + JoinedLines({"     Your Sun conjunct other's Venus.",
                                                   "     Your Venus parallel or contra-parallel other's Mars."}));
  EXPECT_EQ(day.headsAsked, std::vector<HeadForm>{HeadForm::Common});
}

// The declination rows of both directions belong to one stage, so a single run yields the forward
// and the reverse hit. The exchanged pairs, 30 with 1 and 25 with 2, are kept far apart in size so
// that each box gives one line only.
TEST(MagiParallels, MoreMagiBoxesSwitchTheirDeclinationRowsAndReverseRowsFollowTheForwardOnes) {
  Day day;
  day.boxes = CheckedBoxes::Only({28, 44});
  day.natalDec[common::kChiron] = 5;
  day.otherDec[common::kVenus] = -5.5;  // forward Chiron-Venus
  day.natalDec[common::kMercury] = 12;
  day.otherDec[common::kSun] = 12;  // reverse Sun-Mercury
  day.natalDec[common::kSun] = 30;
  day.otherDec[common::kMercury] = 1;
  day.natalDec[common::kVenus] = 25;
  day.otherDec[common::kChiron] = 2;
  EXPECT_EQ(Phrases(day.Run(Stage::Parallels)),
            JoinedLines({"     Your Chiron parallel or contra-parallel other's Venus.",
                   "     Your Mercury parallel or contra-parallel other's Sun."}));
}

// ---- Other ------------------------------------------------------------------------------

TEST(OtherCriteria, AngleRowsUseSlotFiftyFive) {
  struct Case {
    int box;
    Stage stage;
    // Reverse cases have the angle in chart 1 and the planet in chart 2, which also turns the
    // phrase round: "Your Ascendant is opposite the other's Venus."
    int chart1Body, chart2Body;
    double separation;
    const char* phrase;
  };
  const Case cases[] = {
      {36, Stage::OtherForward, common::kSun, common::kAscendant, 175, "     Your Sun is opposite the other's Ascendant."},
      {36, Stage::OtherForward, common::kSun, common::kAscendant, 174.99, ""},
      {35, Stage::OtherForward, common::kLilith, common::kAscendant, 180,
       "     Your Black Moon Lilith is opposite the other's Ascendant."},
      {37, Stage::OtherForward, common::kVenus, common::kAscendant, 5, "     Your Venus is conjunct the other's Ascendant."},
      {37, Stage::OtherForward, common::kVenus, common::kAscendant, 5.01, ""},
      {39, Stage::OtherForward, common::kVenus, common::kMidheaven, 0, "     Your Venus is conjunct the other's MC."},
      {38, Stage::OtherReverse, common::kAscendant, common::kVenus, 175, "     Your Ascendant is opposite the other's Venus."},
      {38, Stage::OtherReverse, common::kAscendant, common::kVenus, 174.99, ""},
      {39, Stage::OtherReverse, common::kMidheaven, common::kVenus, 5, "     Your MC is conjunct the other's Venus."},
      {39, Stage::OtherReverse, common::kMidheaven, common::kVenus, 5.01, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Check" << c.box << " at " << c.separation);
    Day day;
    day.Option(55, 5);
    day.boxes = CheckedBoxes::Only({c.box});
    for (int k = 1; k <= common::BodyCount; ++k) {
      // Filler bodies are 90 apart between the charts, as far as possible from both 0 and 180, the
      // two separations these rows look for.
      day.natalLon[static_cast<std::size_t>(k)] = 10;
      day.otherLon[static_cast<std::size_t>(k)] = 100;
    }
    day.natalLon[static_cast<std::size_t>(c.chart1Body)] = 300;
    day.otherLon[static_cast<std::size_t>(c.chart2Body)] = 300 - c.separation;
    EXPECT_EQ(Phrases(day.Run(c.stage)), *c.phrase ? JoinedLines({c.phrase}) : "");
  }
}

// Conjunction and opposition with an angle are separate rows, not windows of one row, so neither
// replaces the other. With an orb of 90 the first covers 0 to 90 and the second 90 to 180, and a
// separation of exactly 90 meets both.
TEST(OtherCriteria, WideAngleOrbsLetBothVenusRowsMeet) {
  Day day;
  day.Option(55, 90);
  day.boxes = CheckedBoxes::Only({37, 38});
  day.natalLon[common::kVenus] = 0;
  day.otherLon[common::kAscendant] = 90;
  day.otherLon[common::kVenus] = 200;
  EXPECT_EQ(Phrases(day.Run(Stage::OtherForward)), JoinedLines({"     Your Venus is conjunct the other's Ascendant.",
                                                          "     Your Venus is opposite the other's Ascendant."}));
}

// The row applies to a person whose name begins with W in either case; an M or an empty name turns
// it off. Chart 1's name governs the forward test and the second name the reverse one, which also
// needs a pair run.
TEST(OtherCriteria, TheMarsSunSignRowAsksTheNameOfThePersonWhoseMarsItTests) {
  struct Case {
    const char* natalName;
    const char* secondName;
    bool pairRun;
    double mars1, sun2, sun1, mars2;
    const char* phrases;
  };
  // These texts carry their own CR LF because they are compared with the result of Phrases
  // directly, without JoinedLines.
  const char* forward = "     Your Mars is in the same sign as the other's Sun.\r\n";
  const char* reverse = "     Their Mars is in the same sign as your Sun.\r\n";
  // Must outlive the table below, which keeps only the pointer from c_str().
  const std::string both = std::string(forward) + reverse;
  // A sign spans 30 degrees, so 10 and 20 share the first one and 200 and 205 share the one from
  // 180 to 210. 29.99 and 30.0 are almost together but in different signs, so the test compares
  // signs and not the distance.
  const Case cases[] = {
      {"W Ann", "", false, 10, 20, 200, 50, forward},
      {"w ann", "", false, 10, 20, 200, 50, forward},
      {"M Bob", "", false, 10, 20, 200, 50, ""},
      {"", "", false, 10, 20, 200, 50, ""},
      {"W Ann", "", false, 29.99, 30.0, 200, 50, ""},
      {"M Bob", "w Cleo", true, 10, 20, 200, 205, reverse},
      {"W Ann", "W Cleo", true, 10, 20, 200, 205, both.c_str()},
      // A day run has no second person, whatever name was picked last.
      {"M Bob", "w Cleo", false, 10, 20, 200, 205, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.natalName << "\" \"" << c.secondName << "\" " << c.pairRun);
    Day day;
    day.boxes = CheckedBoxes::Only({34});
    day.natalName = c.natalName;
    day.secondName = c.secondName;
    day.pairRun = c.pairRun;
    day.natalLon[common::kMars] = c.mars1;
    day.otherLon[common::kSun] = c.sun2;
    day.natalLon[common::kSun] = c.sun1;
    day.otherLon[common::kMars] = c.mars2;
    PassState pass = day.RunAll();
    EXPECT_EQ(Phrases(pass), c.phrases);
  }
  // All bodies at 0 share a sign and the name qualifies, so the missing tick is the only thing
  // that keeps the count at 0.
  Day unticked;
  unticked.natalName = "W Ann";
  EXPECT_EQ(unticked.RunAll().SearchCriteriaCount, 0);
}

// The forward stage reads chart 1's Chiron at 10 against chart 2's Venus at 130, a trine; the
// reverse stage reads chart 1's Venus at 250 against chart 2's Chiron at 251, a conjunction. The
// note goes with both directions of the box.
TEST(OtherCriteria, MoreMagiRowsFindTheAspectAndCarryTheLinkageNoteByBox) {
  Day day;
  day.boxes = CheckedBoxes::Only({28});
  day.natalLon[common::kChiron] = 10;
  day.otherLon[common::kVenus] = 130;
  day.natalLon[common::kVenus] = 250;
  day.otherLon[common::kChiron] = 251;
  EXPECT_EQ(Phrases(day.Run(Stage::OtherForward)), JoinedLines({"     Your Chiron trine other's Venus (Magi linkage)."}));
  EXPECT_EQ(Phrases(day.Run(Stage::OtherReverse)), JoinedLines({"     Your Venus conjunct other's Chiron (Magi linkage)."}));
}

// ---- The whole pass -----------------------------------------------------------------------

TEST(CriteriaStages, PhrasesStandInStageOrderUnderOneHead) {
  Day day;
  // Needed because the day contains an exclusion on purpose; without this option the pass would
  // end after the first line.
  day.Option(34, 1);
  day.Option(50, 4);
  day.Option(51, 3);
  day.Option(55, 5);
  day.Option(57, 8);
  // One box per stage; the other bodies far from every window.
  day.boxes = CheckedBoxes::Only({48, 7, 11, 23, 30, 22});
  // Longitudes 45 apart lie outside each window at these orbs, and declinations 30 and -10 differ
  // by 20 in size. The composite bodies may share 0, since Check7 has no conjunction window. Each
  // later line moves one body out of this pattern to make a hit or prevent one.
  for (int k = 1; k <= common::BodyCount; ++k) {
    day.natalLon[static_cast<std::size_t>(k)] = 0;
    day.otherLon[static_cast<std::size_t>(k)] = 45;
    day.natalDec[static_cast<std::size_t>(k)] = 30;
    day.otherDec[static_cast<std::size_t>(k)] = -10;
    day.composite.Longitudes[static_cast<std::size_t>(k)] = 0;
  }
  day.natalLon[common::kSaturn] = 135;  // exclusion: chart 1 Saturn square chart 2 Mercury
  day.composite.Longitudes[common::kMars] = 60;   // composite Venus sextile Mars
  day.otherLon[common::kJupiter] = 240;           // chart 1 Sun trine chart 2 Jupiter
  day.natalDec[common::kNeptune] = 10;            // parallels: reverse Neptune-Venus
  // Chart 1's Neptune now has declination 10, the same size as the filler -10, so chart 2's Chiron
  // has to move away or the Neptune-Chiron pair would add a second parallels line.
  day.otherDec[common::kChiron] = 5;
  day.natalLon[common::kVenus] = 100;
  day.otherLon[common::kNeptune] = 220;  // Magi forward: Venus trine Neptune
  day.natalLon[common::kChiron] = 340;   // More Magi forward: Chiron trine Neptune
  day.natalLon[common::kUranus] = 160;
  day.otherLon[common::kVenus] = 280;  // synastry reverse: chart 1 Uranus trine chart 2 Venus
  day.natalLon[common::kNeptune] = 250;
  day.otherLon[common::kChiron] = 250;  // More Magi reverse: chart 1 Neptune conjunct chart 2 Chiron
  PassState pass = day.RunAll();
  EXPECT_EQ(pass.OutputLine, kCommonHead + JoinedLines({
                                               "     Your Saturn square other's Mercury.",
                                               "",
                                               "     Composite Venus sextile composite Mars.",
                                               "     Your Sun trine other's Jupiter.",
                                               "     Your Neptune parallel or contra-parallel other's Venus.",
                                               "     Your Venus trine other's Neptune.",
                                               "     Your Chiron trine other's Neptune (Magi linkage).",
                                               "     Your Uranus trine other's Venus.",
                                               "     Your Neptune conjunct other's Chiron (Magi linkage).",
                                           }));
  // Of the expected lines, the first is the exclusion and the empty one counts for nothing, which
  // leaves seven criteria.
  EXPECT_EQ(pass.SearchExclusionCount, 1);
  EXPECT_EQ(pass.SearchCriteriaCount, 7);
  EXPECT_EQ(pass.SearchDayHeadWritten, 1);
  EXPECT_EQ(day.headsAsked.size(), 1u);
}

// The head is requested only on a hit, so a day without one costs no call to the callback and
// leaves both the counts and the text as they were.
TEST(CriteriaStages, APassWithoutHitsAsksNoHeadAndKeepsTheComparisonsText) {
  Day day;
  day.boxes = CheckedBoxes::Only({10, 17, 44});
  day.natalDec[common::kVenus] = 30;  // no parallel of Venus and Mars
  // The longitudes keep each ticked pair off its windows in both directions: Sun and Venus are 90
  // and 150 apart, Venus and Mars 55 and 170, Sun and Mercury 90 and 50. The 150 is harmless
  // because the Sun-Venus row looks for no quincunx.
  day.natalLon[common::kSun] = 0;
  day.otherLon[common::kVenus] = 90;
  day.otherLon[common::kMercury] = 90;
  day.otherLon[common::kMars] = 45;
  day.natalLon[common::kVenus] = 100;
  day.natalLon[common::kMercury] = 200;
  day.natalLon[common::kMars] = 280;
  day.otherLon[common::kSun] = 250;
  day.otherDec[common::kVenus] = 10;
  day.natalDec[common::kSun] = 20;
  day.natalDec[common::kMercury] = 25;
  PassState pass = day.RunAll();
  EXPECT_EQ(pass.SearchCriteriaCount, 0);
  EXPECT_EQ(pass.SearchDayHeadWritten, 0);
  EXPECT_EQ(pass.OutputLine, "left by the comparison");
  EXPECT_TRUE(day.headsAsked.empty());
}

// PrintedText decides by whether the pass wrote a head. Without one it returns the bare head and
// drops the text left in OutputLine; with one it returns OutputLine unchanged, so the head is not
// printed twice.
TEST(CriteriaStages, APrintedPassWithoutHitsGetsItsHeadInsteadOfTheComparisonsText) {
  Day day;
  PassState none = day.RunAll();
  EXPECT_EQ(search::PrintedText(none, day.Head()), kCommonHead);
  day.boxes = CheckedBoxes::Only({15});  // Mercury-Mercury: every body at 0 meets
  PassState hit = day.RunAll();
  ASSERT_EQ(hit.SearchDayHeadWritten, 1);
  EXPECT_EQ(search::PrintedText(hit, day.Head()), hit.OutputLine);
}

// Adding or removing a criteria row means changing its stage's count here and the total of 158 at
// the end. The pinned counts catch a row lost from a table, which the phrase tests would notice
// only for the rows they happen to use.
TEST(CriteriaTables, EveryRowNamesABoxOfItsColumnAndTheTablesHoldTheirRows) {
  struct Expect {
    Stage stage;
    std::size_t rows;
  };
  std::size_t total = 0;
  for (const Expect& e : {Expect{Stage::Exclusions, 46}, Expect{Stage::Composite, 9}, Expect{Stage::SynastryForward, 12},
                          Expect{Stage::Parallels, 35}, Expect{Stage::MagiForward, 12}, Expect{Stage::OtherForward, 12},
                          Expect{Stage::SynastryReverse, 9}, Expect{Stage::MagiReverse, 11},
                          Expect{Stage::OtherReverse, 12}}) {
    auto rows = search::StageRows(e.stage);
    EXPECT_EQ(rows.size(), e.rows);
    total += rows.size();
    for (const search::CriteriaRow& row : rows) {
      EXPECT_GE(row.box, 1);
      EXPECT_LE(row.box, 63);
      // Boxes 20 and 21 lie inside the range but must not have a row in any of the tables.
      EXPECT_NE(row.box, 20);
      EXPECT_NE(row.box, 21);
      EXPECT_EQ(row.phrase.lead.substr(0, 5), "     ");
      // A fixed phrase is exempt from ending in a full stop. It is also tested first, so back() is
      // not called on its tail, which would be undefined if that tail were empty.
      EXPECT_TRUE(row.phrase.fixed || row.phrase.tail.back() == '.');
    }
  }
  EXPECT_EQ(total, 158u);
}

}  // namespace
