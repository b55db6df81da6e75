#pragma once
// The texts and decisions of one search pass that need no window: the date text of
// the heads and day lists, the two forms of a day head, the print decision and the
// answer to the number-of-years prompt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/DateText.h"
#include "common/OptionValues.h"
#include "search/Criteria.h"

namespace search {

// "05 Mar 2024": the day as two digits, the month abbreviation and the year; years
// 10 to 999 end in "AD", 1 to 9 in "AD " and 0 and below count back as "BC " (0 is
// "1BC ", -10 is "11BC ").
std::string FormatDateText(std::int16_t month, std::int16_t day, std::int16_t year);

// The head of a day: two blanks, the date text, ",", the comparison's text, CR LF.
std::string DayHead(std::int16_t month, std::int16_t day, std::int16_t year, std::string_view comparisonText);

// The declination stage's own head of a day: the day's date text (as written in the
// regional order) read back and written "dd mmm yyyy". A text that reads as no date,
// or one whose year the mask cannot write in four digits, gives the date of
// FormatDateText instead, so the head always names the day.
std::string ParallelsDayHead(std::string_view workDateText, common::DateOrder order, std::int16_t month,
                             std::int16_t day, std::int16_t year, std::string_view comparisonText);

// What the head of one pass is made from.
struct PassHeadParts {
  bool pairRun = false;
  std::int16_t month = 0;  // the day's date (day runs)
  std::int16_t day = 0;
  std::int16_t year = 0;
  std::string_view workDateText;  // the day's date in the regional order (day runs)
  common::DateOrder order = common::DateOrder::MonthDayYear;
  std::string_view comparisonText;  // without leading blanks; in a pair run it ends in CR LF
};

// The head a first hit writes: in a pair run the comparison's text unchanged, in
// either form; in a day run DayHead, or ParallelsDayHead for the declination stage.
std::string PassHead(const PassHeadParts& parts, HeadForm form);

// What the print decision reads of the Parameters window and the options.
struct PrintSettings {
  bool printExclusions = false;  // Slot::Switch::PrintMatchedExclusions
  double criteriaNeeded = 0;     // "# of criteria needed to print day"
  bool cosmodynes = false;       // "Cosmodynes?" ticked
  float harmonyNeeded = 0;       // the harmony threshold, in single precision
};

// Reads the settings from the two boxes' texts, the tick and the options; a run has
// checked the boxes with PrintThresholdRefusal before it starts.
PrintSettings MakePrintSettings(std::string_view criteriaNeededText, bool cosmodynesTicked,
                                std::string_view harmonyNeededText, const common::OptionValues& options);

// What refuses a run before it starts when a threshold box it reads holds no number
// (common::NumberBoxValue): the box's caption words and its text, for the first such
// box as the window shows them from the top; nothing when both read. The harmony box
// is read only with "Cosmodynes?" ticked.
std::optional<std::string> PrintThresholdRefusal(std::string_view criteriaNeededText, bool cosmodynesTicked,
                                                 std::string_view harmonyNeededText);

// Whether a pass is printed: at once when slot 33 is not 0 and an exclusion matched;
// otherwise when the criteria count reaches the number needed and, with "Cosmodynes?"
// ticked, the harmony threshold is not above the comparison's harmony.
bool PassIsPrinted(const PrintSettings& settings, std::int16_t criteriaCount, std::int16_t exclusionCount,
                   float lastComparisonHarmony);

// The answer to "Enter number of years:".
struct YearsAnswer {
  enum class Kind { End, Refuse, Days } kind = Kind::End;
  std::int16_t lastDayIndex = 0;  // Days: n, the days being indexes 0..n
  std::string message;            // Refuse: why, naming the limit
};

// The longest span a day search can scan (16-bit day indexes).
inline constexpr int kMaxSearchDays = 32767;

// An empty answer, 0 or a negative number end the run (as Cancel does); a span
// that gives no whole day or more than 32,767 days is refused with a message, and
// the prompt asks again; otherwise n = Int(years x 365.25) - 1 with the years taken
// in single precision.
YearsAnswer ReadYearsAnswer(std::string_view answer);

}  // namespace search
