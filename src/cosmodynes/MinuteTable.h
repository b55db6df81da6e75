#pragma once
// One row of the cosmodynes of every minute of a day, and the comma-separated file
// they are written to: the birth data of the minute, then the twelve strongest points,
// the twelve signs and the twelve houses by power, each with its power, share, power
// rank, harmony less discord and harmony rank.

#include <array>
#include <string>
#include <vector>

#include "common/ChartTypes.h"
#include "cosmodynes/Engine.h"

namespace cosmodynes {

inline constexpr int kMinuteCells = 228;
inline constexpr int kMinutesPerDay = 1440;

// The cells of one minute, each already in the text form the file writes.
using MinuteRow = std::array<std::string, kMinuteCells>;

// The row of a minute from its engine run (all fifteen points scored) and the natal
// input values the chart driver read for that minute.
MinuteRow MinuteCosmodynesRow(const CosmodynesResults& results, const common::ChartInput& natal);

// The same row's file line with its CR LF, written straight onto the file's text
// without the row's cells.
void AppendMinuteCosmodynesLine(std::string& text, const CosmodynesResults& results,
                                const common::ChartInput& natal);

// The file's first line: twelve empty fields, then "Planet", "Sign" and "House" with
// "Power-1" to "Power-12" over their six columns.
std::string MinuteFileHeader();

// A row as a file line (without its CR LF): every cell followed by ", " but the last.
std::string MinuteFileLine(const MinuteRow& row);

// The row's line ended by CR LF, appended to the file's text.
void AppendMinuteFileLine(std::string& text, const MinuteRow& row);

// "mmddyyyy_minute_cosmodynes.csv" for the natal date.
std::string MinuteFileName(int day, int month, int year);

}  // namespace cosmodynes
