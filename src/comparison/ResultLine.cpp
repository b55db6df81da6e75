/*
 * Turns one scored pair into the text a batch run keeps, and keeps it in the result list. The
 * numbers P, H and P x H are first written once as ScoreTexts; the full line, the short line and
 * the search text are then assembled from those same strings. The Append helpers write into a
 * string the caller has already reserved, and the public functions wrap them. A stored line must
 * end in the harmony field, because the list is sorted by its last characters. The list itself
 * keeps a spare empty entry behind its lines, which storing fills and then renews.
 */
#include "comparison/ResultLine.h"

#include <algorithm>

#include "chart/ColumnAlign.h"
#include "common/FixedPoint.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/ReportBuffer.h"
#include "comparison/ReportText.h"

namespace comparison {

namespace {

std::string_view FirstWordOf(std::string_view name) {
  // The search starts at index 2, so "Jo Smith" gives "Jo", while "J Smith" is kept whole and "J R
  // Smith" gives "J R".
  std::size_t blank = name.size() > 2 ? name.find(' ', 2) : std::string_view::npos;
  return blank == std::string_view::npos ? name : name.substr(0, blank);
}

}  // namespace

std::string FirstWord(std::string_view name) { return std::string(FirstWordOf(name)); }

namespace {

// Room for a prefix of these fields.
std::size_t PrefixRoom(const PrefixFields& f) {
  // An upper bound: whole names are counted though only first words are written, and 24 covers the
  // fixed text, which is 23 characters at its longest (full detail with transits).
  return f.natalName.size() + f.natalDate.size() + f.natalEmail.size() + f.secondPersonName.size() +
         f.diurnalDate.size() + f.diurnalEmail.size() + 24;
}

void AppendResultPrefix(std::string& prefix, const PrefixFields& f) {
  prefix += "  ";
  prefix += FirstWordOf(f.natalName);
  // Full detail governs person 1 only; a second person's date and e-mail are written in either
  // case.
  if (f.fullDetails) {
    prefix += " (";
    prefix += f.natalDate;
    prefix += ", ";
    prefix += f.natalEmail;
    prefix += ")";
  }
  prefix += " and ";
  if (f.secondPerson) {
    prefix += FirstWordOf(f.secondPersonName);
    prefix += " (";
    prefix += f.diurnalDate;
    prefix += ", ";
    prefix += f.diurnalEmail;
    prefix += ")";
  } else {
    prefix += "TRANSITS (";
    prefix += f.diurnalDate;
    prefix += ")";
  }
}

}  // namespace

std::string ResultPrefix(const PrefixFields& f) {
  // Made once a pair: its room is taken at once.
  std::string prefix;
  prefix.reserve(PrefixRoom(f));
  AppendResultPrefix(prefix, f);
  return prefix;
}

namespace {

// A number's text right-aligned in a column of this width (4: as PadSignedTo4, 6: as
// PadNumberText), the blanks chosen from the shape its writer told.
void AppendAligned(std::string& line, const std::string& text, const common::FixedPointShape& shape, int width) {
  if (!shape.plain) {
    // Without a plain shape the blank count cannot be taken from it, so the padding functions read
    // the text itself. Here a width other than 4 is padded as 6.
    line += width == 4 ? chart::PadSignedTo4(text) : chart::PadNumberText(text);
    return;
  }
  line.append(static_cast<std::size_t>(common::AlignedBlanks(shape, width)), ' ');
  line += text;
}

// The harmony's key field from its "#0.00" text, after the text it ends.
void AppendHarmonyKeyField(std::string& line, const std::string& harmonyText,
                           const common::FixedPointShape& shape, double harmony) {
  // The line may already hold a prefix and scores, so the field is measured, and if need be
  // replaced, from this position on.
  const std::size_t start = line.size();
  AppendAligned(line, harmonyText, shape, 4);
  // Up to 7 characters the field is its own key; a wider one only while its last 7
  // still read the whole number.
  const std::string_view field = std::string_view(line).substr(start);
  if (field.size() <= 7) return;
  // Example: 12345.67 ends in "2345.67", which reads as another number, so the field is rewritten
  // as "  12346". With -1234.56 the last 7 would lose the minus sign, so it becomes "  -1235".
  if (common::LeadingNumber(field.substr(field.size() - 7)) == common::LeadingNumber(field)) return;
  // Drops the field just written but nothing before it; the view into the line is not to be read
  // after this.
  line.resize(start);
  const std::string whole = common::FormatNumber(harmony, "#0");
  if (whole.size() < 7) line.append(7 - whole.size(), ' ');
  line += whole;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone gives an empty view; without this test the positions below would be
  // npos.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The score part after the text it ends.
void AppendScorePart(std::string& line, const ScoreTexts& texts, std::size_t prefixLength, int width) {
  // The prefix length is passed in because the line may be empty when the part is made on its own.
  // A prefix of 50 at width 80 gets 30 blanks; the test also keeps the unsigned subtraction from
  // wrapping for a longer prefix.
  if (prefixLength < static_cast<std::size_t>(width)) line.append(width - prefixLength, ' ');
  line += "P =";
  AppendAligned(line, texts.powerText, texts.powerShape, 4);
  line += "   (P*H = ";
  AppendAligned(line, texts.productText, texts.productShape, 6);
  line += ")   H =";
  // Harmony has to stay the last field, since the sort key is read from the end of the line.
  AppendHarmonyKeyField(line, texts.harmonyText, texts.harmonyShape, texts.harmony);
}

// The order here is P, H, P x H, unlike the score part, which puts the product in the middle.
void AppendSearchText(std::string& line, const ScoreTexts& texts) {
  line += texts.powerText;
  line += ',';
  line += texts.harmonyText;
  line += ',';
  line += texts.productText;
}

// Room for the score part's fields beyond its blanks.
constexpr std::size_t kScoreFieldsRoom = 64;

}  // namespace

std::string HarmonyKeyField(double harmony) {
  std::string text;
  const common::FixedPointShape shape = common::AppendFixedPoint(text, harmony, 2);
  std::string field;
  AppendHarmonyKeyField(field, text, shape, harmony);
  return field;
}

ScoreTexts ScoreTextsOf(double power, double harmony) {
  ScoreTexts texts;
  texts.harmony = harmony;
  texts.powerShape = common::AppendFixedPoint(texts.powerText, power, 2);
  texts.harmonyShape = common::AppendFixedPoint(texts.harmonyText, harmony, 2);
  // The product comes from the unrounded numbers: P 0.126 and H 10 give "1.26", not the 1.30 that
  // the shown "0.13" would suggest.
  texts.productShape = common::AppendFixedPoint(texts.productText, power * harmony, 2);
  return texts;
}

std::string ScorePart(const ScoreTexts& texts, std::size_t prefixLength, int width) {
  std::string part;
  part.reserve(static_cast<std::size_t>(width) + kScoreFieldsRoom);
  AppendScorePart(part, texts, prefixLength, width);
  return part;
}

std::string ScorePart(double power, double harmony, std::size_t prefixLength, int width) {
  return ScorePart(ScoreTextsOf(power, harmony), prefixLength, width);
}

std::string ResultLineOf(std::string_view prefix, const ScoreTexts& texts, int width) {
  std::string line;
  line.reserve(std::max(prefix.size(), static_cast<std::size_t>(width)) + kScoreFieldsRoom);
  line += prefix;
  AppendScorePart(line, texts, prefix.size(), width);
  return line;
}

ResultLineText ResultLineOf(const PrefixFields& fields, const ScoreTexts& texts, int width) {
  ResultLineText result;
  result.line.reserve(std::max(PrefixRoom(fields), static_cast<std::size_t>(width)) + kScoreFieldsRoom);
  AppendResultPrefix(result.line, fields);
  // Taken before the scores are appended, so it marks where the prefix ends even when no blanks
  // follow.
  result.prefixLength = result.line.size();
  AppendScorePart(result.line, texts, result.prefixLength, width);
  return result;
}

std::string ResultLineOf(std::string_view prefix, double power, double harmony, int width) {
  return ResultLineOf(prefix, ScoreTextsOf(power, harmony), width);
}

std::string SearchText(const ScoreTexts& texts) {
  std::string text;
  text.reserve(texts.powerText.size() + texts.harmonyText.size() + texts.productText.size() + 2);
  AppendSearchText(text, texts);
  return text;
}

std::string SearchText(double power, double harmony) { return SearchText(ScoreTextsOf(power, harmony)); }

std::string ShortResultLine(std::string_view prefix, const ScoreTexts& texts) {
  const std::string_view trimmed = Trimmed(prefix);
  std::string line;
  // Two more for the CR LF that a pair search puts after it.
  line.reserve(trimmed.size() + texts.powerText.size() + texts.harmonyText.size() + texts.productText.size() + 9);
  line += "  ";
  line += trimmed;
  line += "   ";
  AppendSearchText(line, texts);
  return line;
}

std::string ShortResultLine(std::string_view prefix, double power, double harmony) {
  return ShortResultLine(prefix, ScoreTextsOf(power, harmony));
}

void EmptyResultList(ResultList& list) {
  // The single empty entry is the spare one that stands behind the last line, here at index 0.
  list.ResultLines.assign(1, std::string());
  list.ResultLineCount = 0;
  list.ResultScores.clear();
}

bool ResultListFull(const ResultList& list) { return list.ResultLineCount >= kMaxResultLines; }

void StoreResultLine(ResultList& list, std::string line, std::optional<double> score) {
  // Tested before anything is changed, so a full list keeps its lines, count and scores when this
  // throws.
  if (ResultListFull(list)) throw ComparisonError(kResultListFullMessage);
  auto index = static_cast<std::size_t>(list.ResultLineCount);
  if (list.ResultLines.size() <= index) list.ResultLines.resize(index + 1);
  list.ResultLines[index] = std::move(line);
  // Scores are held only once a line brings one. If the first comes with the line at index 3,
  // slots 0 to 2 are filled as empty; from then on each stored line gets a slot, so both vectors
  // stay in step.
  if (score || !list.ResultScores.empty()) {
    list.ResultScores.resize(index + 1);
    list.ResultScores[index] = score;
  }
  ++list.ResultLineCount;
  // The spare entry behind the lines.
  common::SizeLinesTo(list.ResultLines, index + 2);
}

void ReserveResultLines(ResultList& list, std::int64_t lines) {
  // The lines and the spare entry behind them.
  const std::int64_t most = std::int64_t{kMaxResultLines} + 1;
  // The sum is made in 64 bits and then clamped: 100 lines held and 50 more ask for 151 entries,
  // while a huge request stops at the list's limit plus the spare.
  list.ResultLines.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(list.ResultLineCount + lines + 1, 0, most)));
}

void AddToBatchTotals(BatchTotals& totals, double power, double harmony) {
  totals.BatchPowerSum += power;
  totals.BatchHarmonySum += harmony;
  // Summed pair by pair, which is not the product of the two sums: (2, 3) and (4, 5) add up to 26,
  // not 6 x 8 = 48.
  totals.BatchPowerHarmonySum += power * harmony;
  ++totals.BatchPairCount;
}

}  // namespace comparison
