#pragma once
// The exclusion and criteria rows of the search and the stages that run them over one
// day or pair. Every row is data: its box, the two bodies and where each is taken
// from, its test with the aspect windows in the order they are tried, its orb and the
// pieces of its phrase. The tables below keep the order of the boxes down the columns
// of the Parameters window, which is also the order in which their phrases stand.
//
// Everything here is a pure function of its inputs; the run reads the windows and the
// options, lists the ticked rows once (TickedRows), calls RunCriteriaStages for each
// day or pair, and decides afterwards whether to print.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ChartTypes.h"
#include "common/OptionValues.h"

namespace search {

using BodyValues = std::array<double, common::kBodySlots>;

// The ticked boxes of the Parameters window by number (1..63); a box counts as
// ticked when its value is 1.
class CheckedBoxes {
 public:
  bool operator[](int n) const { return n >= 1 && n <= 63 && bits_[static_cast<std::size_t>(n)]; }
  void Set(int n, bool ticked = true) {
    if (n >= 1 && n <= 63) bits_[static_cast<std::size_t>(n)] = ticked;
  }
  static CheckedBoxes None() { return {}; }
  static CheckedBoxes Only(std::initializer_list<int> boxes) {
    CheckedBoxes b;
    for (int n : boxes) b.Set(n);
    return b;
  }

 private:
  std::bitset<64> bits_;
};

// The composite of the current day or pair: the nearer midpoint of each body's two
// longitudes, and "A" (character k - 1 for body k) where the two lie more than 150
// degrees apart the short way round, a blank otherwise.
struct SearchComposite {
  BodyValues Longitudes{};
  std::string Flags = std::string(common::BodyCount, ' ');
};
SearchComposite MakeSearchComposite(const BodyValues& natalLongitudes, const BodyValues& otherLongitudes);

// ---- Rows ----------------------------------------------------------------------------

// Which chart a body of a row is read from: chart 1 (the person, "Your"), chart 2 (the
// day's chart or the other person, "other's"), or the composite of the two.
enum class From : std::uint8_t { Chart1, Chart2, Composite };

struct BodyRef {
  From from;
  int body;  // common::Body slot
};

enum class Direction : std::uint8_t { Forward, Reverse };

// The kind of test, each with its own small evaluator.
enum class RowTest : std::uint8_t {
  Aspects,         // aspect windows of the longitude separation, tried in order
  ContraParallel,  // declinations of opposite signs and of sizes within the orb
  Parallel,        // declinations of sizes within the orb, whatever their signs
  SameSign,        // the first body in the sign of the second, when a name marks a woman
};

// One aspect window of the separation s (0..180): the code it sets when s falls in it.
// AChange is no window: it turns an opposition found so far into a conjunction when
// either composite body carries the "A" flag.
enum class Window : std::uint8_t { Sextile, Square, Trine, Quincunx, Opposition, AChange, Conjunction };

// The windows of a row in the order they are tried; each that holds replaces the code
// an earlier one set.
struct WindowOrder {
  std::array<Window, 5> steps{};
  std::uint8_t count = 0;
  constexpr WindowOrder() = default;
  constexpr WindowOrder(std::initializer_list<Window> windows) {
    for (Window w : windows) steps[count++] = w;
  }
};

// Where an orb comes from and in which precision a window is compared.
struct Orb {
  enum class Kind : std::uint8_t {
    None,        // no orb (a sign row)
    Fixed,       // a fixed orb; bounds and separation in double precision
    Slot,        // OptionValues slot (single): bounds formed in single precision,
                 // compared with the double separation
    SlotRounded  // OptionValues slot: the separation and both bounds rounded to single
  };
  Kind kind = Kind::None;
  double fixed = 0;
  int slot = 0;
};
constexpr Orb NoOrb() { return {}; }
constexpr Orb FixedOrb(double degrees) { return {Orb::Kind::Fixed, degrees, 0}; }
constexpr Orb SlotOrb(int slot) { return {Orb::Kind::Slot, 0, slot}; }
constexpr Orb RoundedSlotOrb(int slot) { return {Orb::Kind::SlotRounded, 0, slot}; }

// Whose name must begin with "w" (either case) before a sign row is tested.
enum class NameOf : std::uint8_t { Nobody, Chart1Person, Chart2Person };

// The phrase of a row: lead, middle and tail joined with nothing between them. The
// middle is the aspect word found (Aspects rows), "contra-parallel" (ContraParallel),
// "parallel or contra-parallel" (Parallel), or nothing for a fixed phrase, which is all
// in the lead.
struct Phrase {
  std::string_view lead;
  std::string_view tail;
  bool fixed = false;
};
constexpr Phrase Words(std::string_view lead, std::string_view tail) { return {lead, tail, false}; }
constexpr Phrase Fixed(std::string_view whole) { return {whole, {}, true}; }

struct CriteriaRow {
  int row;  // the row's number in its table, for readers
  int box;  // the Params box that switches it
  Direction direction;
  RowTest test;
  BodyRef first;
  BodyRef second;
  WindowOrder windows;  // Aspects rows
  Orb orb;
  Orb sextileOrb;  // the sextile window's own orb; Kind::None: the row's orb
  NameOf nameTest;  // SameSign rows
  Phrase phrase;
};

// ---- Stages ---------------------------------------------------------------------------

enum class Stage : std::uint8_t {
  Exclusions,
  Composite,
  SynastryForward,
  Parallels,
  MagiForward,
  OtherForward,
  SynastryReverse,
  MagiReverse,
  OtherReverse,
};

// The stages in the order they run for every day or pair.
inline constexpr std::array<Stage, 9> kStageOrder = {
    Stage::Exclusions,      Stage::Composite,   Stage::SynastryForward,
    Stage::Parallels,       Stage::MagiForward, Stage::OtherForward,
    Stage::SynastryReverse, Stage::MagiReverse, Stage::OtherReverse};

// The rows of one stage, in the order they run.
std::span<const CriteriaRow> StageRows(Stage stage);

// The rows of every stage whose boxes are ticked, in their stage's order, and whether
// any of them reads the composite. A run lists them once when it reads the boxes,
// which cannot change while it runs, so that each day or pair visits only its
// ticked rows and makes the composite only when one of them reads it.
class TickedRows {
 public:
  // Implicit: a run's settings take the Parameters window's ticked boxes as they are.
  TickedRows(CheckedBoxes boxes = {});

  CheckedBoxes Boxes() const { return boxes_; }
  std::span<const CriteriaRow* const> Of(Stage stage) const;
  bool ReadsComposite() const { return readsComposite_; }

 private:
  CheckedBoxes boxes_;
  std::vector<const CriteriaRow*> rows_;                      // stage after stage, by Stage value
  std::array<std::size_t, kStageOrder.size() + 1> starts_{};  // where each stage's rows start
  bool readsComposite_ = false;
};

// Which head a hit writes when it is the first of the day or pair: the common one, or
// the declination stage's own (a day run's date written "dd mmm yyyy").
enum class HeadForm : std::uint8_t { Common, Parallels };

// Gives the head text for the current day or pair. Called at most once a pass, at
// the first hit, so that a day without hits makes no text at all.
using HeadSource = std::function<std::string(HeadForm)>;

// Everything a stage reads for one day or pair.
struct StageInput {
  const BodyValues& natalLongitudes;
  const BodyValues& natalDeclinations;
  const BodyValues& otherLongitudes;    // chart 2 of the day or the other person
  const BodyValues& otherDeclinations;
  const SearchComposite& composite;
  const common::OptionValues& options;
  CheckedBoxes boxes;
  bool pairRun = false;
  std::string_view natalName;         // the natal input window's name box
  std::string_view secondPersonName;  // read in pair runs only
  // The rows `boxes` tick, listed once for the run; when none is given the stages list
  // them from `boxes` at each call.
  const TickedRows* ticked = nullptr;
};

// What the stages leave: the day's or pair's text (head and phrases, each line ended
// by CR LF) and the pass counters.
struct PassState {
  std::string OutputLine;
  std::int16_t SearchCriteriaCount = 0;
  std::int16_t SearchExclusionCount = 0;
  int SearchDayHeadWritten = 0;
};

// Runs the ticked rows of one stage into the pass.
void RunStage(Stage stage, const StageInput& input, const HeadSource& head, PassState& pass);

// Runs every stage of one day or pair in order, starting from the counters at 0, no
// head written and outputLine as the comparison left it. A matched exclusion with
// slot 34 at 0 skips every criteria stage; with slot 34 not 0 an empty line follows
// the exclusion phrases.
PassState RunCriteriaStages(const StageInput& input, const HeadSource& head, std::string outputLine);

// The text a printed pass appends to the report: its head and phrases. A pass
// printed without any hit (when no criterion is needed) has written no head, and
// OutputLine still holds what the comparison left there; it gets the common head.
std::string PrintedText(const PassState& pass, const HeadSource& head);

// ---- The evaluators (for the tests and for readers) -----------------------------------

// The aspect code (AspectCode::...) the windows find for separation s, 1 for none.
// flagA/flagB: whether the two composite bodies carry "A" (only AChange reads them).
int FindAspect(const CriteriaRow& row, double s, const common::OptionValues& options, bool flagA = false,
               bool flagB = false);

// The aspect word of a code: the 11 characters of its AspectNameTable field, trailing
// blanks removed ("conjunct", "sextile", "square", "trine", "opposite", "quincunx").
std::string_view AspectWord(int code);

}  // namespace search
