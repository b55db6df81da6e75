// The cosmodynes reports' lines and copy from hand-made engine results: the ranking,
// the number fields, the copy's line map, the group sums, the grid and the rows that
// the relationship report lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NumberText.h"
#include "cosmodynes/ReportLines.h"
#include "cosmodynes/ReportText.h"

namespace {

using namespace cosmodynes;

using common::At;

// CurrentLine() serves as the line count here, so the last line read is the one just before it.
std::vector<std::string> CopyLines(const ReportText& text) {
  std::vector<std::string> lines;
  for (int k = 0; k < text.Copy.CurrentLine(); ++k) lines.push_back(text.Copy.Line(k));
  return lines;
}

// The first line with the prefix wins, so callers pass the blanks after a label: "  Sign " must
// not stop at "  Signs ". A missing label gives -1, which most callers use as an index without
// checking.
int IndexOf(const std::vector<std::string>& lines, const std::string& start) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].starts_with(start)) return static_cast<int>(k);
  return -1;
}

// Every scored point with some power, harmony and discord; signs and houses likewise.
CosmodynesResults SomeResults() {
  CosmodynesResults r;
  for (int p = 1; p <= 15; ++p) {
    // Slots 11 and 12 are the nodes; they keep their default scores.
    if (p == 11 || p == 12) continue;
    r.TotalPower[At(p)] = 20 + p;
    r.BodyHarmony[At(p)] = p;
    // A constant discord of 2 makes a point's Har/Disc p - 2: -1 for the Sun (1), 0 for Mercury
    // (2), 8 for the Moon (10). The tests below thus get a negative, a zero and positive values
    // from one set.
    r.BodyDiscord[At(p)] = 2;
  }
  for (int k = 1; k <= 12; ++k) {
    r.SignPower[At(k)] = r.HousePower[At(k)] = 10 * k;
    r.SignHarmony[At(k)] = r.HouseHarmony[At(k)] = k;
    r.SignDiscord[At(k)] = r.HouseDiscord[At(k)] = 1;
  }
  for (int i = 1; i <= 15; ++i)
    for (int j = 1; j <= 15; ++j) r.AspectStrengthGrid[At(i)][At(j)] = 1.5f;
  return r;
}

// The expected orders are those of an exchange sort that swaps only when the later key is strictly
// greater. For 5, 5, 7 the third key changes places with the first, which gives 3, 2, 1; a stable
// sort would give 3, 1, 2. Replacing the algorithm with a library sort would therefore change the
// order of tied rows.
TEST(CosmodynesRanking, EqualKeysFollowTheExchangeSequence) {
  const struct {
    std::array<double, 4> keys;  // slot 0 unused
    std::array<int, 3> order;
  } cases[] = {
      {{0, 5, 5, 7}, {3, 2, 1}},
      {{0, 7, 5, 5}, {1, 2, 3}},
      {{0, 4, 4, 4}, {1, 2, 3}},
      {{0, 1, 3, 2}, {2, 3, 1}},
  };
  for (const auto& c : cases) {
    RankedList list = RankByKey(c.keys, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(list.RankedBodies[At(k)], c.order[At(k - 1)]) << c.keys[1] << " rank " << k;
  }
}

TEST(CosmodynesReportLines, FieldsAndLabels) {
  // A value is right-aligned in seven columns with two decimals, and 1234.5 widens the field to
  // eight. A tiny negative such as -0.001 loses its sign once rounded. A share against a zero
  // total is 0.0 instead of a division by zero.
  const struct {
    std::string text, expected;
  } cases[] = {
      {ValueField(5.25), "   5.25"},
      {ValueField(12.5), "  12.50"},
      {ValueField(123.456), " 123.46"},
      {ValueField(1234.5), " 1234.50"},
      {ValueField(-3.25), "  -3.25"},
      {ValueField(-12.5), " -12.50"},
      {ValueField(-123.45), "-123.45"},
      {ValueField(-0.001), "   0.00"},
      {PercentField(5, 100), " 5.0"},
      {PercentField(12.34, 100), "12.3"},
      {PercentField(7, 7), "100.0"},
      {PercentField(0, 0), " 0.0"},
      {PercentField(3, 0), " 0.0"},
      {RowLabel(Block::House, 1), "     1             "},
      {RowLabel(Block::House, 12), "    12             "},
      {RowLabel(Block::Sign, 12), "  PIS              "},
      {RowLabel(Block::Planet, 13), "  CHIRON           "},
      {GroupLine("Fire", 60.25, -12.5), "  Fire               60.25              -12.50"},
      {HemisphereLine("South/North", 123.4, 56.78, 0, 0), "  South/North       123.40 / 56.78       0.00 / 0.00"},
      {BatchSummaryText({123.456, -7.5}), "   123.46       -7.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  for (Block b : {Block::Planet, Block::Sign, Block::House}) EXPECT_EQ(HeadingLine(b).size(), 93u);
  // The total has to be readable from the last seven characters alone. With two decimals, -1234.40
  // takes eight, and its last seven would read as 1234.40 without the sign. The tolerance of 0.5
  // leaves room for fewer decimals on wide totals.
  for (double total : {-7.5, -999.99, -1234.4, 12345.0}) {
    std::string line = BatchSummaryText({5, total});
    EXPECT_NEAR(common::LeadingNumber(line.substr(line.size() - 7)), total, 0.5) << line;
  }
}

TEST(CosmodynesNatalReport, CopyLineMapForTheSmallestAndTheLargestCharts) {
  const struct {
    int angles;
    bool chiron;
    int rows;
    int signsHeader;
    int copyLines;
  } cases[] = {
      {0, false, 10, 45, 79},
      {1, false, 11, 46, 81},
      {2, true, 13, 48, 85},
  };
  for (const auto& c : cases) {
    ReportText text = NatalReportText(SomeResults(), {c.angles, c.chiron, false, "  HEADING"});
    std::vector<std::string> copy = CopyLines(text);
    const int v = c.rows;
    EXPECT_EQ(copy[0], "  HEADING");
    EXPECT_EQ(copy[1], "");
    EXPECT_TRUE(copy[2].starts_with("  Planet"));
    EXPECT_TRUE(copy[At(v + 3)].starts_with("  TOTALS")) << v;
    EXPECT_EQ(copy[At(v + 4)], "");
    EXPECT_TRUE(copy[At(v + 5)].starts_with("  Sign "));
    EXPECT_TRUE(copy[At(v + 20)].starts_with("  House "));
    EXPECT_EQ(IndexOf(copy, "  Signs "), c.signsHeader);
    EXPECT_EQ(IndexOf(copy, "  East/West"), c.signsHeader + 19);
    EXPECT_EQ(static_cast<int>(copy.size()), c.copyLines);
    // A table row holds its 46 characters, three blanks and the Har/Disc-ranked row.
    EXPECT_EQ(copy[3].size(), 46u + 3 + 46);
    EXPECT_EQ(copy[3].substr(46, 3), "   ");
    EXPECT_EQ(copy[At(c.signsHeader + 1)].substr(0, 6), "  Fire");
    // The right-hand group starts at column 49, after the 46 characters of the left one and three
    // blanks.
    EXPECT_EQ(copy[At(c.signsHeader + 1)].substr(49, 10), "  Cardinal");
    EXPECT_EQ(copy[At(c.signsHeader + 4)].substr(0, 7), "  Water");
    EXPECT_EQ(copy[At(c.signsHeader + 4)].size(), 46u) << "nothing beside Water";
    EXPECT_EQ(copy[At(c.signsHeader + 6)].substr(49, 14), "  Magnetic (F)");
    // The grid: the note, an empty line, the header and one row a shown point.
    EXPECT_EQ(copy[At(c.signsHeader + 21)].substr(0, 11), "      Power");
    EXPECT_EQ(copy[At(c.signsHeader + 22)], "");
    // The grid's first row is 24 lines below the group header: for the smallest chart 79 - (45 +
    // 24) = 10 rows.
    EXPECT_EQ(c.copyLines - (c.signsHeader + 24), v);
  }
}

TEST(CosmodynesNatalReport, PlanetTablesListNeitherNodesNorAnUnusedChiron) {
  CosmodynesResults r = SomeResults();
  // With no discord the node scores 7.5, and Chiron below scores 8.5 - 2 = 6.5. Both rank in the
  // middle of the list, so leaving them out takes a test on each point; cutting off the tail would
  // not do.
  r.BodyHarmony[11] = 7.5;  // a node's Har/Disc between the listed points' values
  r.BodyHarmony[13] = 8.5;
  ReportText text = NatalReportText(r, {1, false, false, ""});
  int planetRows = 0;
  for (const std::string& line : text.Lines) {
    EXPECT_FALSE(line.starts_with("  N. NODE") || line.starts_with("  S. NODE") || line.starts_with("  CHIRON"))
        << line;
    // The grid's labels are in mixed case ("  Sun", "  Asc"), so only the table rows match: two
    // labels in each of two tables make 4.
    if (line.starts_with("  ASC ") || line.starts_with("  SUN ")) ++planetRows;
  }
  EXPECT_EQ(planetRows, 4) << "both tables";
}

TEST(CosmodynesNatalReport, BatchModeMakesTheSummaryAndTheCopyOnly) {
  ReportText text = NatalReportText(SomeResults(), {0, false, true, "  H"});
  EXPECT_TRUE(text.Lines.empty());
  std::vector<std::string> copy = CopyLines(text);
  EXPECT_EQ(copy.back(), "") << "the empty line after East/West";
  // East/West being next to last shows that the batch copy ends before the grid.
  EXPECT_EQ(IndexOf(copy, "  East/West"), static_cast<int>(copy.size()) - 2);
  // Points 1..10: power 21..30, Har/Disc -1..8.
  EXPECT_EQ(text.BatchSummaryLine, "   255.00       35.00");
  EXPECT_EQ(NatalBatchSummary(SomeResults(), {0, false, true, ""}), text.BatchSummaryLine);
}

TEST(CosmodynesNatalReport, EmptyColumnsShowZeroSharesAndEveryLine) {
  CosmodynesResults none;  // nothing scored at all
  ReportText text = NatalReportText(none, {1, false, false, ""});
  for (const std::string& line : text.Lines) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
  }
  // With every key tied at zero no exchange takes place, so the points stay in number order and
  // the Sun comes first.
  EXPECT_EQ(text.Lines[2], "  SUN                 0.00   0.0          0.00               0.00     0.0        0.00      0.0");
  EXPECT_NE(std::find(text.Lines.begin(), text.Lines.end(),
                      "  South/North         0.00 / 0.00       0.00 / 0.00"),
            text.Lines.end());
  EXPECT_EQ(text.Lines.back().substr(0, 14), "  Asc    ---- ");
}

// Cells above the diagonal hold power and those below it harmony less discord, so the two halves
// must not be swapped or mirrored. The diagonal shows **** and a zero cell ----. Label and cells
// are seven characters wide each: Mars, the fourth column, ends the Sun's row at 7 + 4 x 7 = 35.
TEST(CosmodynesAspectStrengthGrid, CellsAndShownPoints) {
  CosmodynesResults r;
  r.AspectStrengthGrid[1][4] = 12.25f;  // Sun-Mars power
  r.AspectStrengthGrid[4][1] = -2.5f;   // Mars-Sun harmony less discord
  r.AspectStrengthGrid[2][3] = 5.25f;
  r.AspectStrengthGrid[3][2] = -12.0f;
  ReportText natal = NatalReportText(r, {2, true, false, ""});
  const std::vector<std::string>& lines = natal.Lines;
  auto row = [&](const std::string& label) { return lines[At(IndexOf(lines, label))]; };
  EXPECT_EQ(lines[At(IndexOf(lines, "          Sun"))],
            "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Chi    Asc    MC");
  EXPECT_EQ(row("  Sun  ").substr(0, 35), "  Sun    ****   ----   ----  12.25 ");
  EXPECT_EQ(row("  Mar  ").substr(0, 14), "  Mar   -2.50 ");
  EXPECT_EQ(row("  Mer  ").substr(14, 14), "  ****   5.25 ");
  EXPECT_EQ(row("  Ven  ").substr(14, 7), "-12.00 ");
  EXPECT_EQ(lines.back().substr(0, 7), "  MC   ");
  EXPECT_EQ(lines.back().size(), 7u + 13 * 7);

  // The same options that gave the natal grid an MC row and column end this one at the Ascendant.
  ReportText relationship = RelationshipReportText(r, {2, true, false, ""});
  EXPECT_EQ(relationship.Lines.back().substr(0, 7), "  Asc  ");
  EXPECT_TRUE(relationship.Lines[At(IndexOf(relationship.Lines, "          Sun"))].ends_with("Chi    Asc"));
  EXPECT_EQ(ShownPoints(0, false, false).size(), 10u);
}

// The relationship report ranks all fifteen points (the MC with its fixed 15) and
// lists the ten planets, the Ascendant and a used Chiron, never the MC.
TEST(CosmodynesRelationshipReport, PlanetTablesNeverListTheMc) {
  // In the first case ten points score above the MC's 15, with Chiron (12) and the Sun (9) below
  // it. Taking the first twelve ranks would list the MC and lose the Sun, so the MC has to be
  // passed over by its number. The second case puts the tie right at that limit, on ranks 12 and
  // 13.
  const struct {
    const char* what;
    double sunPower;
    double chironPower;
  } cases[] = {
      {"a planet and Chiron below the MC", 9, 12},
      {"a planet tied with the MC", 15, 30},
  };
  for (const auto& c : cases) {
    CosmodynesResults r = SomeResults();
    r.TotalPower[1] = c.sunPower;
    r.TotalPower[13] = c.chironPower;
    r.TotalPower[15] = 15;
    r.BodyHarmony[15] = r.BodyDiscord[15] = 0;
    // The angles option is 0, yet the Ascendant is expected: twelve points in two tables make the
    // 24 rows.
    ReportText text = RelationshipReportText(r, {0, true, false, ""});
    std::vector<std::string> planetRows;
    for (const std::string& line : text.Lines) {
      if (line.starts_with("  Sign ")) break;
      if (line.size() > 19 && line[2] != ' ' && !line.starts_with("  Planet") && !line.starts_with("  TOTALS"))
        planetRows.push_back(line.substr(0, 12));
    }
    EXPECT_EQ(planetRows.size(), 24u) << c.what;
    for (const std::string& row : planetRows) EXPECT_NE(row, "  MC        ") << c.what;
    EXPECT_EQ(std::count(planetRows.begin(), planetRows.end(), "  SUN       "), 2) << c.what;
    EXPECT_EQ(std::count(planetRows.begin(), planetRows.end(), "  CHIRON    "), 2) << c.what;
    // Totals over the listed rows only: 1..10, 13 and 14.
    double power = 0;
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) power += r.TotalPower[At(p)];
    // In the first case the sum is 289; counting the MC would make it 304.
    EXPECT_EQ(text.Lines[At(IndexOf(text.Lines, "  TOTALS"))].substr(19, 7), ValueField(power)) << c.what;
  }
}

TEST(CosmodynesRelationshipReport, HarDiscSharesAgainstThePositiveAndNegativeTotals) {
  CosmodynesResults r = SomeResults();  // points: harmony p, discord 2
  ReportText text = RelationshipReportText(r, {1, false, false, ""});
  // Positive Har/Disc: 0 (Mercury) up to 8 (Moon) and 12 (Ascendant) = 48; negative: 1 (Sun).
  auto row = [&](const char* label) {
    // A point has a row in both planet tables. The one wanted here is blank in columns 26 to 38
    // and has its share at column 49. If no row fits, the empty string makes substr throw and the
    // test fails.
    for (const std::string& line : text.Lines)
      if (line.starts_with(label) && line.size() > 53 && line.substr(26, 13) == std::string(13, ' ')) return line;
    return std::string();
  };
  // The Ascendant's 12 of 48 is 25.0, while the Sun's -1 is measured against the negative total of
  // 1 and gives 100.0.
  EXPECT_EQ(row("  ASC ").substr(49, 4), "25.0");
  EXPECT_EQ(row("  MERCURY ").substr(49, 4), " 0.0");
  EXPECT_EQ(row("  SUN ").substr(49, 5), "100.0");
  EXPECT_EQ(text.Lines[At(IndexOf(text.Lines, "                                                   %"))].size(), 52u);
}

}  // namespace
