/*
 * Lays out the natal and relationship reports, writing two forms side by side: a list of report
 * lines and a copy addressed through a row position. The public functions choose the listed points
 * and hand a Writer to WriteThreeBlocks, which ranks, totals and prints points, signs and houses;
 * the natal report adds group sums, and the strength grid comes last. The copy's position is
 * shared by all the steps, and each step must leave it where the next one starts, so the StepOn
 * and MoveBack counts belong together. In batch mode the report lines are dropped, but the copy is
 * still filled.
 */
#include "cosmodynes/ReportText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "common/Tables.h"
#include "chart/ScoringRules.h"
#include "comparison/ReportText.h"
#include "cosmodynes/ReportLines.h"

namespace cosmodynes {

namespace {

constexpr int kChironPoint = 13;
constexpr int kAscendantPoint = 14;
constexpr int kMcPoint = 15;

using common::At;

// Both halves of a report at once: the report's lines (unless they are not wanted)
// and the copy.
struct Writer {
  // When false, Line and Blank add nothing, while Store goes on filling the copy.
  bool report = true;
  ReportText& out;

  void Line(std::string text) {
    if (report) out.Lines.push_back(std::move(text));
  }
  void Blank(int count = 1) {
    for (int k = 0; k < count; ++k) Line("");
  }
  shell::ReportCopy& Copy() { return out.Copy; }
  // The step counts from the row just stored: 1 goes to the next row, 2 leaves one row empty.
  void Store(std::string_view text, int step = 1) {
    out.Copy.Store(text);
    out.Copy.StepOn(step);
  }
};

// 46 characters hold the label, the power and Har/Disc (19 + 7 + 13 + 7); harmony, discord and the
// relationship share after Har/Disc stay out of the copy.
std::string First46(const std::string& line) { return line.substr(0, std::min<std::size_t>(46, line.size())); }

// The entries of one block: values by entry number 1..count, and which of them the
// tables list.
struct BlockEntries {
  Block block = Block::Planet;
  // Entries above count are ignored even when listed; count may be at most 15, the room in
  // RankedList.
  int count = 0;
  std::array<RowValues, kPointSlots> values{};
  std::array<bool, kPointSlots> listed{};
};

// One block: heading, power-ranked rows, TOTALS, separator and the Har/Disc-ranked
// rows; in the copy the Har/Disc-ranked rows stand beside the power-ranked rows of the
// same rank, and one empty line follows the TOTALS line.
// The listed entries in the order of the power ranking, and the block's totals summed
// over them in that order.
struct PowerRanking {
  std::vector<int> rows;
  BlockTotals totals;
};

PowerRanking RankByPower(const BlockEntries& entries) {
  std::array<double, kPointSlots> keys{};
  for (int k = 1; k <= entries.count; ++k) keys[At(k)] = entries.values[At(k)].power;
  // Unlisted entries are ranked too and only then left out, because they can change the order of
  // equal keys. Keys 5, 5, 7 rank as entries 3, 2, 1; without entry 3 that leaves 2, 1, while
  // ranking the two equal keys alone would give 1, 2.
  RankedList byPower = RankByKey(keys, entries.count);
  PowerRanking ranking;
  for (int rank = 1; rank <= entries.count; ++rank) {
    int entry = byPower.RankedBodies[At(rank)];
    if (entries.listed[At(entry)]) ranking.rows.push_back(entry);
  }
  // Only listed entries count towards the totals, so the printed shares refer to the rows the
  // reader sees, and an unlisted point's power does not lower them.
  for (int entry : ranking.rows) ranking.totals.Add(entries.values[At(entry)]);
  return ranking;
}

void WriteBlock(Writer& w, const BlockEntries& entries, bool relationship) {
  std::array<double, kPointSlots> harDiscKeys{};
  for (int k = 1; k <= entries.count; ++k) harDiscKeys[At(k)] = entries.values[At(k)].HarDisc();
  // The ranking comes before any output, since the first row already needs the finished totals for
  // its shares.
  const PowerRanking ranking = RankByPower(entries);
  const std::vector<int>& powerRows = ranking.rows;
  const BlockTotals& totals = ranking.totals;

  w.Line(HeadingLine(entries.block));
  w.Store(CopyHeadingLine(entries.block));
  for (int entry : powerRows) {
    std::string row = PowerRankedRow(RowLabel(entries.block, entry), entries.values[At(entry)], totals);
    // The copy takes its part first, because the next statement moves the row's text away.
    w.Store(First46(row));
    w.Line(std::move(row));
  }
  w.Blank();
  std::string totalsLine = TotalsLine(totals);
  w.Store(First46(totalsLine));
  w.Line(std::move(totalsLine));
  // Without report lines the Planet totals are kept as the batch run's result.
  if (entries.block == Block::Planet && !w.report) w.out.BatchSummaryLine = BatchSummaryText(totals);
  // Returns to the first ranked row. With 12 rows the heading is at row 0, the rows at 1 to 12 and
  // TOTALS at 13, so the position is 14, and 13 back gives 1.
  w.Copy().MoveBack(static_cast<int>(powerRows.size()) + 1);

  // The "%" stands over the share field, which takes characters 50 to 53 of a relationship row;
  // the natal form has no such share and gets blanks only.
  w.Line(std::string(51, ' ') + (relationship ? "%" : ""));
  RankedList byHarDisc = RankByKey(harDiscKeys, entries.count);
  for (int rank = 1; rank <= entries.count; ++rank) {
    int entry = byHarDisc.RankedBodies[At(rank)];
    // Filters by the same flags as the power ranking, so both lists have the same number of rows
    // and the copy's two halves end together.
    if (!entries.listed[At(entry)]) continue;
    const std::string label = RowLabel(entries.block, entry);
    std::string row = relationship ? HarDiscRankedRowWithShare(label, entries.values[At(entry)], totals)
                                   : HarDiscRankedRow(label, entries.values[At(entry)]);
    w.Copy().SetBeside(First46(row));
    w.Copy().StepOn();
    w.Line(std::move(row));
  }
  // The position is on the TOTALS row again, so two steps leave one empty row before whatever
  // follows.
  w.Copy().StepOn(2);
}

BlockEntries PlanetEntries(const CosmodynesResults& r, int count, const std::array<bool, kPointSlots>& listed) {
  BlockEntries e;
  e.block = Block::Planet;
  e.count = count;
  e.listed = listed;
  for (int p = 1; p <= count; ++p) e.values[At(p)] = {r.TotalPower[At(p)], r.BodyHarmony[At(p)], r.BodyDiscord[At(p)]};
  return e;
}

BlockEntries TwelveEntries(Block block, const TwelveValues& power, const TwelveValues& harmony,
                           const TwelveValues& discord) {
  BlockEntries e;
  e.block = block;
  e.count = 12;
  for (int k = 1; k <= 12; ++k) {
    e.values[At(k)] = {power[At(k)], harmony[At(k)], discord[At(k)]};
    e.listed[At(k)] = true;
  }
  return e;
}

// The copy's heading line with one empty line after it, and the three blocks.
void WriteThreeBlocks(Writer& w, const std::string& copyHeading, const CosmodynesResults& r, int planetCount,
                      const std::array<bool, kPointSlots>& planetsListed, bool relationship) {
  w.Blank();
  // The blank line above goes to the report alone; the report lines never contain this heading.
  w.Store(copyHeading, 2);
  WriteBlock(w, PlanetEntries(r, planetCount, planetsListed), relationship);
  w.Blank();
  WriteBlock(w, TwelveEntries(Block::Sign, r.SignPower, r.SignHarmony, r.SignDiscord), relationship);
  w.Blank();
  WriteBlock(w, TwelveEntries(Block::House, r.HousePower, r.HouseHarmony, r.HouseDiscord), relationship);
}

// ---- Group sums and hemispheres ---------------------------------------------------

struct Group {
  std::string_view label;
  // Shorter lists are filled up with 0 by the initializer; a list of six has no 0 and ends with
  // the array.
  std::array<int, 6> members;  // 0 ends the list
  std::string_view explanation = {};
};

// WriteGroups picks these by position: 0 to 3 are the elements, 4 to 6 the qualities, 7 and 8 the
// last pair. A reordering here must be matched there.
constexpr std::array<Group, 9> kSignGroups = {{
    {"Fire", {1, 5, 9}},
    {"Earth", {2, 6, 10}},
    {"Air", {3, 7, 11}},
    {"Water", {4, 8, 12}},
    {"Cardinal", {1, 4, 7, 10}},
    {"Fixed", {2, 5, 8, 11}},
    {"Common", {3, 6, 9, 12}},
    {"Electric (M)", {1, 3, 5, 7, 9, 11}},
    {"Magnetic (F)", {2, 4, 6, 8, 10, 12}},
}};

constexpr std::array<Group, 7> kHouseGroups = {{
    {"Private", {12, 1, 2, 3}, "(Personal interests and affairs)"},
    {"Friendship", {4, 5, 6, 7}, "(Companionship with others)"},
    {"Community", {8, 9, 10, 11}, "(Public activities)"},
    {"Vitality", {1, 5, 9}, "(Individuality/Life/living it up)"},
    {"Success", {2, 6, 10}, "(Wealth/interest in gaining money)"},
    {"Relationship", {3, 7, 11}, "(Associate with other people)"},
    {"Psychism", {4, 8, 12}, "(Interest in occult or hidden things)"},
}};

struct GroupSums {
  double power = 0;
  double net = 0;
};

template <std::size_t N>
GroupSums Sum(const std::array<int, N>& members, const TwelveValues& power, const TwelveValues& harmony,
              const TwelveValues& discord) {
  GroupSums sums;
  double harmonySum = 0;
  double discordSum = 0;
  for (int m : members) {
    if (m == 0) break;
    sums.power += power[At(m)];
    harmonySum += harmony[At(m)];
    discordSum += discord[At(m)];
  }
  // Harmony and discord are summed separately and subtracted once; adding up the differences
  // member by member could round differently in the last digits.
  sums.net = harmonySum - discordSum;
  return sums;
}

std::string SignGroupLine(const CosmodynesResults& r, int group) {
  const Group& g = kSignGroups[At(group)];
  GroupSums s = Sum(g.members, r.SignPower, r.SignHarmony, r.SignDiscord);
  return GroupLine(g.label, s.power, s.net);
}

std::string HouseGroupLine(const CosmodynesResults& r, int group) {
  const Group& g = kHouseGroups[At(group)];
  GroupSums s = Sum(g.members, r.HousePower, r.HouseHarmony, r.HouseDiscord);
  return GroupLine(g.label, s.power, s.net) + "   " + std::string(g.explanation);
}

std::string Hemisphere(const CosmodynesResults& r, std::string_view label, const std::array<int, 6>& first,
                       const std::array<int, 6>& second) {
  // The two lists passed in split the twelve houses between them, so the two powers together make
  // up the total house power, apart from rounding.
  GroupSums a = Sum(first, r.HousePower, r.HouseHarmony, r.HouseDiscord);
  GroupSums b = Sum(second, r.HousePower, r.HouseHarmony, r.HouseDiscord);
  return HemisphereLine(label, a.power, b.power, a.net, b.net);
}

void WriteGroups(Writer& w, const CosmodynesResults& r) {
  shell::ReportCopy& copy = w.Copy();
  const std::string signsHeader = GroupHeader("Signs");
  w.Line(signsHeader);
  w.Store(signsHeader + std::string(22, ' ') + "Power" + std::string(14, ' ') + "Har/Disc");
  // Elements down the first column, qualities beside them.
  for (int g = 0; g < 4; ++g) {
    std::string line = SignGroupLine(r, g);
    copy.Store(line);
    // No step after the fourth element: the position stays on its row, and the three steps back
    // below then lead to the first element's row.
    if (g < 3) copy.StepOn();
    w.Line(std::move(line));
  }
  copy.MoveBack(3);
  w.Blank();
  for (int g = 4; g < 7; ++g) {
    std::string line = SignGroupLine(r, g);
    copy.SetBeside(line);
    // The qualities stand beside the first three elements, in rows 1 to 3 below the header. The
    // last step of 3 passes the fourth element's row and one empty row, reaching row 6.
    copy.StepOn(g < 6 ? 1 : 3);
    w.Line(std::move(line));
  }
  w.Blank();
  std::string electric = SignGroupLine(r, 7);
  // Stored without a step, so that the magnetic line can be set beside it in the same row.
  copy.Store(electric);
  w.Line(std::move(electric));
  std::string magnetic = SignGroupLine(r, 8);
  copy.SetBeside(magnetic);
  copy.StepOn(2);
  w.Line(std::move(magnetic));
  w.Blank(2);

  const std::string houseHeader = GroupHeader("House");
  w.Line(houseHeader);
  w.Store(houseHeader);
  for (int g = 0; g < 7; ++g) {
    std::string line = HouseGroupLine(r, g);
    // The third and seventh groups close their sections: a step of 2 leaves an empty row in the
    // copy, matched by the blank report line below.
    w.Store(line, g == 2 || g == 6 ? 2 : 1);
    w.Line(std::move(line));
    if (g == 2 || g == 6) w.Blank();
  }
  std::string southNorth = Hemisphere(r, "South/North", {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6});
  w.Store(southNorth);
  w.Line(std::move(southNorth));
  std::string eastWest = Hemisphere(r, "East/West", {10, 11, 12, 1, 2, 3}, {4, 5, 6, 7, 8, 9});
  w.Store(eastWest, 2);
  w.Line(std::move(eastWest));
}

// ---- Aspect-strength grid ---------------------------------------------------------

void WriteStrengthGrid(Writer& w, const CosmodynesResults& r, int anglesOption, bool useChiron,
                       bool relationship) {
  w.Blank(2);
  w.Line(std::string(25, ' ') + "Power is listed in upper right section.");
  w.Line(std::string(25, ' ') + "Harmony is listed in lower left section.");
  w.Blank();
  w.Store(std::string(6, ' ') + "Power is listed in upper right section. Harmony is listed in lower left section.",
          2);
  int c = chart::PointCount(anglesOption);
  // A count of 15 is cut to 14 for a relationship, so that the header has no MC column;
  // ShownPoints takes the MC out of the rows and cells in the same way.
  std::string header(comparison::GridHeader(useChiron, relationship ? std::min(c, 14) : c));
  w.Line(header);
  w.Store(header);
  const std::vector<int> points = ShownPoints(anglesOption, useChiron, relationship);
  for (int i : points) {
    std::string line = comparison::GridRowLabel(i);
    // The row and column order selects the meaning: row 2, column 5 holds the power of that pair,
    // and row 5, column 2 its harmony less discord. The diagonal has no pair and gets a fixed
    // 7-character mark.
    for (int j : points) line += i == j ? "  **** " : comparison::GridCell(r.AspectStrengthGrid[At(i)][At(j)]);
    w.Store(line);
    w.Line(std::move(line));
  }
}

}  // namespace

std::vector<int> ShownPoints(int anglesOption, bool useChiron, bool relationship) {
  std::vector<int> points = chart::ReportedPoints(anglesOption, useChiron);
  // Relies on the MC being the last entry when it is present, and on the list not being empty, as
  // back() needs an element.
  if (relationship && points.back() == kMcPoint) points.pop_back();
  return points;
}

namespace {

std::array<bool, kPointSlots> NatalPlanetsListed(const ReportOptions& options) {
  std::array<bool, kPointSlots> listed{};
  // Uses the same list as the grid, so the natal tables and grid show the same points.
  for (int p : ShownPoints(options.AnglesOption, options.UseChiron, false)) listed[At(p)] = true;
  return listed;
}

}  // namespace

std::string NatalBatchSummary(const CosmodynesResults& results, const ReportOptions& options) {
  // Built from the same entries and ranking as the Planet block, so the text equals the
  // BatchSummaryLine of a batch-mode report, without laying out any lines.
  BlockEntries planets =
      PlanetEntries(results, chart::PointCount(options.AnglesOption), NatalPlanetsListed(options));
  return BatchSummaryText(RankByPower(planets).totals);
}

ReportText NatalReportText(const CosmodynesResults& results, const ReportOptions& options) {
  ReportText out;
  Writer w{!options.BatchMode, out};
  WriteThreeBlocks(w, options.CopyHeading, results, chart::PointCount(options.AnglesOption),
                   NatalPlanetsListed(options), false);
  w.Blank(2);
  WriteGroups(w, results);
  // Batch mode leaves the grid out of the copy as well, not just out of the report lines.
  if (!options.BatchMode) WriteStrengthGrid(w, results, options.AnglesOption, options.UseChiron, false);
  return out;
}

ReportText RelationshipReportText(const CosmodynesResults& results, const ReportOptions& options) {
  ReportText out;
  Writer w{true, out};
  // The ten planets and the Ascendant whatever the angles option (the Ascendant keeps
  // its fixed power), Chiron when used; never the nodes or the MC.
  std::array<bool, kPointSlots> listed{};
  for (int p = 1; p <= 10; ++p) listed[At(p)] = true;
  listed[At(kChironPoint)] = options.UseChiron;
  listed[At(kAscendantPoint)] = true;
  // All 15 points enter the ranking, and the flags then remove the nodes, the MC and an unused
  // Chiron.
  WriteThreeBlocks(w, options.CopyHeading, results, kMcPoint, listed, true);
  w.Blank();
  // Unlike the tables above, the grid still follows the angles option.
  WriteStrengthGrid(w, results, options.AnglesOption, options.UseChiron, true);
  return out;
}

}  // namespace cosmodynes
