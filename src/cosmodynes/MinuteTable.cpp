#include "cosmodynes/MinuteTable.h"

#include <algorithm>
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

template <std::size_t N>
void StoreBlock(MinuteRow& row, int firstCell, Kind kind, int count, const std::array<double, N>& power,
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
    std::string* cell = &row[At(firstCell + 6 * (r - 1))];
    cell[0] = ItemName(kind, x);
    cell[1] = common::FixedPointText(power[At(x)], 2);
    cell[2] = total == 0 ? "0.0" : common::FixedPointText(power[At(x)] * 100 / total, 1);
    cell[3] = std::to_string(r);
    cell[4] = common::FixedPointText(net[At(x)], 2);
    cell[5] = std::to_string(HarmonyRank(kind, byHarmony, x));
  }
}

}  // namespace

MinuteRow MinuteCosmodynesRow(const CosmodynesResults& r, const common::ChartInput& natal) {
  MinuteRow row;
  row[0] = std::to_string(natal.Day);
  row[1] = std::to_string(natal.Month);
  row[2] = std::to_string(natal.Year);
  row[3] = "TZ";
  row[4] = "=";
  row[5] = common::PlainNumberText(natal.TimeZone);
  row[6] = FormatNumber(natal.Time, "00.00");
  row[7] = natal.AmPm;
  row[8] = common::PlainNumberText(natal.Latitude);
  row[9] = natal.NorthSouthWord;
  row[10] = common::PlainNumberText(natal.Longitude);
  row[11] = natal.EastWestWord;
  StoreBlock(row, kPointsBlock, Kind::Point, 15, r.TotalPower, r.BodyHarmony, r.BodyDiscord);
  StoreBlock(row, kSignsBlock, Kind::Sign, 12, r.SignPower, r.SignHarmony, r.SignDiscord);
  StoreBlock(row, kHousesBlock, Kind::House, 12, r.HousePower, r.HouseHarmony, r.HouseDiscord);
  return row;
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
