/*
 * Feeds SkipReason raw error texts and compares the reason it returns: the first line without its
 * closing full stop and blank, or a fixed text when the error text is empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/Ephemeris.h"
#include "chart/SkipReason.h"

namespace {

TEST(SkipReasonTest, TheFirstLineWithoutItsFullStopOrTheChecksLastDate) {
  // The plain message comes first and the library's line follows after a line break, so this case
  // fails if SkipReason keeps more than the first line.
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
      // A date outside the files: the plain message, not the library's line with its folders.
      {outside,
       "This date lies outside the installed ephemeris files (Debian's files cover 1 January 1800 01:20 UT to "
       "31 December 2399 23:51 UT)"},
      {"first line\r\nsecond line", "first line"},
      {"first line\nsecond line", "first line"},
  };
  for (const auto& c : cases) EXPECT_EQ(chart::SkipReason(c.errorText), c.reason) << c.errorText;
}

}  // namespace
