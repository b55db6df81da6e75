#include <gtest/gtest.h>

#include <string>

#include "chart/Ephemeris.h"
#include "chart/SkipReason.h"

namespace {

TEST(SkipReasonTest, TheLibrarysFirstLineWithoutItsFullStopOrTheChecksLastDate) {
  const std::string outside = std::string(chart::kOutsideFilesMessage) +
                              "\r\nSwissEph file 'sepl_12.se1' not found in PATH '/p:/usr/share/libswe/ephe/'";
  const struct {
    std::string errorText;
    std::string reason;
  } cases[] = {
      {"", chart::kPastLastCheckedDate},
      {"error in ephemeris file /p/sepl_18.se1: 90 coefficients instead of 26. ",
       "error in ephemeris file /p/sepl_18.se1: 90 coefficients instead of 26"},
      {"Error in natal input data section.", "Error in natal input data section"},
      {outside, "SwissEph file 'sepl_12.se1' not found in PATH '/p:/usr/share/libswe/ephe/'"},
      {"first line\r\nsecond line", "first line"},
      {"first line\nsecond line", "first line"},
  };
  for (const auto& c : cases) EXPECT_EQ(chart::SkipReason(c.errorText), c.reason) << c.errorText;
}

}  // namespace
