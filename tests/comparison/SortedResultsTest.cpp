// The sorted result list: the score of a line, the exact order of the quicksort
// (ties included) and what PrintSortedResults prints.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/ReportBufferRules.h"
#include "support/TestSupport.h"

namespace {

using namespace comparison;

// A result line named by its label whose last 7 characters hold the score text.
std::string Line(const std::string& label, const std::string& score) {
  // The parts are 2, 20 and 7 characters long. A label over 20 or a score over 7 characters would
  // make the unsigned subtraction wrap round, and the string constructor would throw.
  return "  " + label + std::string(20 - label.size(), ' ') + std::string(7 - score.size(), ' ') + score;
}

// The label ends at its first blank, so labels must not contain one. The line needs at least two
// characters, or substr throws.
std::string Label(const std::string& line) {
  std::string head = line.substr(2, 20);
  return head.substr(0, head.find(' '));
}

std::vector<std::string> Labels(const std::vector<std::string>& lines) {
  std::vector<std::string> labels;
  for (const std::string& line : lines) labels.push_back(Label(line));
  return labels;
}

// The sort exactly as its steps read, recursing into both sides and reading every
// score from the text at every comparison.
void ReferenceSort(std::vector<std::string>& lines, int low, int high) {
  // Scores are compared in single precision, so two that differ only beyond it count as a tie. The
  // lines are captured by reference, which makes each call read what stands at the index after the
  // swaps so far.
  auto score = [&lines](int k) { return static_cast<float>(LineScore(lines[static_cast<size_t>(k)])); };
  int i = low;
  int j = high;
  // The pivot is kept as a value and not as an index, since the swaps below may move the line it
  // came from.
  float pivot = score(SortMidpoint(low, high));
  while (i <= j) {
    while (score(i) > pivot && i < high) ++i;
    while (score(j) < pivot && j > low) --j;
    // Both scans stop at a score equal to the pivot, so equal lines are swapped as well. That is
    // what turns ties round, and it also makes both indexes move on, so the loop ends.
    if (i <= j) {
      std::swap(lines[static_cast<size_t>(i)], lines[static_cast<size_t>(j)]);
      ++i;
      --j;
    }
  }
  // The indexes have crossed here, and a line left between them already has its final place. Both
  // remaining ranges are shorter than the one just split, so the recursion ends.
  if (low < j) ReferenceSort(lines, low, j);
  if (i < high) ReferenceSort(lines, i, high);
}

// The sums 0 + 3 and 1 + 4 both give 2, from 1.5 and 2.5, where integer division would give 1 for
// the first. The midpoint selects the pivot, so another rounding could change the order of equal
// scores.
TEST(SortedResultsTest, TheMidpointRoundsAHalfToTheEvenNeighbour) {
  const struct {
    int low, high, mid;
  } cases[] = {{0, 1, 0}, {0, 3, 2}, {1, 4, 2}, {2, 3, 2}, {0, 0, 0}, {0, 2, 1}, {5, 10, 8}, {3, 4, 4}};
  for (const auto& c : cases) EXPECT_EQ(SortMidpoint(c.low, c.high), c.mid) << c.low << " " << c.high;
}

// Only the last seven characters count, even where that cuts a number: -1234.56 loses its sign and
// 12345.67 its first digit. A shorter line is read whole, and a text without a number scores 0.
TEST(SortedResultsTest, TheScoreIsTheNumberInTheLastSevenCharacters) {
  const struct {
    std::string line;
    double score;
  } cases[] = {
      {Line("a", "12.50"), 12.5},  {Line("b", "-30.00"), -30}, {"  7.25", 7.25},
      {"x  -1234.56", 1234.56},    {"x 12345.67", 2345.67},     {"no number here", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LineScore(c.line), c.score) << c.line;
}

// The usual line ends are read at once, every other text by the general reader: both
// give the same number, to the last bit, for ends of every shape.
TEST(SortedResultsTest, TheQuickReadingOfALineEndIsTheGeneralReaders) {
  // Signs, missing digits, exponents, inner blanks and plain nonsense are mixed here, because a
  // quick reader must either agree with the general one on them or leave them to it.
  std::vector<std::string> ends = {"  12.50", "-1234.5", " -0.00", "+7", "7.", ".5", "-.5", "1 2.5", "12.5 ",
                                   "1e3", "1E-2", "&H1F", "--5", "5-", "1.2.3", " ", "", "0.1", "9999999",
                                   "0.00001", "-999.99", "\t3.25"};
  for (int k = 0; k < 20000; ++k) {
    const int whole = (k * 7919) % 100000 - 50000;
    // Adding 100 and dropping the first digit keeps the leading zero of the decimals: 5 becomes
    // 105 and then "05".
    ends.push_back(std::to_string(whole / 100) + "." + std::to_string(100 + std::abs(whole % 100)).substr(1));
    ends.push_back(std::to_string(k * 13 % 9973) + "." + std::to_string(k % 10));
  }
  for (const std::string& end : ends) {
    // Behind other text, an end shorter than seven characters brings letters into the part that is
    // read; alone, it is the whole line.
    for (const std::string& line : {end, "a line that ends in " + end}) {
      const double quick = LineScore(line);
      const double general =
          common::LeadingNumber(line.size() > 7 ? std::string_view(line).substr(line.size() - 7) : line);
      // Comparing the bits also tells -0.0 from 0.0, which an ordinary comparison takes as equal.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(quick), std::bit_cast<std::uint64_t>(general)) << "\"" << line << "\"";
    }
  }
}

// With two equal scores neither scan moves, so the lines change places once. With three, the outer
// two are swapped and the middle one stays. In the third case the pivot is -30.00: the scan passes
// 12.50, then -30.00 and 7.25 are swapped, which is already the final order.
TEST(SortedResultsTest, EqualScoresComeOutInTheOrderTheStepsGive) {
  const struct {
    std::vector<std::string> scores;
    std::vector<std::string> order;
  } cases[] = {
      {{"1.00", "1.00"}, {"L1", "L0"}},
      {{"1.00", "1.00", "1.00"}, {"L2", "L1", "L0"}},
      {{"12.50", "-30.00", "7.25"}, {"L0", "L2", "L1"}},
      {{"5.00"}, {"L0"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (size_t k = 0; k < c.scores.size(); ++k) lines.push_back(Line("L" + std::to_string(k), c.scores[k]));
    SortLinesByTrailingScore(lines, 0, static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(Labels(lines), c.order);
  }
}

TEST(SortedResultsTest, TheBoundedSortKeepsTheOrderOfTheStepsOnManyTies) {
  // The fixed seed gives the same 200 lists in every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    int size = 1 + static_cast<int>(random() % 60);
    std::vector<std::string> lines;
    for (int k = 0; k < size; ++k) {
      // Few distinct scores, so that ties are everywhere; two differ only beyond
      // single precision.
      const char* scores[] = {"1.00", "-2.50", "1.00", "3.00", "0.00", "-2.50", "999.99"};
      lines.push_back(Line("L" + std::to_string(k), scores[random() % 7]));
    }
    std::vector<std::string> expected = lines;
    // The reference sorts a copy of the same input. Whole lines are compared afterwards, labels
    // included, so two equal scores in the wrong order fail the test.
    ReferenceSort(expected, 0, size - 1);
    SortLinesByTrailingScore(lines, 0, size - 1);
    ASSERT_EQ(lines, expected) << "round " << round;
  }
}

TEST(SortedResultsTest, ADeepInputSortsWithoutADeepStack) {
  // Scores that make every partition split off one line at the end.
  std::vector<std::string> lines;
  for (int k = 0; k < 30000; ++k) lines.push_back(Line("L", common::PlainNumberText(static_cast<double>(k % 3))));
  SortLinesByTrailingScore(lines, 0, static_cast<int>(lines.size()) - 1);
  // Equal neighbours are allowed. All lines share one label, so this checks the falling order of
  // the scores and says nothing about the order of ties.
  for (size_t k = 1; k < lines.size(); ++k) ASSERT_GE(LineScore(lines[k - 1]), LineScore(lines[k]));
}

class PrintSortedResultsTest : public testing_support::AppTest {
 protected:
  // The labels number the lines in the order of adding, so the labels read back from the page show
  // how the list was rearranged. Storing through StoreResultLine keeps the count and the closing
  // empty entry in step.
  void Fill(const std::vector<std::string>& scores) {
    EmptyResultList(app->comparison.Results);
    for (size_t k = 0; k < scores.size(); ++k) {
      StoreResultLine(app->comparison.Results, Line("L" + std::to_string(k), scores[k]));
    }
  }
  // The page lines after the first, which PrintSortedResults puts there.
  std::vector<std::string> PageLabels() {
    const auto& r = app->shell.Report;
    std::vector<std::string> labels;
    for (int k = 0; k < r.PageLineCount; ++k) {
      const std::string& line = r.PageLines[static_cast<size_t>(k)];
      // An empty line becomes "-" before Label sees it, because taking a substring from index 2 of
      // an empty string throws.
      labels.push_back(line.empty() ? std::string("-") : Label(line));
    }
    return labels;
  }
};

// The threshold is compared with the size of the score, while the order follows its sign: with 10,
// the -30.00 is printed, but last, and 7.25 is dropped. A score equal to the threshold is printed,
// and an empty threshold lets 4.00 through.
TEST_F(PrintSortedResultsTest, LinesReachingTheThresholdPrintBestFirstBelowABlankLine) {
  const struct {
    std::vector<std::string> scores;
    std::string threshold;
    std::vector<std::string> page;
  } cases[] = {
      {{"12.50", "-30.00", "7.25"}, "0", {"-", "L0", "L2", "L1", "-"}},
      {{"12.50", "-30.00", "7.25"}, "10", {"-", "L0", "L1", "-"}},
      {{"10.00", "9.99"}, "10", {"-", "L0", "-"}},
      {{"4.00"}, "", {"-", "L0", "-"}},
  };
  for (const auto& c : cases) {
    app->names.Text1.SetText(c.threshold);
    // The cases share one application, so both buffers are emptied first; page lines left from the
    // case before would be counted with the new ones.
    shell::EmptyDataBuffer(app->shell.Report);
    shell::EmptyPageBuffer(app->shell.Report);
    Fill(c.scores);
    PrintSortedResults(*app);
    EXPECT_EQ(PageLabels(), c.page) << c.threshold;
    EXPECT_TRUE(app->dataWindow.IsShown());
  }
}

// An empty list gives neither the blank lines nor the window. After printing five lines the count
// is 4, the index of the last line, so code that runs later must not take it for the number of
// lines.
TEST_F(PrintSortedResultsTest, AnEmptyListPrintsNothingAndAPrintedListCountsToItsLastIndex) {
  Fill({});
  PrintSortedResults(*app);
  EXPECT_EQ(app->shell.Report.PageLineCount, 0);
  EXPECT_FALSE(app->dataWindow.IsShown());
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 0);

  Fill({"1.00", "2.00", "3.00", "4.00", "5.00"});
  PrintSortedResults(*app);
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 4);
  // The list itself has been sorted, not just the printed page. Five entries are taken so that the
  // closing empty one never reaches Label.
  EXPECT_EQ(Labels({app->comparison.Results.ResultLines.begin(), app->comparison.Results.ResultLines.begin() + 5}),
            (std::vector<std::string>{"L4", "L3", "L2", "L1", "L0"}));
}

// Both modes must be 1 to keep the order of adding; either one alone still sorts. The threshold
// applies in both orders: with 3, the -2.00 is left out, while 3.00 and -5.00 stay.
TEST_F(PrintSortedResultsTest, OnlyTheGraphRunsDayListsKeepTheOrderOfAdding) {
  const struct {
    int dayList, graphRun;
    std::string threshold;
    std::vector<std::string> page;
  } cases[] = {
      {0, 0, "0", {"-", "L1", "L0", "L2", "-"}}, {1, 0, "0", {"-", "L1", "L0", "L2", "-"}},
      {0, 1, "0", {"-", "L1", "L0", "L2", "-"}}, {1, 1, "0", {"-", "L0", "L1", "L2", "-"}},
      {1, 1, "3", {"-", "L1", "L2", "-"}},
  };
  for (const auto& c : cases) {
    app->names.Text1.SetText(c.threshold);
    shell::EmptyDataBuffer(app->shell.Report);
    shell::EmptyPageBuffer(app->shell.Report);
    // The modes stay set on the shared application, so each case sets both of them.
    app->shell.RunMode.DayListMode = c.dayList;
    app->shell.RunMode.GraphRunMode = c.graphRun;
    Fill({"-2.00", "3.00", "-5.00"});
    PrintSortedResults(*app);
    EXPECT_EQ(PageLabels(), c.page) << c.dayList << c.graphRun << c.threshold;
  }
}

// Written with two decimals, -1234.50 would be read without its sign and come out first. Its
// whole-number key keeps the sign, so it sorts below -999.99. The threshold of 99 drops 12.00 and
// lets both negative scores pass by their size.
TEST_F(PrintSortedResultsTest, AHarmonyOfMinusAThousandOrLessSortsAndFiltersByItsValue) {
  EmptyResultList(app->comparison.Results);
  const double harmonies[] = {-1234.5, 12.0, -999.99};
  for (size_t k = 0; k < 3; ++k) {
    StoreResultLine(app->comparison.Results,
                    "  L" + std::to_string(k) + std::string(78, ' ') + ScorePart(1, harmonies[k], 81, 80));
  }
  app->names.Text1.SetText("99");
  PrintSortedResults(*app);
  EXPECT_EQ(PageLabels(), (std::vector<std::string>{"-", "L2", "L0", "-"}));
}

}  // namespace
