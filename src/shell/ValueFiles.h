#pragma once
// The program's numbered text files: value lines (the options and orb files), integer
// items (the wheel layout tables), and the text the file editors show and save.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/OptionSlots.h"

namespace shell {

// A value line's value field: its first seven characters; the rest of the line is a label.
std::string_view ValueField(std::string_view line);

// Value lines: line k's value is the leading number of its value field; the first empty line ends
// the values. Fills slots[1], slots[2], ... and never more than slots.size() - 1 lines (the rest of
// the file is ignored); slots not reached keep their values. Slot 0 is never written. A line whose
// value field holds no number, or one that does not fit single precision, gives its slot 0 and the
// reading goes on. Gives the number of lines read.
std::size_t ParseValueLines(const std::vector<std::string>& lines, std::span<float> slots);
// The lines among 1 .. lastLine that ParseValueLines reads as 0 for want of a number: their value
// field holds none, or one that does not fit single precision. A line of only blanks is not one of
// them (it stands for 0). Only the lines before the first empty one, and only those whose slot
// isRead says is read; in line order.
std::vector<std::size_t> LinesWithoutNumber(const std::vector<std::string>& lines, std::size_t lastLine,
                                            bool (*isRead)(int slot));
// What an editor checks before it saves: the first of lines 1 .. lastLine that would not give its
// slot the value typed: a line beyond the end, an empty line (which ends the values), or, for a slot
// that isRead says is read, a line whose value field does not hold exactly one number (blanks may
// stand around and inside it, nothing else: "1O" and "8x" are refused) or holds one that does not
// fit single precision. Nothing when every line gives its value.
std::optional<std::size_t> FirstLineWithoutValue(const std::vector<std::string>& lines, std::size_t lastLine,
                                                 bool (*isRead)(int slot));
// A line whose value lies outside the range of its slot, and that value as the slot
// would hold it.
struct ValueOutsideRange {
  std::size_t line;
  float value;
  Slot::Range range;
};
// The first of lines 1 .. lastLine whose value, as typed, lies outside the range that rangeOf gives
// its slot. A slot it gives none is not looked at, nor a line that FirstLineWithoutValue refuses
// for its value field, nor the lines after the end of the values.
std::optional<ValueOutsideRange> FirstValueOutsideRange(const std::vector<std::string>& lines,
                                                        std::size_t lastLine,
                                                        std::optional<Slot::Range> (*rangeOf)(int slot));
// ParseValueLines from a file; false (and nothing changed) when it cannot be read.
bool ReadValueLines(const std::filesystem::path& file, std::span<float> slots);

// An item of an integer-items text, counted from 1, and its text.
struct IntegerItem {
  std::size_t number = 0;
  std::string text;
};
// What reading integer items met.
struct IntegerItemsRead {
  std::size_t items = 0;  // the items of the text up to the end of the reading, stored or not
  std::size_t stored = 0;  // the slots filled, from slot 0 on
  // The first stored item that is not wholly a number ("x", "5x", an empty item); it was
  // stored as its leading number, 0 for none.
  std::optional<IntegerItem> notANumber;
  // The item that ended the reading for not fitting 16 bits, when one did.
  std::optional<IntegerItem> tooLarge;
};
// Integer items separated by commas, blanks or line ends, into slots[0], slots[1], ... in file
// order, never more than slots.size() (the rest is counted, not stored). An item is read with the
// leading-number rule and rounded half to even; an item that does not fit 16 bits ends the reading.
// Blanks and line ends around an item are skipped; two commas with nothing between them hold an
// empty item, which reads 0.
IntegerItemsRead ParseIntegerItems(std::string_view text, std::span<std::int16_t> slots);
// ParseIntegerItems from a file; nothing (and nothing changed) when it cannot be read.
std::optional<IntegerItemsRead> ReadIntegerItems(const std::filesystem::path& file,
                                                 std::span<std::int16_t> slots);

// The text an editor window shows for a file: every line followed by CR LF.
std::string EditorText(const std::vector<std::string>& lines);
// What an editor's Save writes for the box's text: the text followed by one CR LF, a text that already
// ends in CR LF losing that ending first; an empty box writes an empty file. A one-character box is
// written as that character and CR LF.
std::string EditorFileContent(std::string_view boxText);

// A settings line's value: everything after the first "=", or the whole line when it
// has none.
std::string_view ValueText(std::string_view line);

// A number as a 16-bit whole number: rounded to the nearest, halves to the even neighbour;
// nothing when the rounded value is outside -32768..32767.
std::optional<std::int16_t> RoundToInt16(double value);

}  // namespace shell
