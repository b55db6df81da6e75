#pragma once
// How much of an aspect's or a parallel's score between two charts counts as harmony
// or as discord. The rules are fixed tables keyed by aspect code and by planet,
// steered by the opposition option, the day-list mode and "Benefics/Malefics?". They
// never change power: an aspect that no rule names adds power only.

#include <array>
#include <cstddef>

namespace comparison {

enum class Effect { Harmony, Discord };

struct RuleAmount {
  Effect effect;
  double amount;
};

// The amounts of every rule that matched one aspect or one parallel, in the order the
// rules are tested. Every rule that matches applies and the amounts add up.
class RuleAmounts {
 public:
  void Add(Effect effect, double amount) {
    if (count_ < items_.size()) items_[count_++] = {effect, amount};
  }
  const RuleAmount* begin() const { return items_.data(); }
  const RuleAmount* end() const { return items_.data() + count_; }
  std::size_t size() const { return count_; }
  // Harmony minus discord of all the amounts.
  double Net() const;

 private:
  // At most one row each of the code step, the conjunction or opposition table and
  // the four benefic and malefic rows match one aspect.
  // Only the first count_ entries are ever read, so the rest stay unset.
  std::array<RuleAmount, 8> items_;
  std::size_t count_ = 0;
};

struct RuleSettings {
  // Slot 238 of the options: 0 no opposition rule, 1 every opposition is discord,
  // any other value the planet-by-planet table. Compared exactly.
  float oppositionRule = 0;
  // The best-days and graph day lists.
  bool dayListMode = false;
  // "Benefics/Malefics?" ticked (its value exactly 1; the grayed state counts as clear).
  bool beneficsMalefics = false;
};

// The rules of an aspect (code 2..11) between point a of chart A and point b of chart
// B whose score is s.
RuleAmounts AspectRules(int a, int b, int aspectCode, double s, const RuleSettings& settings);

// The rules of a parallel of score q between a and b; aspectCode is what the aspect
// step found for the same pair (1 for none).
RuleAmounts ParallelRules(int a, int b, int aspectCode, double q, const RuleSettings& settings);

}  // namespace comparison
