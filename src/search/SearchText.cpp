/*
 * Turns plain values into the heads, settings and yes-or-no decisions of a search pass, without
 * reading a window or keeping state between calls. Before a run, the threshold texts are checked
 * by PrintThresholdRefusal and then read by MakePrintSettings, whose result PassIsPrinted weighs
 * against a pass's counts and harmony. PassHead picks the head for a pass, and its day forms end
 * in the same line builder. ReadYearsAnswer turns the typed span into the last day index that
 * bounds a day run.
 */
#include "search/SearchText.h"

#include <cmath>
#include <limits>

#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/OptionReads.h"
#include "common/Tables.h"

namespace search {

namespace {

// A number taken in single precision; values beyond its range stay at its largest.
float ToSingle(double value) {
  // The limits are tested before the cast because converting a double outside float's range is
  // undefined in C++.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

// Two blanks, the date, a comma and the comparison's text, ended by CR LF.
std::string DayHeadLine(std::string_view date, std::string_view comparisonText) {
  std::string head = "  ";
  head.append(date).append(1, ',').append(comparisonText).append(common::CrLf);
  return head;
}

}  // namespace

std::string FormatDateText(std::int16_t month, std::int16_t day, std::int16_t year) {
  std::string text = common::FormatNumber(static_cast<double>(day), "00");
  text += ' ';
  // The check guards the table index; a month outside 1 to 12 leaves two blanks between day and
  // year.
  if (month >= 1 && month <= 12) text += common::MonthAbbreviations[static_cast<std::size_t>(month - 1)];
  text += ' ';
  const int y = year;
  if (y >= 1000) {
    text += std::to_string(y);
  } else if (y >= 10) {
    text += std::to_string(y) + "AD";
  } else if (y >= 1) {
    text += std::to_string(y) + "AD ";
  } else {
    text += std::to_string(1 - y) + "BC ";
  }
  return text;
}

std::string DayHead(std::int16_t month, std::int16_t day, std::int16_t year, std::string_view comparisonText) {
  return DayHeadLine(FormatDateText(month, day, year), comparisonText);
}

std::string ParallelsDayHead(std::string_view workDateText, common::DateOrder order, std::int16_t month,
                             std::int16_t day, std::int16_t year, std::string_view comparisonText) {
  std::string date;
  std::optional<common::CivilDate> read = common::ReadDate(workDateText, order);
  // The read date must match the day's own numbers, so a text read in the wrong order cannot name
  // another day: "03/04/2024" read day first gives 3 April, and for 4 March the fallback is used.
  if (read && read->year == year && read->month == month && read->day == day && year >= 1000 && year <= 9999) {
    date = common::FormatDateTime({read->year, read->month, read->day, 0, 0, 0}, "dd mmm yyyy");
  } else {
    date = FormatDateText(month, day, year);
  }
  return DayHeadLine(date, comparisonText);
}

std::string PassHead(const PassHeadParts& parts, HeadForm form) {
  // The pair's text already carries its line end, so the day builders would add a date and a
  // second CR LF.
  if (parts.pairRun) return std::string(parts.comparisonText);
  if (form == HeadForm::Parallels) {
    return ParallelsDayHead(parts.workDateText, parts.order, parts.month, parts.day, parts.year, parts.comparisonText);
  }
  return DayHead(parts.month, parts.day, parts.year, parts.comparisonText);
}

PrintSettings MakePrintSettings(std::string_view criteriaNeededText, bool cosmodynesTicked,
                                std::string_view harmonyNeededText, const common::OptionValues& options) {
  PrintSettings settings;
  settings.printExclusions = Slot::On(options, Slot::Switch::PrintMatchedExclusions);
  settings.criteriaNeeded = common::NumberBoxValue(criteriaNeededText).value_or(0.0);
  settings.cosmodynes = cosmodynesTicked;
  // With the box unticked an unreadable text becomes 0 here, which does no harm because
  // PassIsPrinted then ignores the threshold.
  settings.harmonyNeeded = ToSingle(common::NumberBoxValue(harmonyNeededText).value_or(0.0));
  return settings;
}

std::optional<std::string> PrintThresholdRefusal(std::string_view criteriaNeededText, bool cosmodynesTicked,
                                                 std::string_view harmonyNeededText) {
  const auto refusal = [](std::string_view text, std::string_view box) {
    std::string words = "\"";
    words.append(text).append("\" in ").append(box).append(" is not a number.");
    return words;
  };
  if (cosmodynesTicked && !common::NumberBoxValue(harmonyNeededText)) {
    return refusal(harmonyNeededText, "Cosmodyne harmony needed");
  }
  if (!common::NumberBoxValue(criteriaNeededText)) return refusal(criteriaNeededText, "# of criteria needed");
  return std::nullopt;
}

bool PassIsPrinted(const PrintSettings& settings, std::int16_t criteriaCount, std::int16_t exclusionCount,
                   float lastComparisonHarmony) {
  if (settings.printExclusions && exclusionCount > 0) return true;
  // Compared as doubles, so a fractional need counts: 2.5 is not met by 2 but is met by 3.
  if (static_cast<double>(criteriaCount) < settings.criteriaNeeded) return false;
  return !settings.cosmodynes || settings.harmonyNeeded <= lastComparisonHarmony;
}

YearsAnswer ReadYearsAnswer(std::string_view answer) {
  YearsAnswer result;
  const float years = ToSingle(common::LeadingNumber(answer));
  if (!(years > 0.0f)) return result;  // "", 0 and negative answers end the run
  const double days = std::floor(static_cast<double>(years) * 365.25);
  // Tested before the narrowing below, so the index fits 16 bits. 1 year gives 365 days and index
  // 364; 0.002 gives 0.73, floored to 0, and is refused; 89.8 gives 32799 and is refused.
  if (days < 1 || days > kMaxSearchDays) {
    result.kind = YearsAnswer::Kind::Refuse;
    result.message = days < 1 ? "That span holds no whole day. "
                              : "That span holds more days than a search can scan. ";
    result.message +=
        "A search scans from 1 to 32767 days (at most about 89.7 years). Please enter a number of years "
        "in that range.";
    return result;
  }
  result.kind = YearsAnswer::Kind::Days;
  result.lastDayIndex = static_cast<std::int16_t>(days - 1);
  return result;
}

}  // namespace search
