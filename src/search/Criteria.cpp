/*
 * Tests the criteria rows whose boxes are ticked against two charts and their midpoint composite,
 * and builds the text of the hits. TickedRows gathers the rows by stage; RowCode turns each row
 * into an aspect code, with FindAspect choosing among the row's windows. Each hit adds a phrase
 * line to the PassState, which carries the text, the head flag and the counts from one stage to
 * the next. A hit among the exclusions can end the pass early, and PrintedText gives the finished
 * pass as text, or the head alone when nothing hit.
 */
#include "search/Criteria.h"

#include <cmath>

#include "chart/AngleMath.h"
#include "chart/CompositeChart.h"
#include "common/AspectCodes.h"
#include "common/OptionReads.h"
#include "common/Tables.h"

namespace search {

SearchComposite MakeSearchComposite(const BodyValues& natalLongitudes, const BodyValues& otherLongitudes) {
  SearchComposite composite;
  for (std::size_t k = 1; k <= common::BodyCount; ++k) {
    const chart::CompositePoint point = chart::CompositeMidpoint(natalLongitudes[k], otherLongitudes[k]);
    // Flags count from 0 and longitudes from 1, so point 1 has its flag in Flags[0]; CompositeFlag
    // makes the same shift.
    if (point.farApart) composite.Flags[k - 1] = 'A';
    composite.Longitudes[k] = point.longitude;
  }
  return composite;
}

// Lays the ticked rows of all stages end to end and notes where each stage starts, with one more
// entry for the end. With two rows ticked in stage 0 and none in stage 1, starts_ begins 0, 2, 2
// and Of gives an empty span for stage 1. The index is the stage's own numeric value, here as in
// Of, so those values must run from 0 without gaps. The rows are kept by pointer and must outlive
// this object.
TickedRows::TickedRows(CheckedBoxes boxes) : boxes_(boxes) {
  for (std::size_t i = 0; i < kStageOrder.size(); ++i) {
    starts_[i] = rows_.size();
    for (const CriteriaRow& row : StageRows(static_cast<Stage>(i))) {
      if (!boxes[row.box]) continue;
      rows_.push_back(&row);
      if (row.first.from == From::Composite || row.second.from == From::Composite) readsComposite_ = true;
    }
  }
  starts_[kStageOrder.size()] = rows_.size();
}

std::span<const CriteriaRow* const> TickedRows::Of(Stage stage) const {
  const auto i = static_cast<std::size_t>(stage);
  return std::span<const CriteriaRow* const>(rows_).subspan(starts_[i], starts_[i + 1] - starts_[i]);
}

std::string_view AspectWord(int code) {
  // The name sits in a field padded with blanks; without the trim they would stand in the middle
  // of the printed phrase.
  std::string_view word = common::AspectNameField(code).substr(0, 11);
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word;
}

namespace {

int CodeOf(Window window) {
  switch (window) {
    case Window::Sextile: return AspectCode::Sextile;
    case Window::Square: return AspectCode::Square;
    case Window::Trine: return AspectCode::Trine;
    case Window::Quincunx: return AspectCode::Quincunx;
    case Window::Opposition: return AspectCode::Opposition;
    case Window::Conjunction: return AspectCode::Conjunction;
    case Window::AChange: break;
  }
  return AspectCode::None;
}

int ExactAngle(Window window) {
  switch (window) {
    case Window::Sextile: return 60;
    case Window::Square: return 90;
    case Window::Trine: return 120;
    case Window::Quincunx: return 150;
    case Window::Opposition: return 180;
    default: return 0;
  }
}

// One window with every bound inclusive. The bounds are formed in B's precision and
// compared with the separation in S's (a float bound against a double separation is
// widened, not the separation narrowed).
template <class S, class B>
bool Within(Window window, S s, B orb) {
  // Conjunction and opposition are tested on one side only, as a folded separation ends at 0 and
  // 180. With an orb of 6 a square holds from 84 to 96 and an opposition from 174 up.
  switch (window) {
    case Window::Conjunction: return s <= orb;
    case Window::Opposition: return s >= static_cast<B>(180) - orb;
    default: {
      const B angle = static_cast<B>(ExactAngle(window));
      return angle - orb <= s && s <= angle + orb;
    }
  }
}

bool InWindow(Window window, double s, const Orb& orb, const common::OptionValues& options) {
  switch (orb.kind) {
    case Orb::Kind::Fixed: return Within<double, double>(window, s, orb.fixed);
    case Orb::Kind::Slot: return Within<double, float>(window, s, options[orb.slot]);
    case Orb::Kind::SlotRounded:
      // The separation is narrowed to float as well, which can decide a case at the edge: with an
      // orb of 6, a separation of 6.0000001 becomes 6 and is a conjunction here, but not under
      // Slot.
      return Within<float, float>(window, static_cast<float>(s), options[orb.slot]);
    case Orb::Kind::None: break;
  }
  return false;
}

int SignOf(double x) { return (x > 0) - (x < 0); }

// Signs count from 1: 29.9 gives 1, exactly 30 gives 2 and 359.9 gives 12.
int ZodiacSign(double longitude) { return static_cast<int>(std::floor(longitude / 30)) + 1; }

double Longitude(const BodyRef& ref, const StageInput& in) {
  const auto k = static_cast<std::size_t>(ref.body);
  switch (ref.from) {
    case From::Chart1: return in.natalLongitudes[k];
    case From::Chart2: return in.otherLongitudes[k];
    case From::Composite: return in.composite.Longitudes[k];
  }
  return 0;
}

double Declination(const BodyRef& ref, const StageInput& in) {
  const auto k = static_cast<std::size_t>(ref.body);
  switch (ref.from) {
    case From::Chart1: return in.natalDeclinations[k];
    case From::Chart2: return in.otherDeclinations[k];
    case From::Composite: break;  // the search makes no composite declinations
  }
  return 0;
}

bool CompositeFlag(const BodyRef& ref, const StageInput& in) {
  if (ref.from != From::Composite) return false;
  const auto k = static_cast<std::size_t>(ref.body - 1);
  // The size check also catches a body of 0, whose index wraps round to a huge value.
  return k < in.composite.Flags.size() && in.composite.Flags[k] == 'A';
}

// Whether the first character of the name marks a woman.
bool MarksAWoman(std::string_view name) { return !name.empty() && (name[0] == 'w' || name[0] == 'W'); }

// The row's test: the aspect code found (1 none). Rows without an aspect word give
// Conjunction for a hit, which no phrase of theirs reads.
int RowCode(const CriteriaRow& row, const StageInput& in) {
  switch (row.test) {
    case RowTest::Aspects:
      return FindAspect(row, chart::FoldedSeparation(Longitude(row.first, in), Longitude(row.second, in)),
                        in.options, CompositeFlag(row.first, in), CompositeFlag(row.second, in));
    case RowTest::ContraParallel:
    case RowTest::Parallel: {
      const double a = Declination(row.first, in);
      const double b = Declination(row.second, in);
      const double d = chart::ParallelGap(a, b);
      // Zero is a sign of its own here: 0 against a northern declination can still be
      // contra-parallel, 0 against 0 cannot. A Parallel row does not look at the signs, which is
      // why its words name both kinds.
      if (row.test == RowTest::ContraParallel && SignOf(a) == SignOf(b)) return AspectCode::None;
      return d <= row.orb.fixed ? AspectCode::Conjunction : AspectCode::None;
    }
    case RowTest::SameSign: {
      // A day run has no second person: its reverse sign row never hits.
      std::string_view name = row.nameTest == NameOf::Chart1Person ? in.natalName
                              : in.pairRun                          ? in.secondPersonName
                                                                    : std::string_view{};
      if (!MarksAWoman(name)) return AspectCode::None;
      return ZodiacSign(Longitude(row.first, in)) == ZodiacSign(Longitude(row.second, in)) ? AspectCode::Conjunction
                                                                                           : AspectCode::None;
    }
  }
  return AspectCode::None;
}

// The words between a phrase's lead and tail; empty when the phrase is fixed or the row tests
// signs.
std::string_view Middle(const CriteriaRow& row, int code) {
  if (row.phrase.fixed) return {};
  switch (row.test) {
    case RowTest::ContraParallel: return "contra-parallel";
    case RowTest::Parallel: return "parallel or contra-parallel";
    case RowTest::Aspects: return AspectWord(code);
    case RowTest::SameSign: break;
  }
  return {};
}

}  // namespace

// Goes through the windows in the row's order, and a later one that holds replaces the code found
// before it. AChange is a step rather than a window: it turns an opposition already found into a
// conjunction when either composite point is flagged, so it has an effect only after the
// Opposition step. At a separation of 176 with an orb of 6, the code is Opposition, then
// Conjunction if flagA is set.
int FindAspect(const CriteriaRow& row, double s, const common::OptionValues& options, bool flagA, bool flagB) {
  int code = AspectCode::None;
  for (std::uint8_t i = 0; i < row.windows.count; ++i) {
    const Window window = row.windows.steps[i];
    if (window == Window::AChange) {
      if (code == AspectCode::Opposition && (flagA || flagB)) code = AspectCode::Conjunction;
      continue;
    }
    // A sextile may have an orb of its own; the row's common orb serves when it has none.
    const Orb& orb = window == Window::Sextile && row.sextileOrb.kind != Orb::Kind::None ? row.sextileOrb : row.orb;
    if (InWindow(window, s, orb, options)) code = CodeOf(window);
  }
  return code;
}

namespace {

void RunTickedStage(Stage stage, const TickedRows& ticked, const StageInput& input, const HeadSource& head,
                    PassState& pass) {
  const HeadForm form = stage == Stage::Parallels ? HeadForm::Parallels : HeadForm::Common;
  for (const CriteriaRow* tickedRow : ticked.Of(stage)) {
    const CriteriaRow& row = *tickedRow;
    const int code = RowCode(row, input);
    if (code <= AspectCode::None) continue;
    if (pass.SearchDayHeadWritten == 0) {
      // The head replaces the text instead of being added to it, so what the caller passed in as
      // outputLine lasts only until the first hit. The flag is set even when there is no head
      // source, so later hits just append.
      pass.OutputLine = head ? head(form) : std::string();
      pass.SearchDayHeadWritten = 1;
    }
    pass.OutputLine += row.phrase.lead;
    pass.OutputLine += Middle(row, code);
    pass.OutputLine += row.phrase.tail;
    pass.OutputLine += common::CrLf;
    if (stage == Stage::Exclusions) {
      ++pass.SearchExclusionCount;
    } else {
      ++pass.SearchCriteriaCount;
    }
  }
}

// Runs the stages in kStageOrder on one PassState, so the head is written at most once, in the
// form of the stage that hit first.
PassState RunTickedStages(const TickedRows& ticked, const StageInput& input, const HeadSource& head,
                          std::string outputLine) {
  PassState pass;
  pass.OutputLine = std::move(outputLine);
  for (Stage stage : kStageOrder) {
    RunTickedStage(stage, ticked, input, head, pass);
    if (stage == Stage::Exclusions && pass.SearchExclusionCount > 0) {
      // With the switch off, an exclusion ends the pass and the stages after it are not tested.
      // With it on, the extra line end leaves a blank line below the exclusions, as each row has
      // already ended its own line.
      if (!Slot::On(input.options, Slot::Switch::CriteriaAfterExclusion)) return pass;
      pass.OutputLine += common::CrLf;
    }
  }
  return pass;
}

}  // namespace

// Runs a single stage on the caller's PassState; passing the same one to successive calls keeps
// the head single and the counts running. Without a prepared TickedRows the selection is built
// again from the boxes on each call, so a caller with many passes over the same boxes saves work
// by setting input.ticked.
void RunStage(Stage stage, const StageInput& input, const HeadSource& head, PassState& pass) {
  if (input.ticked != nullptr) {
    RunTickedStage(stage, *input.ticked, input, head, pass);
  } else {
    RunTickedStage(stage, TickedRows(input.boxes), input, head, pass);
  }
}

PassState RunCriteriaStages(const StageInput& input, const HeadSource& head, std::string outputLine) {
  if (input.ticked != nullptr) return RunTickedStages(*input.ticked, input, head, std::move(outputLine));
  return RunTickedStages(TickedRows(input.boxes), input, head, std::move(outputLine));
}

// Without a hit the result is the common head alone, not OutputLine, which may still hold the text
// the pass was started with.
std::string PrintedText(const PassState& pass, const HeadSource& head) {
  if (pass.SearchDayHeadWritten != 0) return pass.OutputLine;
  return head ? head(HeadForm::Common) : std::string();
}

}  // namespace search
