#pragma once
// The desktop's date order and clock, read once at start-up from the old-style system
// settings file and the current user's international settings.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Platform.h"

namespace shell {

// DateOrder: 0 month/day/year, 1 day/month/year, 2 year/month/day.
// TwentyFourHourClock: 1 when the desktop shows a 24-hour clock.
struct RegionalFormat {
  std::int16_t DateOrder = 0;
  std::int16_t TwentyFourHourClock = 0;
};

// The text of a stored value, by the query rule: text values up to their first NUL (the whole text
// when there is none), binary values of at most 4 bytes as the decimal text of their low 16 bits
// read as a signed integer (little-endian), anything else (32-bit numbers included) nothing.
std::optional<std::string> RegistryValueText(const std::optional<ui::RegistryValue>& value);

// Reads the date order and the 24-hour clock: first from the system settings file's lines (nothing:
// no file), then, for what it did not set, from the international values through lookup
// ("iDate", "iTime").
RegionalFormat ReadRegionalDateTimeFormat(
    const std::optional<std::vector<std::string>>& settingsFileLines,
    const std::function<std::optional<ui::RegistryValue>(const std::string&)>& lookup);

}  // namespace shell
