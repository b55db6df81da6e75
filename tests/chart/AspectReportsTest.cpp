// The natal aspect grid (windows, quintile switch, parallels, detail list) and the
// transit aspect lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/AspectReports.h"
#include "common/Tables.h"

namespace {

using chart::ClassifySeparation;
using chart::NatalGridRules;

// Slots 1 to 15 hold orbs and slot 16 the quintile setting. A test names just the slots it
// changes.
common::OptionValues OrbsOfSlots(std::initializer_list<std::pair<int, float>> slots) {
  common::OptionValues options;
  // The shipped natal orbs, quintiles on.
  const float natal[] = {0, 8, 5, 7, 7, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1};
  // Starts at 1 because the first entry of the table is only a filler that keeps the index equal
  // to the slot number.
  for (int k = 1; k <= 16; ++k) options.Set(k, natal[k]);
  // Must follow the loop above, or the shipped values would overwrite those the test asked for.
  for (const auto& [slot, value] : slots) options.Set(slot, value);
  return options;
}

// A chart with the given longitudes and declinations; every other body stands at 0
// degrees with declination 0, like the empty slot 20.
common::ChartSet ChartOfLongitudes(std::initializer_list<std::pair<int, double>> longitudes,
                       std::initializer_list<std::pair<int, double>> declinations = {}) {
  // A body left out is not absent: it takes part in the report at 0 degrees, so a body placed at
  // 60 or 120 also gets aspects to all such bodies.
  common::ChartSet chart;
  for (const auto& [body, longitude] : longitudes)
    chart.Longitudes[static_cast<std::size_t>(body)] = longitude;
  for (const auto& [body, declination] : declinations)
    chart.Declinations[static_cast<std::size_t>(body)] = declination;
  return chart;
}

// ReportRowOfBody b of a grid report whose rows start after the title lines and the heading.
const std::string& ReportRowOfBody(const std::vector<std::string>& lines, int body) {
  // Index 3 is the heading, so body 1 stands at index 4.
  return lines[static_cast<std::size_t>(3 + body)];
}

// The 5-character cell of column body a in a natal grid row (columns 20 down to 1).
std::string Cell(const std::string& row, int column) {
  // The row label takes 7 characters and column 20 comes first: column 20 starts at 7, column 19
  // at 12 and column 1 at 102.
  return row.substr(static_cast<std::size_t>(7 + 5 * (20 - column)), 5);
}

// The grid report hands over its whole detail list as one string in the last element. This cuts it
// at each CR LF; text after the last CR LF is dropped, so an unterminated line would go unnoticed
// here.
std::vector<std::string> DetailLines(const std::vector<std::string>& lines) {
  std::vector<std::string> details;
  const std::string& text = lines.back();
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    details.push_back(text.substr(start, end - start));
  return details;
}

// ---- Windows of the natal grid --------------------------------------------------------

TEST(NatalAspectGridTest, WindowBoundsLaterTestsAndTheQuintileSwitch) {
  // The rules run in order and a later match replaces an earlier one. At 42 the semi-square (45 -
  // 3) and the nonagen (40 + 2) both match and the nonagen wins; at 70 the sextile (60 + 10) gives
  // way to the quintile (72 - 2). With the conjunction widened to 10 and the semi-sextile to 25, a
  // separation of 8 fits both, and the conjunction wins as the last one tested.
  const struct {
    const char* what;
    common::OptionValues options;
    double separation;
    int code;
  } cases[] = {
      {"sextile exactly on the orb", OrbsOfSlots({}), 65, 3},
      {"sextile lower bound", OrbsOfSlots({}), 55, 3},
      {"a hundredth outside", OrbsOfSlots({}), 65.01, 1},
      {"a hundredth below", OrbsOfSlots({}), 54.99, 1},
      {"opposition from 180 - slot 5", OrbsOfSlots({}), 172, 6},
      {"just short of it", OrbsOfSlots({}), 171.99, 1},
      {"opposition up to 180", OrbsOfSlots({}), 180, 6},
      {"conjunction on the orb", OrbsOfSlots({}), 8, 2},
      {"conjunction outside", OrbsOfSlots({}), 8.01, 1},
      {"quincunx", OrbsOfSlots({}), 152, 11},
      {"the conjunction comes last", OrbsOfSlots({{1, 10}, {7, 25}}), 8, 2},
      {"semi-square then nonagen", OrbsOfSlots({{16, 1}, {8, 3}, {12, 2}}), 42, 13},
      {"sextile then quintile", OrbsOfSlots({{2, 10}, {13, 2}}), 70, 14},
      {"no quintile test without the switch", OrbsOfSlots({{2, 10}, {13, 2}, {16, 0}}), 70, 3},
      {"slot 16 = 2 is not the switch", OrbsOfSlots({{16, 2}}), 72, 1},
      {"semi-quintile", OrbsOfSlots({}), 37, 12},
      {"trecile", OrbsOfSlots({}), 107, 15},
      {"bi-quintile", OrbsOfSlots({}), 146, 16},
      {"bi-quintile off", OrbsOfSlots({{16, 0}}), 146, 1},
  };
  for (const auto& c : cases) {
    // Goes straight to the rules built from the options, so a failure here concerns the windows
    // and not the layout of the grid.
    EXPECT_EQ(ClassifySeparation(c.separation, NatalGridRules(c.options)).code, c.code) << c.what;
  }
}

TEST(NatalAspectGridTest, WindowsCompareInSinglePrecision) {
  // 8.000000000000002 apart in double precision: still a conjunction with the orb 8.
  const common::ChartSet chart = ChartOfLongitudes({{common::kSun, 10.1}, {common::kMoon, 10.1 + 8.0}});
  const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({}));
  // Aspects stand left of the row's own *** cell, where the column number is higher than the
  // row's. The pair is therefore read in the Sun's row under the Moon, not the other way round.
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kMoon), "  0  ");
}

TEST(NatalAspectGridTest, CellsRowLabelsAndWidth) {
  const common::ChartSet chart = ChartOfLongitudes({{common::kSun, 100}, {common::kMercury, 160}, {common::kVenus, 220}});
  const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({}));
  EXPECT_EQ(lines[1], std::string(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS");
  EXPECT_EQ(lines[3], common::NatalAspectGridHeader);
  // Indexed by body number with an empty entry for 0, so this list also fixes which body each slot
  // holds.
  const char* labels[] = {"",        "  SUN  ", "  MER  ", "  VEN  ", "  MAR  ", "  JUP  ", "  SAT  ",
                          "  URA  ", "  NEP  ", "  PLU  ", "  MOO  ", "  N.N  ", "  S.N  ", "  Chi  ",
                          "  ASC  ", "  MC   ", "  PoF  ", "  Ver  ", "  BM_  ", "  Jun  ", "  Unu  "};
  for (int b = 1; b <= 20; ++b) {
    EXPECT_EQ(ReportRowOfBody(lines, b).substr(0, 7), labels[b]);
    // 7 characters of label and 20 cells of 5 make 107, trailing blanks included. The cell offsets
    // used by the helper above depend on this width.
    EXPECT_EQ(ReportRowOfBody(lines, b).size(), 107u);
    EXPECT_EQ(Cell(ReportRowOfBody(lines, b), b), "***  ");
  }
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kMercury), " 60  ");
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kVenus), "120  ");
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kMercury), common::kVenus), " 60  ");
  // Mars was not placed and stands at 0, so it is 100 from the Sun: past the square, which ends at
  // 97, and short of the trecile, which starts at 107.
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kMars), "---  ");
}

// The limit is a gap of 1 degree and includes its end: 10.0 with 11.0 is a parallel, 10.0 with
// 11.01 is nothing. Declination 0 counts as north, so with -0.5 it makes a contra-parallel.
TEST(NatalAspectGridTest, ParallelsAndContraParallelsRightOfTheDiagonal) {
  const struct {
    double sun, moon;
    const char* cell;
  } cases[] = {{10.2, -10.5, " CP  "}, {10.2, 10.5, " P   "},  {-10.2, -10.5, " P   "}, {10.0, 11.0, " P   "},
               {10.0, -11.0, " CP  "}, {10.0, 11.01, "---  "}, {0.0, -0.5, " CP  "}};
  for (const auto& c : cases) {
    const common::ChartSet chart =
        ChartOfLongitudes({{common::kSun, 100}, {common::kMoon, 207}}, {{common::kSun, c.sun}, {common::kMoon, c.moon}});
    const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({}));
    // Row and column are swapped against the aspect tests because parallels fill the half right of
    // the diagonal. The longitudes are 107 apart, which is a trecile, but that appears in the
    // Sun's row and cannot disturb this cell.
    EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kMoon), common::kSun), c.cell) << c.sun << " " << c.moon;
  }
}

TEST(NatalAspectGridTest, TheEmptySlotShowsNoAspectAndNoParallel) {
  // Slot 20 holds 0 degrees and declination 0, like every chart leaves it: a Sun
  // near 0 Aries would be conjunct and parallel to it.
  const common::ChartSet chart = ChartOfLongitudes({{common::kSun, 359.5}, {common::kMoon, 60}}, {{common::kMoon, 0.3}});
  // Without the exception the Sun would be 0.5 from slot 20 and conjunct, and the Moon at 60 would
  // be sextile to it.
  const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({}));
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), 20), "---  ");
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kMoon), 20), "---  ");
  const std::string& unused = ReportRowOfBody(lines, 20);
  // In row 20 the diagonal comes first, so the 19 cells after it all belong to the parallel half.
  // Nearly every body here has declination 0 like the slot itself, and would show a P if the slot
  // were not left out.
  EXPECT_EQ(
      unused, "  Unu  ***  " + [] {
        std::string rest;
        for (int i = 0; i < 19; ++i) rest += "---  ";
        return rest;
      }());
  // The detail list is filled from the same pairs, so the empty slot must stay out of it as well.
  for (const std::string& line : DetailLines(lines))
    EXPECT_EQ(line.find("UNUSED"), std::string::npos) << line;
}

TEST(NatalAspectGridTest, LegendWithAndWithoutTheQuintileLines) {
  const std::string quintiles =
      "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile";
  // Any value but 0 prints the quintile legend, while the quintile windows need exactly 1. The
  // value 2 separates the two conditions.
  for (float slot16 : {0.0f, 1.0f, 2.0f}) {
    const std::vector<std::string> lines =
        chart::NatalAspectGridLines(common::ChartSet{}, OrbsOfSlots({{16, slot16}}));
    const bool shown = std::find(lines.begin(), lines.end(), quintiles) != lines.end();
    EXPECT_EQ(shown, slot16 != 0) << slot16;
    // Counted from the end because the legend varies in length: the last element is the detail
    // text, two blank lines precede it, and before those comes the final legend line.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 4], slot16 != 0 ? "  144  = bi-quintile"
                                                   : "   30  = semi-sextile   45 = semi-square     135 = "
                                                     "sesquisquare   150 = quincunx");
  }
}

TEST(NatalAspectGridTest, SlotSixteenTwoPrintsTheLegendButNoQuintileCells) {
  // The pairs are 72, 144 and 72 apart, exact quintiles and a bi-quintile, so an empty cell can
  // only come from the switch and not from a narrow orb.
  const common::ChartSet chart = ChartOfLongitudes({{common::kSun, 10}, {common::kMoon, 82}, {common::kMars, 154}});
  const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({{16, 2}}));
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kMoon), "---  ");
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSun), common::kMars), "---  ");
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kMars), common::kMoon), "---  ");
}

// ---- The detail list ------------------------------------------------------------------

TEST(NatalAspectGridTest, DetailLineColumnsAndMinutesCarriedIntoTheNextDegree) {
  // Minutes are rounded and a full 60 moves on to the degrees, unlike SplitLongitude, which holds
  // them at 59. For 59.999 the fraction is 59.94 minutes, rounded to 60, so the line says 60d 00m.
  // The deviation is printed without its sign: -0.66821 gives 40.09 minutes and appears as 0d 40m.
  const struct {
    double separation, deviation;
    const char* line;
  } cases[] = {
      {89.33179, -0.66821, "  SUN       JUNO        89d 20m          0d 40m"},
      {7.35, 7.35, "  SUN       JUNO         7d 21m          7d 21m"},
      {152.5, 2.5, "  SUN       JUNO       152d 30m          2d 30m"},
      {59.999, -0.001, "  SUN       JUNO        60d 00m          0d 00m"},
      {60.9999, 0.9999, "  SUN       JUNO        61d 00m          1d 00m"},
      {9.9917, 9.9917, "  SUN       JUNO        10d 00m         10d 00m"},
      {99.995, 9.995, "  SUN       JUNO       100d 00m         10d 00m"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chart::NatalAspectDetailLine(common::kSun, common::kJuno, c.separation, c.deviation), c.line);
}

// Rows run upwards by body number and, within a row, columns run from 20 down, so the Sun meets
// Juno (19) before the nodes (12, 11), Mars (4) and Mercury (2). The South Node still appears as
// the second body of earlier rows; just its own row adds no detail lines.
TEST(NatalAspectGridTest, DetailListRunsInCellOrderWithoutTheSouthNodeRow) {
  const common::ChartSet chart = ChartOfLongitudes({{common::kSun, 10},
                                        {common::kMercury, 10.5},
                                        {common::kNorthNode, 100},
                                        {common::kSouthNode, 280},
                                        {common::kMars, 190},
                                        {common::kJuno, 220}});
  const std::vector<std::string> lines = chart::NatalAspectGridLines(chart, OrbsOfSlots({}));
  // Stops the test here because DetailLines would silently lose a last line that lacks its CR LF.
  ASSERT_EQ(lines.back().substr(lines.back().size() - 2), "\r\n") << "every detail line ends with CR LF";
  const std::vector<std::string> details = DetailLines(lines);
  EXPECT_EQ(details.front(), "  Planet    Planet    Separation   Degrees from exact");
  // The pairs of the placed bodies (the others, all at 0 degrees, aspect each other).
  const std::vector<std::string> placed = {"SUN       ", "MERCURY   ", "N. NODE   ",
                                           "S. NODE   ", "MARS      ", "JUNO      "};
  // Names are compared with their padding to 10 characters, the width of both name columns in a
  // detail line.
  auto isPlaced = [&](const std::string& name) {
    return std::find(placed.begin(), placed.end(), name) != placed.end();
  };
  std::vector<std::string> pairs;
  // Starts at 1 to pass over the heading checked above.
  for (std::size_t i = 1; i < details.size(); ++i) {
    if (isPlaced(details[i].substr(2, 10)) && isPlaced(details[i].substr(12, 10)))
      pairs.push_back(details[i].substr(2, 20));
  }
  // Compares order as well as content. The 60 degrees between the South Node and Juno are missing
  // on purpose, since that pair belongs to the South Node's row.
  const std::vector<std::string> expected = {
      "SUN       JUNO      ",  // 150
      "SUN       S. NODE   ",  // 90
      "SUN       N. NODE   ",  // 90
      "SUN       MARS      ",  // 180
      "SUN       MERCURY   ",  // 0
      "MERCURY   JUNO      ",  // 150.5
      "MERCURY   S. NODE   ",  // 90.5
      "MERCURY   N. NODE   ",  // 89.5
      "MERCURY   MARS      ",  // 179.5
      "MARS      JUNO      ",  // 30
      "MARS      S. NODE   ",  // 90
      "MARS      N. NODE   ",  // 90
      "N. NODE   JUNO      ",  // 120
      "N. NODE   S. NODE   ",  // 180
  };
  EXPECT_EQ(pairs, expected);
  // The South Node's own row still shows its aspects (to Juno: 60).
  EXPECT_EQ(Cell(ReportRowOfBody(lines, common::kSouthNode), common::kJuno), " 60  ");
}

// ---- The transit aspect lists -----------------------------------------------------------

TEST(TransitAspectListTest, LineOfOnePair) {
  // The difference is first minus second and its direction sets the printed sign. 60.4 is 0.4 over
  // a sextile and prints -0.4, whereas -60.96 prints 1.0. Beyond half a turn the direction flips:
  // -299.5 folds to 60.5 and prints -0.5. An orb of zero prints as 0.0 without a minus sign in
  // both directions.
  const struct {
    int first, second;
    double difference;
    const char* line;  // nullptr: no line
  } cases[] = {
      {common::kSun, common::kMoon, 10.0 - 70.0, "  SUN         sextile       MOON         0.0 degrees"},
      {common::kMars, common::kVenus, 75.4 - 15.0, "  MARS        sextile       VENUS       -0.4 degrees"},
      {common::kMars, common::kVenus, 60.96, "  MARS        sextile       VENUS       -1.0 degrees"},
      {common::kMars, common::kVenus, -60.96, "  MARS        sextile       VENUS        1.0 degrees"},
      {common::kMars, common::kVenus, 61.2, nullptr},
      {common::kMars, common::kVenus, 179.2, "  MARS        opposite      VENUS        0.8 degrees"},
      {common::kMars, common::kVenus, -179.2, "  MARS        opposite      VENUS       -0.8 degrees"},
      {common::kSun, common::kJuno, 180, "  SUN         opposite      JUNO         0.0 degrees"},
      {common::kSun, common::kJuno, -180, "  SUN         opposite      JUNO         0.0 degrees"},
      {common::kSun, common::kJuno, 0.04, "  SUN         conjunct      JUNO         0.0 degrees"},
      {common::kSun, common::kJuno, -299.5, "  SUN         sextile       JUNO        -0.5 degrees"},
      {common::kLilith, common::kPartOfFortune, 44.6, "  BM_LILIT    s.square      P OF F       0.4 degrees"},
      {common::kNeptune, common::kChiron, -135.6, "  NEPTUNE     ses.square    CHIRON       0.6 degrees"},
      {common::kSun, common::kMoon, 36, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> line = chart::TransitAspectLine(c.first, c.second, c.difference);
    // Tested first because a string must not be compared with a null pointer.
    if (c.line == nullptr) {
      EXPECT_FALSE(line.has_value()) << c.difference;
    } else {
      // ASSERT rather than EXPECT: the next line reads the optional, which must not happen when it
      // is empty.
      ASSERT_TRUE(line.has_value()) << c.difference;
      EXPECT_EQ(*line, c.line);
      EXPECT_EQ(line->find(" degrees"), 44u) << "the orb's last digit stands in column 44";
    }
  }
}

// Every body at 0 degrees: every pair is conjunct, so the lists show which pairs run.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<std::string>& lines) {
  // The first three lines are the title between two blanks. The names start at columns 2 and 28
  // and are cut to 8 characters, so BM_LILIT is a full match while shorter names keep their
  // padding.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t i = 3; i < lines.size(); ++i)
    pairs.emplace_back(lines[i].substr(2, 8), lines[i].substr(28, 8));
  return pairs;
}

TEST(TransitAspectListTest, TransitsToNatalSkipTheSouthNodeChironFirstAndTheEmptySlot) {
  const std::vector<std::string> lines =
      chart::TransitToNatalAspectLines(common::ChartSet{}, common::ChartSet{});
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "      TRANSITING PLANET ASPECTS TO NATAL PLANETS");
  EXPECT_EQ(lines[2], "");
  const auto pairs = Pairs(lines);
  // Of the 20 slots, the South Node, Chiron and the empty slot are skipped as transiting bodies,
  // leaving 17; on the natal side Chiron stays in, leaving 18. That makes 306 lines. A body is
  // also paired with its own natal place, as in Sun to Sun. The ASSERT protects the indexing
  // below.
  ASSERT_EQ(pairs.size(), 17u * 18u);
  EXPECT_EQ(pairs.front(), std::make_pair(std::string("SUN     "), std::string("SUN     ")));
  EXPECT_EQ(pairs[1].second, "MERCURY ");
  EXPECT_EQ(pairs.back(), std::make_pair(std::string("JUNO    "), std::string("JUNO    ")));
  int chironSecond = 0;
  for (const auto& [first, second] : pairs) {
    EXPECT_NE(first, "S. NODE ");
    EXPECT_NE(second, "S. NODE ");
    EXPECT_NE(first, "CHIRON  ");
    EXPECT_NE(first, "UNUSED  ");
    EXPECT_NE(second, "UNUSED  ");
    // The comparison adds 1 for each match and 0 otherwise.
    chironSecond += second == "CHIRON  ";
  }
  EXPECT_EQ(chironSecond, 17) << "a natal Chiron is aspected by every transiting body";
}

TEST(TransitAspectListTest, TransitsToTransitsRunEachPairOnce) {
  const std::vector<std::string> lines = chart::TransitToTransitAspectLines(common::ChartSet{});
  EXPECT_EQ(lines[1], "   TRANSITING PLANET ASPECTS TO TRANSITING PLANETS");
  const auto pairs = Pairs(lines);
  // First bodies 1..11 and 14..19, each against the later slots up to 19 but 12.
  std::size_t expected = 0;
  // The count is built by the same rule the list should follow: first bodies 1 to 11 give 17 down
  // to 7 pairs, 132 together, and 14 to 19 give 5 down to 0, which is 15, so 147 in all.
  for (int t1 = 1; t1 <= 19; ++t1) {
    if (t1 == 12 || t1 == 13) continue;
    for (int t2 = t1 + 1; t2 <= 19; ++t2) expected += t2 != 12;
  }
  EXPECT_EQ(pairs.size(), expected);
  EXPECT_EQ(pairs.front(), std::make_pair(std::string("SUN     "), std::string("MERCURY ")));
  EXPECT_EQ(pairs.back(), std::make_pair(std::string("BM_LILIT"), std::string("JUNO    ")));
  int chironSecond = 0;
  for (const auto& [first, second] : pairs) {
    EXPECT_NE(first, "S. NODE ");
    EXPECT_NE(second, "S. NODE ");
    EXPECT_NE(first, "CHIRON  ");
    EXPECT_NE(second, "UNUSED  ");
    // Chiron is slot 13 and is never a first body, so its pairs with slots 14 to 19 do not appear
    // at all; it can be second only to the slots below it other than the South Node.
    chironSecond += second == "CHIRON  ";
  }
  EXPECT_EQ(chironSecond, 11) << "Chiron is second for the first bodies 1 to 11";
}

TEST(TransitAspectListTest, ABodyNearZeroAriesMakesNoAspectToTheEmptySlot) {
  // Measured against a slot at 0 degrees, the Sun is 0.4 away and would be conjunct, and the Moon
  // at 120 would be an exact trine.
  const common::ChartSet transits = ChartOfLongitudes({{common::kSun, 359.6}, {common::kMoon, 120}});
  const common::ChartSet natal = ChartOfLongitudes({{common::kSun, 200}, {common::kMoon, 300}});
  // Covers both sides: the natal Moon at 300 would be sextile to the empty transiting slot, just
  // as the transiting Sun would be conjunct the empty natal one.
  for (const std::string& line : chart::TransitToNatalAspectLines(transits, natal))
    EXPECT_EQ(line.find("UNUSED"), std::string::npos) << line;
  // Here the empty slot could only come second, as the highest number in each pair.
  for (const std::string& line : chart::TransitToTransitAspectLines(transits))
    EXPECT_EQ(line.find("UNUSED"), std::string::npos) << line;
}

}  // namespace
