// The composite planet listing and the composite aspect grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/CompositeReports.h"
#include "common/Tables.h"

namespace {

using chart::ClassifySeparation;
using chart::CompositeGridRules;

// ---- The listing ----------------------------------------------------------------------

TEST(CompositeListingTest, NamesAreCutTo26AndPadded) {
  // Thirty characters, so the cut at 26 drops just the four digits.
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  const std::string ten = "Mary Major";
  EXPECT_EQ(chart::CompositeListingHeading(thirty, ten),
            "  ABCDEFGHIJKLMNOPQRSTUVWXYZ Mary Major                  Composite Planets");
  EXPECT_EQ(chart::CompositeListingHeading(ten, thirty),
            "  Mary Major                 ABCDEFGHIJKLMNOPQRSTUVWXYZ  Composite Planets");
  const std::string heading = chart::CompositeListingHeading(ten, ten);
  EXPECT_EQ(heading.find("Mary"), 2u);
  // Both names are equal here, so the search starts at 3 to pass over the first one at 2. The
  // second begins at 2 + 26 + 1 = 29, and the title at 29 + 26 + 2 = 57.
  EXPECT_EQ(heading.find("Mary", 3), 29u) << "the second name starts in column 30";
  EXPECT_EQ(heading.find("Composite"), 57u) << "column 58";
}

struct ListedCharts {
  common::ChartSet natal, second, composite;
};

// The composite values are written in by hand, so the listing is tested apart from the midpoint
// calculation. They still agree with it: the Sun's two longitudes average 228.300594, and the
// shorter arc's midpoint is the point opposite, 48.300594. Mars's arc is about 150.96, hence its
// A.
ListedCharts Charts() {
  ListedCharts c;
  c.natal.Longitudes[common::kSun] = 354.065761;
  c.second.Longitudes[common::kSun] = 102.535427;
  c.composite.Longitudes[common::kSun] = 48.300594;
  c.natal.Longitudes[common::kMars] = 315.660894;
  c.second.Longitudes[common::kMars] = 106.616681;
  c.composite.Longitudes[common::kMars] = 31.138787;
  c.natal.RetrogradeFlags[common::kMercury - 1] = 'R';
  c.second.RetrogradeFlags[common::kJupiter - 1] = 'R';
  c.composite.RetrogradeFlags[common::kMars - 1] = 'A';
  return c;
}

// Minutes are rounded, not cut: 354.065761 is 24 degrees of Pisces and 3.95 minutes, shown as 04.
// The three blocks start at offsets 0, 29 and 57, the last two under the second name and the title
// of the heading. In each, a name field of ten characters comes before the mark.
TEST(CompositeListingTest, LineColumns) {
  const ListedCharts c = Charts();
  const struct {
    int body;
    const char* line;
  } cases[] = {
      {common::kSun, "  24 PIS 04  SUN             12 CAN 32   SUN             18 TAU 18   SUN        "},
      {common::kMars, "  15 AQU 40  MARS            16 CAN 37   MARS            01 TAU 08   MARS      A"},
      {common::kMercury, "  00 ARI 00  MERCURY   R     00 ARI 00   MERCURY         00 ARI 00   MERCURY    "},
      {common::kJupiter, "  00 ARI 00  JUPITER         00 ARI 00   JUPITER   R     00 ARI 00   JUPITER    "},
      {common::kSouthNode,
       "  00 ARI 00  S. NODE         00 ARI 00   S. NODE         00 ARI 00   S. NODE    "},
  };
  for (const auto& k : cases) {
    const std::string line = chart::CompositeListingLine(c.natal, c.second, c.composite, k.body);
    EXPECT_EQ(line, k.line);
    // The third mark is the 80th character, so a body without one must still end in a space.
    EXPECT_EQ(line.size(), 80u);
  }
}

TEST(CompositeListingTest, TitleHeadingAndBodyOrderWithTheSouthNodeAndTheEmptySlot) {
  const ListedCharts c = Charts();
  const std::vector<std::string> lines =
      chart::CompositeListingLines(c.natal, c.second, c.composite, "A", "B");
  ASSERT_EQ(lines.size(), 4u + 20u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(29, ' ') + "Composite Planet Listing");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], chart::CompositeListingHeading("A", "B"));
  // The Moon, body 10, is listed straight after the Sun; the rest follow by number, with the empty
  // slot 20 last.
  const int order[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (std::size_t i = 0; i < 20; ++i) {
    // Offset 13 is the name field of the first block.
    EXPECT_EQ(lines[4 + i].substr(13, 10), common::BodyNameField(order[i])) << i;
  }
}

// ---- The grid -------------------------------------------------------------------------

common::OptionValues CompositeOrbs(float general, float nodes, float lights, float quincunx) {
  common::OptionValues options;
  options.Set(51, general);
  options.Set(52, nodes);
  options.Set(53, lights);
  options.Set(54, quincunx);
  return options;
}

// Code 1 means no aspect; 2 to 6 are conjunction, sextile, square, trine and opposition, and 11 is
// the quincunx. Bounds count as inside: with an orb of 8 the sextile reaches 68. If the Sun or
// Moon is in the pair, the lights' orb applies even beside a node, so Sun to North Node ends at 90
// + 10 = 100 and 101 has no aspect. Where windows overlap the later test wins: with a general orb
// of 28, 148 fits both trine and quincunx and gives 11.
TEST(CompositeAspectGridTest, WindowsOrbsByPairAndTheLaterTestWinning) {
  using common::kJupiter, common::kMars, common::kMoon, common::kNorthNode, common::kSaturn,
      common::kSouthNode, common::kSun, common::kVenus;
  const common::OptionValues o = CompositeOrbs(8, 12, 10, 2);
  const struct {
    const char* what;
    int body1, body2;
    common::OptionValues options;
    double separation;
    int code;
  } cases[] = {
      {"general orb, on the bound", kMars, kVenus, o, 68, 3},
      {"a hundredth outside", kMars, kVenus, o, 68.01, 1},
      {"opposition from 180 - orb", kMars, kSaturn, o, 172, 6},
      {"just short", kMars, kSaturn, o, 171.99, 1},
      {"conjunction on the orb", kMars, kSaturn, o, 8, 2},
      {"nodes' orb", kMars, kNorthNode, o, 102, 4},
      {"South Node too", kSouthNode, kJupiter, o, 132, 5},
      {"Sun-Moon: the lights' orb although the nodes' is larger", kSun, kMoon, o, 70, 3},
      {"Sun-Moon outside the lights' orb", kSun, kMoon, o, 71, 1},
      {"Sun-North Node: the lights' orb, not the larger nodes' orb", kSun, kNorthNode, o, 101, 1},
      {"Moon-South Node within the lights' orb", kMoon, kSouthNode, o, 100, 4},
      {"quincunx 145 lies outside slot 54", kMars, kSaturn, CompositeOrbs(8, 4, 10, 2), 145, 1},
      {"quincunx on its bound", kMars, kSaturn, CompositeOrbs(8, 4, 10, 2), 152, 11},
      {"quincunx a hundredth outside", kMars, kSaturn, CompositeOrbs(8, 4, 10, 2), 152.01, 1},
      {"trine then quincunx: the later wins", kMars, kSaturn, CompositeOrbs(28, 4, 10, 2), 148, 11},
      {"quincunx then opposition", kMars, kSaturn, CompositeOrbs(30, 4, 10, 2), 150, 6},
      {"no semi-sextile in the composite", kMars, kSaturn, o, 30, 1},
      {"no sesquisquare", kMars, kSaturn, o, 135, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifySeparation(c.separation, CompositeGridRules(c.body1, c.body2, c.options)).code, c.code)
        << c.what;
  }
}

// Adding and subtracting leaves each separation a rounding error above its bound. As a float the
// first becomes exactly 152 and still counts as a quincunx, while the second, compared as a
// double, stays above 8 and is no conjunction.
TEST(CompositeAspectGridTest, TheQuincunxComparesInSinglePrecisionTheOthersInDouble) {
  const common::OptionValues o = CompositeOrbs(8, 4, 10, 2);
  const double quincunx = (104.09 + 152.0) - 104.09;  // a hair above 152
  const double conjunction = (10.1 + 8.0) - 10.1;     // a hair above 8
  // Both sums must really end above their bounds, or the two checks below would prove nothing
  // about precision.
  ASSERT_GT(quincunx, 152.0);
  ASSERT_GT(conjunction, 8.0);
  EXPECT_EQ(ClassifySeparation(quincunx, CompositeGridRules(4, 6, o)).code, 11);
  EXPECT_EQ(ClassifySeparation(conjunction, CompositeGridRules(4, 6, o)).code, 1);
}

// Columns run from slot 20 down, so row b holds the bodies from 20 to b + 1 and then its own
// diagonal mark, 21 - b cells in all. The Sun's row has no such mark and keeps 19 cells. Each cell
// takes 5 characters after a label of 7.
TEST(CompositeAspectGridTest, HalfGridRowsAndLegend) {
  common::ChartSet composite;
  composite.Longitudes[common::kSun] = 359.0;  // near slot 20's 0 degrees
  composite.Longitudes[common::kMercury] = 60.0;
  composite.Longitudes[common::kVenus] = 120.0;
  const std::vector<std::string> lines = chart::CompositeAspectGridLines(composite, CompositeOrbs(8, 4, 10, 2));
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "COMPOSITE CHART PLANETARY ASPECTS");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], common::CompositeAspectGridHeader);
  const std::string& sun = lines[5];
  EXPECT_EQ(sun.size(), 7u + 19u * 5u) << "19 aspect cells and no diagonal mark";
  EXPECT_EQ(sun.find("***"), std::string::npos);
  // Slot 20 at 0 lies 1 degree from the Sun, well within the orb, so only a rule that leaves the
  // slot out gives dashes here.
  EXPECT_EQ(sun.substr(7, 5), "---  ") << "no conjunction with the empty slot";
  // Cells 17 and 18 are bodies 3 and 2. From 359 they lie 121 and 61 away over the shorter arc,
  // each 1 degree off its exact aspect.
  EXPECT_EQ(sun.substr(7 + 5 * 17, 10), "120   60  ") << "Venus and Mercury, the last two columns";
  for (int b = 2; b <= 20; ++b) {
    const std::string& row = lines[static_cast<std::size_t>(4 + b)];
    EXPECT_EQ(row.size(), 7u + 5u * static_cast<std::size_t>(21 - b)) << b;
    EXPECT_EQ(row.substr(row.size() - 5), "***  ") << b;
    // The first column is the empty slot, which shows dashes in every row but its own, where the
    // diagonal falls.
    EXPECT_EQ(row.substr(7, 5), b == 20 ? "***  " : "---  ") << b;
  }
  EXPECT_EQ(lines[5 + 1].substr(7 + 5 * 17, 5), " 60  ") << "Mercury to Venus";
  EXPECT_EQ(lines[24], "  Unu  ***  ");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "    0  = conjunction    60 = sextile         90 = square        120 = trine");
  EXPECT_EQ(lines[27], "  180  = opposition    150 = quincunx");
  // Four title lines, the header, 20 rows, a blank line and two legend lines make 28.
  EXPECT_EQ(lines.size(), 28u);
}

}  // namespace
