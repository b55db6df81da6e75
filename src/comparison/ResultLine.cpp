#include "comparison/ResultLine.h"

#include "chart/ColumnAlign.h"
#include "common/FixedPoint.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "comparison/ReportText.h"

namespace comparison {

std::string FirstWord(std::string_view name) {
  std::size_t blank = name.size() > 2 ? name.find(' ', 2) : std::string_view::npos;
  return std::string(blank == std::string_view::npos ? name : name.substr(0, blank));
}

std::string ResultPrefix(const PrefixFields& f) {
  std::string prefix = "  " + FirstWord(f.natalName);
  if (f.fullDetails) {
    prefix += " (";
    prefix += f.natalDate;
    prefix += ", ";
    prefix += f.natalEmail;
    prefix += ")";
  }
  prefix += " and ";
  if (f.secondPerson) {
    prefix += FirstWord(f.secondPersonName);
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
  return prefix;
}

namespace {

// The harmony's key field from its "#0.00" text.
std::string HarmonyKeyFieldOf(const std::string& harmonyText, double harmony) {
  std::string field = chart::PadSignedTo4(harmonyText);
  if (field.size() <= 7 ||
      common::LeadingNumber(field.substr(field.size() - 7)) == common::LeadingNumber(field)) {
    return field;
  }
  std::string whole = common::FormatNumber(harmony, "#0");
  return whole.size() < 7 ? std::string(7 - whole.size(), ' ') + whole : whole;
}

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string HarmonyKeyField(double harmony) { return HarmonyKeyFieldOf(common::FixedPointText(harmony, 2), harmony); }

ScoreTexts ScoreTextsOf(double power, double harmony) {
  return {harmony, common::FixedPointText(power, 2), common::FixedPointText(harmony, 2),
          common::FixedPointText(power * harmony, 2)};
}

std::string ScorePart(const ScoreTexts& texts, std::size_t prefixLength, int width) {
  std::size_t blanks = prefixLength < static_cast<std::size_t>(width) ? width - prefixLength : 0;
  std::string part(blanks, ' ');
  part += "P =";
  part += chart::PadSignedTo4(texts.powerText);
  part += "   (P*H = ";
  part += chart::PadNumberText(texts.productText);
  part += ")   H =";
  part += HarmonyKeyFieldOf(texts.harmonyText, texts.harmony);
  return part;
}

std::string ScorePart(double power, double harmony, std::size_t prefixLength, int width) {
  return ScorePart(ScoreTextsOf(power, harmony), prefixLength, width);
}

std::string ResultLineOf(std::string_view prefix, const ScoreTexts& texts, int width) {
  return std::string(prefix) + ScorePart(texts, prefix.size(), width);
}

std::string ResultLineOf(std::string_view prefix, double power, double harmony, int width) {
  return ResultLineOf(prefix, ScoreTextsOf(power, harmony), width);
}

std::string SearchText(const ScoreTexts& texts) {
  return texts.powerText + "," + texts.harmonyText + "," + texts.productText;
}

std::string SearchText(double power, double harmony) { return SearchText(ScoreTextsOf(power, harmony)); }

std::string ShortResultLine(std::string_view prefix, const ScoreTexts& texts) {
  return "  " + Trimmed(prefix) + "   " + SearchText(texts);
}

std::string ShortResultLine(std::string_view prefix, double power, double harmony) {
  return ShortResultLine(prefix, ScoreTextsOf(power, harmony));
}

void EmptyResultList(ResultList& list) {
  list.ResultLines.assign(1, std::string());
  list.ResultLineCount = 0;
  list.ResultScores.clear();
}

bool ResultListFull(const ResultList& list) { return list.ResultLineCount >= kMaxResultLines; }

void StoreResultLine(ResultList& list, std::string line, std::optional<double> score) {
  if (ResultListFull(list)) throw ComparisonError(kResultListFullMessage);
  auto index = static_cast<std::size_t>(list.ResultLineCount);
  if (list.ResultLines.size() <= index) list.ResultLines.resize(index + 1);
  list.ResultLines[index] = std::move(line);
  if (score || !list.ResultScores.empty()) {
    list.ResultScores.resize(index + 1);
    list.ResultScores[index] = score;
  }
  ++list.ResultLineCount;
  list.ResultLines.resize(index + 2);
}

void AddToBatchTotals(BatchTotals& totals, double power, double harmony) {
  totals.BatchPowerSum += power;
  totals.BatchHarmonySum += harmony;
  totals.BatchPowerHarmonySum += power * harmony;
  ++totals.BatchPairCount;
}

}  // namespace comparison
