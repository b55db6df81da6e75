// The numbers of the best-days scan.

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "cosmodynes/BestDays.h"
#include "cosmodynes/ReportLines.h"

namespace {

using namespace cosmodynes;

TEST(BestDays, DaysInASpanOfYears) {
  // Each count is the years times 365.25 with the fraction cut off: 89 years make 32507.25 and
  // give 32507, 0.002 makes 0.73 and gives 0. A negative span gives 0 days.
  const struct {
    float years;
    int days;
  } cases[] = {{0.25f, 91}, {1.0f, 365}, {0.002f, 0}, {0.0028f, 1}, {89.0f, 32507}, {-1.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(BestDaysCount(c.years), c.days) << c.years;
}

TEST(BestDays, ResultLineEndsWithTheHarmonyTotal) {
  std::string line = BestDayResultLine("13 Mar 1960", BatchSummaryText({412.5, -17.25}));
  EXPECT_EQ(line, "  13 Mar 1960 -    412.50      -17.25");
  EXPECT_EQ(line.size(), 37u);
  // The total is read back from its 7-character column.
  EXPECT_EQ(common::LeadingNumber(line.substr(line.size() - 7)), -17.25);
}

}  // namespace
