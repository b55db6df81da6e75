/*
 * Checks how the date order and the clock setting are taken from the lines of a settings file and,
 * for whatever those lines leave unset, from registry values. FakeInternational supplies the
 * registry values and notes each name asked for, so a test sees both the result and whether the
 * registry was consulted without need. The tables cover matching of keys, rounding, values beyond
 * 16 bits and damaged data. The last test takes the conversion of a single registry value to text
 * on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/RegionalFormat.h"

namespace shell {
namespace {

using RegistryLines = std::optional<std::vector<std::string>>;

// These three build a registry value of one kind. The data may hold NUL bytes, so a literal with a
// NUL inside has to come as a std::string with its length; without the length it would end at the
// first NUL.
ui::RegistryValue Text(const std::string& data) { return {ui::kRegistryText, data}; }
ui::RegistryValue Binary(const std::string& data) { return {ui::kRegistryBinary, data}; }
ui::RegistryValue Number(const std::string& data) { return {ui::kRegistryNumber, data}; }

// International values that remember which were asked for.
class FakeInternational {
 public:
  std::map<std::string, ui::RegistryValue> values;
  // Names in the order of the calls, so a repeated question would show up as a second entry.
  std::vector<std::string> asked;

  RegionalFormat Read(const RegistryLines& lines) {
    return ReadRegionalDateTimeFormat(lines,
                                      [this](const std::string& name) -> std::optional<ui::RegistryValue> {
                                        // The name is noted before the lookup, so a question for a
                                        // value that does not exist is recorded as well.
                                        asked.push_back(name);
                                        auto found = values.find(name);
                                        if (found == values.end()) return std::nullopt;
                                        return found->second;
                                      });
  }
};

TEST(RegionalFormat, TheSystemSettingsFileComesFirst) {
  FakeInternational registry;
  registry.values["iDate"] = Text("2");
  registry.values["iTime"] = Text("1");
  // The file's 1 wins over the registry's 2 for the date, and iDate is not even asked for; the
  // clock is missing from the file and comes from the registry.
  RegionalFormat format = registry.Read(RegistryLines{{"[intl]", "sCountry=Deutschland", "iDate=1"}});
  EXPECT_EQ(format.DateOrder, 1);
  EXPECT_EQ(format.TwentyFourHourClock, 1);
  EXPECT_EQ(registry.asked, std::vector<std::string>{"iTime"});
}

// What is expected comes as date order, then clock; asked lists the names the file left open.
struct FileCase {
  std::vector<std::string> lines;
  RegionalFormat expected;
  std::vector<std::string> asked;
};

// A key has to start the line, in any letter case: a leading blank, a bracket or a missing letter
// means no match. Fractions round with halves to the even number, so 1.5 reads as 2 and 0.5 as 0.
TEST(RegionalFormat, ReadsEveryMatchingLineOfTheFile) {
  // The registry holds date order 7 and clock 5, so its answers stand out.
  const FileCase cases[] = {
      // A longer key with the same five letters matches too, and the last line wins.
      {{"iTime=1", "iTimePrefix=0"}, {7, 0}, {"iDate"}},
      {{"iDate=1", "iDate=2"}, {2, 5}, {"iTime"}},
      {{"IDATE=2", "ITIME= 1"}, {2, 1}, {}},
      {{"idate=1.5", "itime=0.5"}, {2, 0}, {}},
      {{" iDate=1", "[iDate]", "sDate=.", "iDat=1", "iTim"}, {7, 5}, {"iDate", "iTime"}},
      {{}, {7, 5}, {"iDate", "iTime"}},
      // Without "=" the whole line is the value text: it reads 0, and the key counts as found.
      {{"iDate 1"}, {0, 5}, {"iTime"}},
      // A value outside 16 bits ends the reading: what is set stays, the rest comes from the registry.
      {{"iDate=2", "iTime=40000", "iDate=1"}, {2, 5}, {"iTime"}},
      {{"iTime=1", "iDate=-32769", "iTime=0"}, {7, 1}, {"iDate"}},
  };
  for (const FileCase& c : cases) {
    // A new fake for each case, so asked holds only this case's questions.
    FakeInternational registry;
    registry.values["iDate"] = Text("7");
    registry.values["iTime"] = Text("5");
    RegionalFormat format = registry.Read(RegistryLines{c.lines});
    EXPECT_EQ(format.DateOrder, c.expected.DateOrder) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(format.TwentyFourHourClock, c.expected.TwentyFourHourClock)
        << ::testing::PrintToString(c.lines);
    EXPECT_EQ(registry.asked, c.asked) << ::testing::PrintToString(c.lines);
  }
}

// Text counts up to its first NUL, so "1", NUL, "garbage" reads 1. The number kind and a binary
// value of five bytes give 0 just as a missing entry does.
TEST(RegionalFormat, WithoutAFileBothComeFromTheRegistry) {
  const struct {
    std::optional<ui::RegistryValue> date;
    std::optional<ui::RegistryValue> time;
    RegionalFormat expected;
  } cases[] = {
      {Text("2"), Text("1"), {2, 1}},
      {Text(std::string("1\0garbage", 9)), Number(std::string("\x01\0\0\0", 4)), {1, 0}},
      {Binary(std::string("\x01\0", 2)), Binary("\x01"), {1, 1}},
      {std::nullopt, std::nullopt, {0, 0}},
      {Text(""), Text("x"), {0, 0}},
      {Text("40000"), Text("-40000"), {0, 0}},  // beyond 16 bits: as if missing
      {Text(" 1.5"), Binary(std::string("\x01\0\0\0\0", 5)), {2, 0}},
  };
  for (const auto& c : cases) {
    FakeInternational registry;
    if (c.date) registry.values["iDate"] = *c.date;
    if (c.time) registry.values["iTime"] = *c.time;
    RegionalFormat format = registry.Read(std::nullopt);
    EXPECT_EQ(format.DateOrder, c.expected.DateOrder);
    EXPECT_EQ(format.TwentyFourHourClock, c.expected.TwentyFourHourClock);
    // Both are asked for in each case, date first, even when the date turns out missing or
    // unusable.
    EXPECT_EQ(registry.asked, (std::vector<std::string>{"iDate", "iTime"}));
  }
}

// Binary data is read as a signed 16-bit number, low byte first: 00 80 is -32768, and FF FF 01 00
// is -1 because the upper two bytes are ignored. One byte stands for itself and no bytes for 0,
// while five are refused. An empty text is a result of its own, distinct from no result.
TEST(RegistryValueText, FollowsTheQueryRule) {
  const struct {
    std::optional<ui::RegistryValue> value;
    std::optional<std::string> text;
  } cases[] = {
      {Text("2"), "2"},
      {Text(std::string("1\0abc", 5)), "1"},
      {Text(std::string("\0abc", 4)), ""},
      {Text("no terminator"), "no terminator"},
      {Binary(std::string("\x01\0", 2)), "1"},
      {Binary(std::string("\xFF\xFF\x01\x00", 4)), "-1"},  // only the low 16 bits count
      {Binary(std::string("\x00\x80", 2)), "-32768"},
      {Binary("\x05"), "5"},
      {Binary(""), "0"},
      {Binary(std::string("\x01\0\0\0\0", 5)), std::nullopt},
      {Number(std::string("\x01\0\0\0", 4)), std::nullopt},
      {ui::RegistryValue{2, "1"}, std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RegistryValueText(c.value), c.text) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace shell
