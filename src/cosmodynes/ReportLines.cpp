/*
 * Turns finished scores into the text of single report lines; nothing here keeps state, and the
 * lines come back without a line end. ValueField and PercentField make the number fields, and the
 * row, TOTALS and group functions set them behind a 19-character label, so that power and Har/Disc
 * keep their columns from one line to the next. BlockTotals has to be filled from a whole block
 * first, because the shares in a row are taken against the complete totals. The gaps are counted
 * by hand, so a change to one field or gap must be carried through the other lines with the same
 * columns.
 */
#include "cosmodynes/ReportLines.h"

#include <cmath>
#include <cstddef>

#include "chart/ChartListings.h"
#include "chart/ColumnAlign.h"
#include "common/Mask.h"
#include "common/Tables.h"
#include "comparison/ResultLine.h"

namespace cosmodynes {

using common::FormatNumber;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Two blanks, the label, and blanks up to 19 characters in all.
std::string PaddedLabel(std::string_view label) {
  std::string text = "  ";
  text += label;
  // The test also guards the unsigned subtraction: a label that already fills 19 characters is
  // left as it is, with no blank behind it.
  if (text.size() < 19) text += Blanks(19 - text.size());
  return text;
}

}  // namespace

std::string ValueField(double value) { return chart::PadSignedTo4(FormatNumber(value, "###0.00")); }

std::string PercentField(double value, double total) {
  // This test must come before the division. For other totals, 2.5 out of 20 gives 12.5.
  if (total == 0) return " 0.0";
  return chart::PadTo2(FormatNumber(value * 100 / total, "#0.0"));
}

std::string RowLabel(Block block, int entry) {
  switch (block) {
    case Block::Planet:
      return "  " + std::string(common::BodyNameField(entry)) + Blanks(7);
    case Block::Sign:
      return "  " + std::string(common::SignAbbreviation(entry)) + Blanks(14);
    case Block::House:
      break;
  }
  std::string number = std::to_string(entry);
  // The subtraction is unsigned, so the number may have at most 6 characters; house 12 gets 4
  // blanks in front and 13 behind, 19 in all.
  return Blanks(6 - number.size()) + number + Blanks(13);
}

std::string HeadingLine(Block block) {
  switch (block) {
    case Block::Planet:
      // The harmony "%" stands one column further right here than in the Sign and House headings,
      // and the discord "%" takes one blank less, so the three headings all end at 93 characters.
      return "  Planet" + Blanks(13) + "Power    %" + Blanks(9) + "Har/Disc     " + Blanks(6) +
             "Harmony     %" + Blanks(7) + "Discord      %";
    case Block::Sign:
      return "  Sign" + Blanks(15) + "Power    %" + Blanks(9) + "Har/Disc     " + Blanks(6) +
             "Harmony    %" + Blanks(7) + "Discord       %";
    case Block::House:
      break;
  }
  return "  House" + Blanks(14) + "Power    %" + Blanks(9) + "Har/Disc     " + Blanks(6) + "Harmony    %" +
         Blanks(7) + "Discord       %";
}

std::string CopyHeadingLine(Block block) {
  std::string word = block == Block::Planet ? "Planet" + Blanks(13)
                     : block == Block::Sign ? "Sign" + Blanks(15)
                                            : "House" + Blanks(14);
  return "  " + word + "Power    %" + Blanks(9) + "Har/Disc" + Blanks(22) + "Power" + Blanks(14) + "Har/Disc";
}

void BlockTotals::Add(const RowValues& row) {
  power += row.power;
  harDisc += row.HarDisc();
  harmony += row.harmony;
  discord += row.discord;
  if (row.HarDisc() >= 0) {
    // The two sums are kept apart so that a share is never taken against a net total in which rows
    // cancel. Rows of 3, -2 and -1 give harDisc 0, positiveHarDisc 3 and negativeHarDisc 3.
    positiveHarDisc += row.HarDisc();
  } else {
    negativeHarDisc -= row.HarDisc();
  }
}

std::string PowerRankedRow(const std::string& label, const RowValues& row, const BlockTotals& totals) {
  // With fields of normal width, Har/Disc ends at character 46: 19 + 7 + 2 + 4 + 7 + 7. The copy
  // cuts its rows there.
  return label + ValueField(row.power) + Blanks(2) + PercentField(row.power, totals.power) + Blanks(7) +
         ValueField(row.HarDisc()) + Blanks(12) + ValueField(row.harmony) + Blanks(4) +
         PercentField(row.harmony, totals.harmony) + Blanks(5) + ValueField(row.discord) + Blanks(5) +
         PercentField(row.discord, totals.discord);
}

std::string HarDiscRankedRow(const std::string& label, const RowValues& row) {
  // The 13 blanks replace a share with its gaps: 2 + 4 + 7 after the power and 4 + 4 + 5 after the
  // harmony.
  return label + ValueField(row.power) + Blanks(13) + ValueField(row.HarDisc()) + Blanks(12) +
         ValueField(row.harmony) + Blanks(13) + ValueField(row.discord);
}

std::string HarDiscRankedRowWithShare(const std::string& label, const RowValues& row,
                                      const BlockTotals& totals) {
  double harDisc = row.HarDisc();
  // Both totals are positive sizes, so the sign is turned for a negative row: -2 against a
  // negative total of 3 shows 66.7.
  std::string share = harDisc >= 0 ? PercentField(harDisc, totals.positiveHarDisc)
                                   : PercentField(-harDisc, totals.negativeHarDisc);
  return label + ValueField(row.power) + Blanks(13) + ValueField(harDisc) + Blanks(3) + share + Blanks(5) +
         ValueField(row.harmony) + Blanks(13) + ValueField(row.discord);
}

std::string TotalsLine(const BlockTotals& totals) {
  return "  TOTALS" + Blanks(11) + ValueField(totals.power) + Blanks(13) + ValueField(totals.harDisc) +
         Blanks(12) + ValueField(totals.harmony) + Blanks(13) + ValueField(totals.discord);
}

std::string BatchSummaryText(const BlockTotals& planetTotals) {
  // The Har/Disc total is the line's key: written like a result line's so that its last
  // 7 characters keep the sign of a total of -1000 or less.
  return "  " + ValueField(planetTotals.power) + Blanks(5) + comparison::HarmonyKeyField(planetTotals.harDisc);
}

std::string CopyHeadingText(std::string_view name, const common::ChartInput& input, int dateOrder) {
  std::string text = "  ";
  text += name;
  text += ", " + chart::FormatChartDate(input.DateText, dateOrder);
  text += ", TZ = " + FormatNumber(input.TimeZone, "##0.0");
  text += ", " + FormatNumber(input.Time, "#0.00") + " " + input.AmPm;
  // The word after the number gives the direction, so the sign is dropped here; the time zone
  // above keeps its sign.
  text += ", " + FormatNumber(std::fabs(input.Latitude), "##0.00") + " " + input.NorthSouthWord;
  text += ", " + FormatNumber(std::fabs(input.Longitude), "##0.00") + " " + input.EastWestWord;
  return text;
}

std::string GroupHeader(std::string_view word) {
  return "  " + std::string(word) + Blanks(14) + "Power" + Blanks(14) + "Har/Disc";
}

std::string GroupLine(std::string_view label, double power, double net) {
  return PaddedLabel(label) + ValueField(power) + Blanks(13) + ValueField(net);
}

std::string HemisphereLine(std::string_view label, double power1, double power2, double net1,
                           double net2) {
  std::string powers = FormatNumber(power1, "###0.00") + " / " + FormatNumber(power2, "###0.00");
  std::string nets = FormatNumber(net1, "###0.00") + " / " + FormatNumber(net2, "###0.00");
  return PaddedLabel(label) + chart::PadSignedTo4(powers) + Blanks(4) + chart::PadSignedTo4(nets);
}

}  // namespace cosmodynes
