#pragma once
// How much of an aspect's or a parallel's score between two charts counts as harmony
// or as discord. The rules are fixed tables keyed by aspect code and by planet,
// steered by the opposition option, the day-list mode and "Benefics/Malefics?". They
// never change power: an aspect that no rule names adds power only.
//
// A rule matches by the two points, the aspect code and the settings alone, and gives
// its effect and its share of the score: the whole, a half, a quarter or nothing. Its
// amount is that share times the score, so no rule's match can depend on the score,
// and a share table made once for a run's settings (the lean totals' plans) gives the
// same amounts as the rules to the last bit.

#include <array>
#include <cstddef>
#include <cstdint>

namespace comparison {

enum class Effect : std::uint8_t { Harmony, Discord };

// A rule's share of the score. Nothing is a rule that matches with no amount (Saturn
// opposite Saturn in the opposition table).
enum class Share : std::uint8_t { Whole, Half, Quarter, Nothing };

inline constexpr std::array<double, 4> kShareFactors = {1.0, 0.5, 0.25, 0.0};

// The amount a rule of this share gives a score. A half and a quarter are exact: the
// score divided by 2 or 4 to the last bit.
constexpr double AmountOf(Share share, double score) {
  return score * kShareFactors[static_cast<std::size_t>(share)];
}

// At most one row each of the code step, the conjunction or opposition table and the
// four benefic and malefic rows match one aspect: eight entries hold them all.
inline constexpr std::size_t kMostRulesOfOnePair = 8;

// A fixed list of the rules that matched one aspect or one parallel, in the order the
// rules are tested. Every rule that matches applies and the amounts add up.
template <typename Item>
class RuleList {
 public:
  void Add(const Item& item) {
    if (count_ < items_.size()) items_[count_++] = item;
  }
  const Item* begin() const { return items_.data(); }
  const Item* end() const { return items_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  // Only the first count_ entries are ever read, so the rest stay unset.
  std::array<Item, kMostRulesOfOnePair> items_;
  std::size_t count_ = 0;
};

struct RuleShare {
  Effect effect;
  Share share;
};
using RuleShares = RuleList<RuleShare>;

struct RuleAmount {
  Effect effect;
  double amount;
};

class RuleAmounts : public RuleList<RuleAmount> {
 public:
  void Add(Effect effect, double amount) { RuleList::Add({effect, amount}); }
  // Harmony minus discord of all the amounts.
  double Net() const;
};

struct RuleSettings {
  // Slot 238 of the options as it stands: 0 no opposition rule, 1 every opposition is
  // discord, any other value the planet-by-planet table (read as
  // Slot::Switch::OppositionRules and Slot::Switch::EveryOppositionDiscord).
  float oppositionRule = 0;
  // The best-days and graph day lists.
  bool dayListMode = false;
  // "Benefics/Malefics?" ticked (its value exactly 1; the grayed state counts as clear).
  bool beneficsMalefics = false;

  bool operator==(const RuleSettings&) const = default;
};

// The rules that match an aspect (code 2..11) between point a of chart A and point b
// of chart B, with their shares.
RuleShares AspectRuleShares(int a, int b, int aspectCode, const RuleSettings& settings);

// The rules that match a parallel between a and b; aspectCode is what the aspect step
// found for the same pair (1 for none).
RuleShares ParallelRuleShares(int a, int b, int aspectCode, const RuleSettings& settings);

// The amounts of the rules of this many shares of a score.
RuleAmounts AmountsOf(const RuleShares& shares, double score);

// The amounts of an aspect whose score is s, and of a parallel of score q.
RuleAmounts AspectRules(int a, int b, int aspectCode, double s, const RuleSettings& settings);
RuleAmounts ParallelRules(int a, int b, int aspectCode, double q, const RuleSettings& settings);

}  // namespace comparison
