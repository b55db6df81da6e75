#include "shell/ValueFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/CharClass.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

namespace shell {
namespace {

// Only these characters of a value line carry its value; the rest is a label.
constexpr std::size_t kValueColumns = 7;

using common::IsBlank;
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool EndsItem(char c) { return c == ',' || IsBlank(c) || IsLineEnd(c); }

// A number as a slot keeps it: nothing when it does not fit single precision.
std::optional<float> AsSlotValue(std::optional<double> value) {
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

// The value a line gives its slot when the file is read: the leading number of its value field.
std::optional<float> ReadValue(const std::string& line) {
  return AsSlotValue(common::LeadingNumberIfAny(ValueField(line)));
}

// The value of a line as typed into an editor: a value field that holds its number and
// nothing after it but blanks.
std::optional<float> TypedValue(const std::string& line) {
  return AsSlotValue(common::WholeNumberBlanksInside(ValueField(line)));
}

}  // namespace

std::string_view ValueField(std::string_view line) { return line.substr(0, kValueColumns); }

std::optional<std::int16_t> RoundToInt16(double value) {
  double rounded = std::round(value);  // halves away from zero ...
  if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2 * std::round(value / 2);  // ... or to even
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::size_t ParseValueLines(const std::vector<std::string>& lines, std::span<float> slots) {
  std::size_t slot = 0;
  for (const std::string& line : lines) {
    if (line.empty() || slot + 1 >= slots.size()) break;
    slots[++slot] = ReadValue(line).value_or(0.0f);
  }
  return slot;
}

std::vector<std::size_t> LinesWithoutNumber(const std::vector<std::string>& lines, std::size_t lastLine,
                                            bool (*isRead)(int slot)) {
  std::vector<std::size_t> found;
  for (std::size_t k = 1; k <= lastLine && k <= lines.size() && !lines[k - 1].empty(); ++k) {
    const std::string& line = lines[k - 1];
    const bool onlyBlanks = std::all_of(line.begin(), line.end(), IsBlank);  // reads 0 as it stands
    if (!onlyBlanks && !ReadValue(line) && isRead(static_cast<int>(k))) found.push_back(k);
  }
  return found;
}

std::optional<std::size_t> FirstLineWithoutValue(const std::vector<std::string>& lines, std::size_t lastLine,
                                                 bool (*isRead)(int slot)) {
  for (std::size_t k = 1; k <= lastLine; ++k) {
    if (k > lines.size() || lines[k - 1].empty()) return k;
    if (!TypedValue(lines[k - 1]) && isRead(static_cast<int>(k))) return k;
  }
  return std::nullopt;
}

std::optional<ValueOutsideRange> FirstValueOutsideRange(const std::vector<std::string>& lines,
                                                        std::size_t lastLine,
                                                        std::optional<Slot::Range> (*rangeOf)(int slot)) {
  for (std::size_t k = 1; k <= lastLine && k <= lines.size() && !lines[k - 1].empty(); ++k) {
    std::optional<float> value = TypedValue(lines[k - 1]);
    if (!value) continue;  // holds no number where one is needed, or reads 0
    std::optional<Slot::Range> range = rangeOf(static_cast<int>(k));
    if (range && !range->Holds(*value)) return ValueOutsideRange{k, *value, *range};
  }
  return std::nullopt;
}

bool ReadValueLines(const std::filesystem::path& file, std::span<float> slots) {
  std::optional<std::vector<std::string>> lines = common::ReadTextLines(file);
  if (!lines) return false;
  ParseValueLines(*lines, slots);
  return true;
}

IntegerItemsRead ParseIntegerItems(std::string_view text, std::span<std::int16_t> slots) {
  IntegerItemsRead read;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && (IsBlank(text[pos]) || IsLineEnd(text[pos]))) ++pos;
    if (pos == text.size()) break;
    std::size_t start = pos;
    while (pos < text.size() && !EndsItem(text[pos])) ++pos;
    const std::string_view itemText = text.substr(start, pos - start);
    ++read.items;
    if (read.stored < slots.size()) {
      std::optional<std::int16_t> item = RoundToInt16(common::LeadingNumber(itemText));
      if (!item) {
        read.tooLarge = IntegerItem{read.items, std::string(itemText)};
        break;
      }
      if (!read.notANumber && !common::WholeNumber(itemText))
        read.notANumber = IntegerItem{read.items, std::string(itemText)};
      slots[read.stored++] = *item;
    }
    // One comma after the item (blanks before it skipped) belongs to it.
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == ',') ++pos;
  }
  return read;
}

std::optional<IntegerItemsRead> ReadIntegerItems(const std::filesystem::path& file,
                                                 std::span<std::int16_t> slots) {
  std::optional<std::string> text = common::ReadWholeFile(file);
  if (!text) return std::nullopt;
  return ParseIntegerItems(*text, slots);
}

std::string EditorText(const std::vector<std::string>& lines) { return common::JoinCrLf(lines); }

std::string EditorFileContent(std::string_view boxText) {
  if (boxText.empty()) return {};
  if (boxText.ends_with("\r\n")) boxText.remove_suffix(2);
  return std::string(boxText) + "\r\n";
}

std::string_view ValueText(std::string_view line) {
  std::size_t equals = line.find('=');
  return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

}  // namespace shell
