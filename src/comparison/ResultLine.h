#pragma once
// A comparison in a batch run reduced to one line: who was compared, chart A's total
// power P and net harmony H, and P x H. The line goes into the result list, whose
// sort key is its last 7 characters; the numbers go into the batch totals.

#include <cstdint>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>

#include "common/FixedPoint.h"
#include "comparison/State.h"

namespace comparison {

// A failure of the comparison that ends the calling run; what() is the text to show.
class ComparisonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kResultListFullMessage =
    "The result list is full: it holds 32767 lines, the most it can hold. The run ends here; "
    "the results so far are kept.";

// The first word of a name: up to the first blank from its third character on, or the
// whole name when there is none (a blank in second place does not end it).
std::string FirstWord(std::string_view name);

struct PrefixFields {
  std::string_view natalName;
  std::string_view natalDate;  // "dd mmm yyyy"
  std::string_view natalEmail;
  bool secondPerson = false;  // "2nd Person" ticked; else chart B is transits
  std::string_view secondPersonName;
  std::string_view diurnalDate;  // "dd mmm yyyy"
  std::string_view diurnalEmail;
  bool fullDetails = false;  // the natal date and e-mail too
};

// Two blanks, person 1's first word (with date and e-mail in full detail), " and ",
// then person 2's first word, date and e-mail, or "TRANSITS" and the date.
std::string ResultPrefix(const PrefixFields& fields);

// The column at which the scores start: 125 in full detail, else 80.
inline int ResultLineWidth(bool fullDetails) { return fullDetails ? 125 : 80; }

// H right-aligned in 7 characters as the line's last field. Up to 9999.99 the field
// is "#0.00" (8 characters from 1000 on, the last 7 still reading the whole value);
// beyond that range on either side it is the whole number, so that the last 7
// characters still read H.
std::string HarmonyKeyField(double harmony);

// The three numbers of a result by "0.00" (which "#0.00" writes alike), each written
// once for the result line and the short line.
struct ScoreTexts {
  double harmony = 0;
  std::string powerText;
  std::string harmonyText;
  std::string productText;  // P x H
  // What the writer told of each text, so that the columns are aligned without reading
  // the numbers back; a shape that is not plain aligns its text as the text reads.
  common::FixedPointShape powerShape;
  common::FixedPointShape harmonyShape;
  common::FixedPointShape productShape;
};
ScoreTexts ScoreTextsOf(double power, double harmony);

// Blanks up to the width, then "P =", P, "   (P*H = ", P x H, ")   H =" and H.
std::string ScorePart(double power, double harmony, std::size_t prefixLength, int width);
std::string ScorePart(const ScoreTexts& texts, std::size_t prefixLength, int width);

// The result list's line: the prefix, then the score part. A prefix longer than the
// width is kept whole and the scores follow it directly, so that the line still names
// both people and its last 7 characters still read H.
std::string ResultLineOf(std::string_view prefix, double power, double harmony, int width);
std::string ResultLineOf(std::string_view prefix, const ScoreTexts& texts, int width);
// The same of the prefix of these fields, made in the line itself: the line's first
// prefixLength characters are ResultPrefix(fields).
struct ResultLineText {
  std::string line;
  std::size_t prefixLength = 0;
};
ResultLineText ResultLineOf(const PrefixFields& fields, const ScoreTexts& texts, int width);

// Two blanks, the prefix without its outer blanks, three blanks, then P, H and P x H
// by "0.00", separated by ",".
std::string ShortResultLine(std::string_view prefix, double power, double harmony);
std::string ShortResultLine(std::string_view prefix, const ScoreTexts& texts);

// P, H and P x H by "0.00", separated by ",".
std::string SearchText(double power, double harmony);
std::string SearchText(const ScoreTexts& texts);

// Empties the list: no lines, one empty entry.
void EmptyResultList(ResultList& list);
bool ResultListFull(const ResultList& list);
// Stores the line as the next entry; ComparisonError when the list is full.
// Adds a line; score, when given, is what the sorted list ranks and filters it by
// instead of the number in its last 7 characters.
void StoreResultLine(ResultList& list, std::string line, std::optional<double> score = std::nullopt);
// Room for this many more lines (at most as many as the list holds), so that a long
// run's lines do not grow the list line by line.
void ReserveResultLines(ResultList& list, std::int64_t lines);

void AddToBatchTotals(BatchTotals& totals, double power, double harmony);

}  // namespace comparison
