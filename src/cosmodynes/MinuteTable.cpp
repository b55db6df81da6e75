#include "cosmodynes/MinuteTable.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "common/FixedPoint.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/Tables.h"
#include "cosmodynes/ReportLines.h"

namespace cosmodynes {

namespace {

using common::FormatNumber;

using common::At;

constexpr int kPointsBlock = 12;
constexpr int kSignsBlock = 84;
constexpr int kHousesBlock = 156;
constexpr int kRanksStored = 12;

enum class Kind { Point, Sign, House };

std::string ItemName(Kind kind, int x) {
  switch (kind) {
    case Kind::Point:
      return std::string(common::BodyNameField(x));
    case Kind::Sign:
      return std::string(common::SignAbbreviation(x));
    case Kind::House:
      break;
  }
  return " " + std::to_string(x);
}

// The harmony rank of an item: its place in the harmony ranking, for points not
// counting the nodes and Chiron ranked before it.
int HarmonyRank(Kind kind, const RankedList& byHarmony, int x) {
  int rank = 0;
  for (int slot = 1; slot <= byHarmony.Count; ++slot) {
    int item = byHarmony.RankedBodies[At(slot)];
    if (item == x) return slot - rank;
    if (kind == Kind::Point && (item == 11 || item == 12 || item == 13)) ++rank;
  }
  return 0;
}

// The cells of a row in their order into the row's array.
class RowCells {
 public:
  explicit RowCells(MinuteRow& row) : row_(row) {}
  void Text(std::string_view text) { row_[At(next_++)].assign(text); }
  void Whole(int value) { Text(std::to_string(value)); }
  void Fixed(double value, int decimals) { Text(common::FixedPointText(value, decimals)); }

 private:
  MinuteRow& row_;
  int next_ = 0;
};

// The cells of a row in their order straight into a file line, each but the first
// after ", ".
class LineCells {
 public:
  explicit LineCells(std::string& out) : out_(out) {}
  void Text(std::string_view text) {
    Separate();
    out_.append(text);
  }
  void Whole(int value) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    Text(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)));
  }
  void Fixed(double value, int decimals) {
    Separate();
    common::AppendFixedPoint(out_, value, decimals);
  }

 private:
  void Separate() {
    if (!first_) out_ += ", ";
    first_ = false;
  }
  std::string& out_;
  bool first_ = true;
};

template <class Cells, std::size_t N>
void StoreBlock(Cells& cells, Kind kind, int count, const std::array<double, N>& power,
                const std::array<double, N>& harmony, const std::array<double, N>& discord) {
  std::array<double, N> net{};
  double total = 0;
  for (int x = 1; x <= count; ++x) {
    net[At(x)] = harmony[At(x)] - discord[At(x)];
    total += power[At(x)];
  }
  RankedList byPower = RankByKey(power, count);
  RankedList byHarmony = RankByKey(net, count);
  for (int r = 1; r <= kRanksStored; ++r) {
    int x = byPower.RankedBodies[At(r)];
    if (kind == Kind::Point) {
      cells.Text(common::BodyNameField(x));
    } else if (kind == Kind::Sign) {
      cells.Text(common::SignAbbreviation(x));
    } else {
      cells.Text(ItemName(kind, x));
    }
    cells.Fixed(power[At(x)], 2);
    if (total == 0) {
      cells.Text("0.0");
    } else {
      cells.Fixed(power[At(x)] * 100 / total, 1);
    }
    cells.Whole(r);
    cells.Fixed(net[At(x)], 2);
    cells.Whole(HarmonyRank(kind, byHarmony, x));
  }
}

// The row's cells in their order: the birth data, then the points, signs and houses.
template <class Cells>
void StoreRow(Cells& cells, const CosmodynesResults& r, const common::ChartInput& natal) {
  cells.Whole(natal.Day);
  cells.Whole(natal.Month);
  cells.Whole(natal.Year);
  cells.Text("TZ");
  cells.Text("=");
  cells.Text(common::PlainNumberText(natal.TimeZone));
  cells.Text(FormatNumber(natal.Time, "00.00"));
  cells.Text(natal.AmPm);
  cells.Text(common::PlainNumberText(natal.Latitude));
  cells.Text(natal.NorthSouthWord);
  cells.Text(common::PlainNumberText(natal.Longitude));
  cells.Text(natal.EastWestWord);
  static_assert(kPointsBlock == 12 && kSignsBlock == kPointsBlock + 6 * kRanksStored &&
                kHousesBlock == kSignsBlock + 6 * kRanksStored && kHousesBlock + 6 * kRanksStored == kMinuteCells);
  StoreBlock(cells, Kind::Point, 15, r.TotalPower, r.BodyHarmony, r.BodyDiscord);
  StoreBlock(cells, Kind::Sign, 12, r.SignPower, r.SignHarmony, r.SignDiscord);
  StoreBlock(cells, Kind::House, 12, r.HousePower, r.HouseHarmony, r.HouseDiscord);
}

}  // namespace

MinuteRow MinuteCosmodynesRow(const CosmodynesResults& r, const common::ChartInput& natal) {
  MinuteRow row;
  RowCells cells(row);
  StoreRow(cells, r, natal);
  return row;
}

void AppendMinuteCosmodynesLine(std::string& text, const CosmodynesResults& results,
                                const common::ChartInput& natal) {
  // A line is somewhat over 1500 characters; room for it at once.
  constexpr std::size_t kLineRoom = 2048;
  text.reserve(text.size() + kLineRoom);
  LineCells cells(text);
  StoreRow(cells, results, natal);
  text += "\r\n";
}

std::string MinuteFileHeader() {
  std::vector<std::string> fields(12);
  for (const char* word : {"Planet", "Sign", "House"}) {
    for (int k = 1; k <= 12; ++k) {
      fields.push_back(word);
      fields.push_back("Power-" + std::to_string(k));
      fields.resize(fields.size() + 4);
    }
  }
  // The Sign block's last group has a bare "," between its third and fourth empty
  // fields, as the file has always had it.
  constexpr std::size_t kBareCommaAfter = 12 + 6 * 12 + 6 * 11 + 4;
  std::string line;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) line += f == kBareCommaAfter + 1 ? "," : ", ";
    line += fields[f];
  }
  return line;
}

namespace {

void AppendLine(std::string& out, const MinuteRow& row, std::string_view lineEnd) {
  // The whole line is sized first and its cells copied in: the cells, their
  // separators and the line's end.
  std::size_t size = 2 * (kMinuteCells - 1) + lineEnd.size();
  for (const std::string& cell : row) size += cell.size();
  std::size_t at = out.size();
  out.resize(at + size);
  char* to = out.data() + at;
  for (int c = 0; c < kMinuteCells; ++c) {
    const std::string& cell = row[At(c)];
    to = std::copy(cell.begin(), cell.end(), to);
    if (c + 1 < kMinuteCells) {
      *to++ = ',';
      *to++ = ' ';
    }
  }
  std::copy(lineEnd.begin(), lineEnd.end(), to);
}

}  // namespace

std::string MinuteFileLine(const MinuteRow& row) {
  std::string line;
  AppendLine(line, row, "");
  return line;
}

void AppendMinuteFileLine(std::string& text, const MinuteRow& row) {
  AppendLine(text, row, "\r\n");
}

std::string MinuteFileName(int day, int month, int year) {
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  std::string y = std::to_string(year);
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  return two(month) + two(day) + y + "_minute_cosmodynes.csv";
}

}  // namespace cosmodynes
