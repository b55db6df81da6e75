// A search pass judged with the rows its boxes tick, listed once, and the composite
// made only when one of them reads it: every box alone and a few sets of boxes over
// many pairs of charts give the pass that the walk over every row, with the composite
// always made, gives.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/ChartTypes.h"
#include "common/OptionSlots.h"
#include "search/Criteria.h"
#include "search/PassJudgement.h"
#include "search/SearchText.h"

namespace {

using search::CheckedBoxes;
using search::Stage;

// The boxes of the composite column.
bool CompositeBox(int n) { return (n >= 1 && n <= 8) || n == 19; }

TEST(TickedRows, OnlyTheCompositeColumnsBoxesMakeTheCompositeRead) {
  for (int n = 1; n <= 63; ++n) {
    SCOPED_TRACE(testing::Message() << "box " << n);
    const search::TickedRows alone(CheckedBoxes::Only({n}));
    EXPECT_EQ(alone.ReadsComposite(), CompositeBox(n));
    // With the box among every other but the composite column's.
    CheckedBoxes others;
    for (int k = 1; k <= 63; ++k) others.Set(k, !CompositeBox(k) || k == n);
    EXPECT_EQ(search::TickedRows(others).ReadsComposite(), CompositeBox(n));
  }
  EXPECT_FALSE(search::TickedRows().ReadsComposite());
}

TEST(TickedRows, EachStageListsItsTickedRowsInItsOwnOrder) {
  struct Expect {
    Stage stage;
    std::vector<int> rows;  // the rows' numbers in their table
  };
  struct Case {
    std::initializer_list<int> boxes;
    std::vector<Expect> stages;  // the stages not named list nothing
  };
  const Case cases[] = {
      {{}, {}},
      {{19}, {{Stage::Composite, {9}}}},
      {{9}, {{Stage::SynastryForward, {1}}, {Stage::SynastryReverse, {1}}}},
      {{47}, {{Stage::Exclusions, {1, 9, 19, 27}}}},
      // A box of several stages, and two boxes of one stage listed in the table's order.
      {{58, 10, 1}, {{Stage::Composite, {1}}, {Stage::SynastryForward, {2, 7}}, {Stage::SynastryReverse, {2}}}},
      // The last stage's rows, the sign row's and the Juno row's.
      {{61, 34},
       {{Stage::Parallels, {17, 34}}, {Stage::OtherForward, {5, 7}}, {Stage::OtherReverse, {17, 19}}}},
  };
  for (const Case& c : cases) {
    const search::TickedRows ticked(CheckedBoxes::Only(c.boxes));
    for (Stage stage : search::kStageOrder) {
      SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", first box "
                                      << (c.boxes.size() > 0 ? *c.boxes.begin() : 0));
      std::vector<int> expected;
      for (const Expect& e : c.stages) {
        if (e.stage == stage) expected = e.rows;
      }
      std::vector<int> listed;
      for (const search::CriteriaRow* row : ticked.Of(stage)) listed.push_back(row->row);
      EXPECT_EQ(listed, expected);
    }
  }
}

// Charts whose bodies lie anywhere, so that each row meets in some pairs.
struct Charts {
  search::BodyValues natalLon{}, natalDec{}, otherLon{}, otherDec{};
};

std::vector<Charts> ManyPairs() {
  std::mt19937 random(58);
  std::uniform_real_distribution<double> longitude(0, 360);
  std::uniform_real_distribution<double> declination(-25, 25);
  std::vector<Charts> pairs(400);
  for (Charts& c : pairs) {
    for (std::size_t k = 1; k < common::kBodySlots; ++k) {
      c.natalLon[k] = longitude(random);
      c.natalDec[k] = declination(random);
      c.otherLon[k] = longitude(random);
      c.otherDec[k] = declination(random);
    }
  }
  return pairs;
}

common::OptionValues SearchOptions(float criteriaAfterExclusion) {
  common::OptionValues options;
  for (auto [slot, value] : {std::pair{Slot::SearchCriteriaAfterExclusion, criteriaAfterExclusion},
                             {Slot::SearchSynastrySextileOrb, 4.0f},
                             {Slot::CompositeOrb, 8.0f},
                             {Slot::CompositeOrbLights, 10.0f},
                             {Slot::SynastryOrb, 8.0f},
                             {Slot::SynastryOrbLights, 10.0f}}) {
    options.Set(slot, value);
  }
  return options;
}

TEST(PassJudgement, EveryBoxAloneAndTogetherJudgesAsTheWalkOverEveryRow) {
  const std::vector<Charts> pairs = ManyPairs();
  std::vector<CheckedBoxes> boxSets;
  for (int n = 1; n <= 63; ++n) {
    if (n != 20 && n != 21) boxSets.push_back(CheckedBoxes::Only({n}));
  }
  CheckedBoxes every, composite, allButComposite;
  for (int n = 1; n <= 63; ++n) {
    every.Set(n);
    composite.Set(n, CompositeBox(n));
    allButComposite.Set(n, !CompositeBox(n));
  }
  boxSets.insert(boxSets.end(), {every, composite, allButComposite, CheckedBoxes::Only({1, 9, 47})});

  const search::HeadSource head = [](search::HeadForm form) {
    return std::string(form == search::HeadForm::Common ? "  HEAD\r\n" : "  PARALLELS HEAD\r\n");
  };
  for (float afterExclusion : {0.0f, 1.0f}) {
    const common::OptionValues options = SearchOptions(afterExclusion);
    for (const char* needed : {"0", "1"}) {
      const search::PrintSettings print = search::MakePrintSettings(needed, false, "0", options);
      for (std::size_t b = 0; b < boxSets.size(); ++b) {
        const CheckedBoxes& boxes = boxSets[b];
        const search::PassSettings settings{print, boxes, options};
        int hits = 0;
        for (std::size_t p = 0; p < pairs.size(); ++p) {
          const Charts& c = pairs[p];
          SCOPED_TRACE(testing::Message() << "box set " << b << ", pair " << p << ", needed " << needed
                                          << ", slot 34 " << afterExclusion);
          const search::JudgedPass judged = search::JudgePass(
              settings, {c.natalLon, c.natalDec, c.otherLon, c.otherDec, true, "W Ann", "w Bea"}, head,
              "left by the comparison", 0.0f);
          // The walk over every row of every stage, the composite made for every pass.
          const search::SearchComposite made = search::MakeSearchComposite(c.natalLon, c.otherLon);
          const search::PassState pass = search::RunCriteriaStages(
              {c.natalLon, c.natalDec, c.otherLon, c.otherDec, made, options, boxes, true, "W Ann", "w Bea"}, head,
              "left by the comparison");
          const bool printed =
              search::PassIsPrinted(print, pass.SearchCriteriaCount, pass.SearchExclusionCount, 0.0f);
          ASSERT_EQ(judged.printed, printed);
          ASSERT_EQ(judged.text, printed ? search::PrintedText(pass, head) : pass.OutputLine);
          if (pass.SearchDayHeadWritten != 0) ++hits;
        }
        // Every box meets in some of the pairs, so that each row's reading is tried.
        EXPECT_GT(hits, 0) << "box set " << b;
      }
    }
  }
}

}  // namespace
