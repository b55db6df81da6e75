#include "comparison/HarmonyRules.h"

#include <algorithm>
#include <initializer_list>

#include "common/AspectCodes.h"
#include "common/ChartTypes.h"
#include "common/OptionReads.h"

namespace comparison {

using namespace common;

double RuleAmounts::Net() const {
  double net = 0;
  for (const RuleAmount& r : *this) net += r.effect == Effect::Harmony ? r.amount : -r.amount;
  return net;
}

namespace {

bool IsPair(int a, int b, int p, int q) { return (a == p && b == q) || (a == q && b == p); }

bool IsOneOf(int body, std::initializer_list<int> bodies) {
  return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

bool IsUranusNeptuneOrPluto(int body) { return IsOneOf(body, {kUranus, kNeptune, kPluto}); }

// A row that matches one unordered pair of bodies, with its share of the score.
struct PairRow {
  int p;
  int q;
  Effect effect;
  Share share;
};

constexpr PairRow kConjunctionPairRows[] = {
    {kSun, kMoon, Effect::Harmony, Share::Whole},       {kSun, kVenus, Effect::Harmony, Share::Whole},
    {kSun, kJupiter, Effect::Harmony, Share::Half},     {kVenus, kMoon, Effect::Harmony, Share::Half},
    {kMars, kSaturn, Effect::Discord, Share::Half},     {kMars, kPluto, Effect::Discord, Share::Half},
    {kSaturn, kPluto, Effect::Discord, Share::Half},    {kSaturn, kAscendant, Effect::Discord, Share::Half},
    {kPluto, kAscendant, Effect::Discord, Share::Half},
};

// The opposition rows of the malefics: one point is the body and the other is not one
// of the spared bodies. The spared lists let at most one of the three match a pair
// (Mars - Saturn and Mars - Pluto count under Mars, Saturn - Pluto under Saturn).
struct MaleficOppositionRow {
  int body;
  std::array<int, 4> spared;  // 0 fills the unused places
};

constexpr MaleficOppositionRow kMaleficOppositionRows[] = {
    {kMars, {kJupiter, kAscendant, kVenus, 0}},
    {kSaturn, {kJupiter, kAscendant, kMars, 0}},
    {kPluto, {kJupiter, kAscendant, kMars, kSaturn}},
};

bool IsSpared(int body, const MaleficOppositionRow& row) {
  return std::find(row.spared.begin(), row.spared.end(), body) != row.spared.end();
}

constexpr PairRow kOppositionHarmonyRows[] = {
    {kSun, kMoon, Effect::Harmony, Share::Half},         {kSun, kVenus, Effect::Harmony, Share::Half},
    {kSun, kAscendant, Effect::Harmony, Share::Half},    {kMoon, kAscendant, Effect::Harmony, Share::Half},
    {kVenus, kMoon, Effect::Harmony, Share::Half},       {kVenus, kJupiter, Effect::Harmony, Share::Whole},
    {kVenus, kAscendant, Effect::Harmony, Share::Half},  {kJupiter, kAscendant, Effect::Harmony, Share::Half},
    {kMercury, kVenus, Effect::Harmony, Share::Quarter},
};

// The benefic and malefic rows: either point is the body. A body paired with itself
// gets its row once.
struct BodyRow {
  int body;
  Effect effect;
  Share share;
};

constexpr BodyRow kBeneficMaleficRows[] = {
    {kJupiter, Effect::Harmony, Share::Half},
    {kVenus, Effect::Harmony, Share::Quarter},
    {kSaturn, Effect::Discord, Share::Half},
    {kMars, Effect::Discord, Share::Quarter},
};

void ApplyPairRows(RuleShares& out, const PairRow* first, const PairRow* last, int a, int b) {
  for (const PairRow* row = first; row != last; ++row) {
    if (IsPair(a, b, row->p, row->q)) out.Add({row->effect, row->share});
  }
}

void ApplyOppositionRules(RuleShares& out, int a, int b, const RuleSettings& settings) {
  if (!Slot::IsOn(Slot::Switch::OppositionRules, settings.oppositionRule)) return;
  if (Slot::IsOn(Slot::Switch::EveryOppositionDiscord, settings.oppositionRule) || settings.dayListMode) {
    out.Add({Effect::Discord, Share::Whole});
    return;
  }
  for (const MaleficOppositionRow& row : kMaleficOppositionRows) {
    bool matches = (a == row.body && !IsSpared(b, row)) || (b == row.body && !IsSpared(a, row));
    if (!matches) continue;
    // Saturn opposite Saturn matches its row with no amount.
    bool saturnPair = a == kSaturn && b == kSaturn;
    out.Add({Effect::Discord, saturnPair ? Share::Nothing : Share::Whole});
  }
  ApplyPairRows(out, std::begin(kOppositionHarmonyRows), std::end(kOppositionHarmonyRows), a, b);
}

// Whether a benefic or malefic row applies to an aspect of the given code.
bool BeneficMaleficRowApplies(const BodyRow& row, int a, int b, int aspectCode,
                              const RuleSettings& settings) {
  if (a != row.body && b != row.body) return false;
  int other = a == row.body ? b : a;
  switch (row.body) {
    case kJupiter:
    case kSaturn:
      // A planet conjunct its namesake counts only in the day lists.
      return !(a == b && aspectCode == AspectCode::Conjunction) || settings.dayListMode;
    case kVenus:
      // Venus with an outer planet loses its share in the hard aspects, unless every
      // opposition is discord anyway.
      return Slot::IsOn(Slot::Switch::EveryOppositionDiscord, settings.oppositionRule) ||
             !IsUranusNeptuneOrPluto(other) ||
             !IsOneOf(aspectCode, {AspectCode::Conjunction, AspectCode::Opposition, AspectCode::Quincunx});
    default:
      return true;
  }
}

bool ParallelRowApplies(const BodyRow& row, int a, int b, int aspectCode, const RuleSettings& settings) {
  if (a != row.body && b != row.body) return false;
  switch (row.body) {
    case kJupiter:
    case kSaturn:
      return !(a == b && aspectCode == AspectCode::Conjunction) || settings.dayListMode;
    case kVenus:
      return !IsUranusNeptuneOrPluto(a) && !IsUranusNeptuneOrPluto(b);
    default:
      return true;
  }
}

}  // namespace

RuleShares AspectRuleShares(int a, int b, int aspectCode, const RuleSettings& settings) {
  RuleShares out;
  // Conjunction, opposition and quincunx have their own tables or none.
  if (const int sign = HarmonyOfCode(aspectCode); sign != 0) {
    out.Add({sign > 0 ? Effect::Harmony : Effect::Discord, Share::Whole});
  }
  if (aspectCode == AspectCode::Conjunction) {
    ApplyPairRows(out, std::begin(kConjunctionPairRows), std::end(kConjunctionPairRows), a, b);
  }
  if (aspectCode == AspectCode::Opposition) ApplyOppositionRules(out, a, b, settings);
  if (settings.beneficsMalefics) {
    for (const BodyRow& row : kBeneficMaleficRows) {
      if (BeneficMaleficRowApplies(row, a, b, aspectCode, settings)) out.Add({row.effect, row.share});
    }
  }
  return out;
}

RuleShares ParallelRuleShares(int a, int b, int aspectCode, const RuleSettings& settings) {
  RuleShares out;
  if (!settings.beneficsMalefics) return out;
  for (const BodyRow& row : kBeneficMaleficRows) {
    if (ParallelRowApplies(row, a, b, aspectCode, settings)) out.Add({row.effect, row.share});
  }
  return out;
}

RuleAmounts AmountsOf(const RuleShares& shares, double score) {
  RuleAmounts out;
  for (const RuleShare& rule : shares) out.Add(rule.effect, AmountOf(rule.share, score));
  return out;
}

RuleAmounts AspectRules(int a, int b, int aspectCode, double s, const RuleSettings& settings) {
  return AmountsOf(AspectRuleShares(a, b, aspectCode, settings), s);
}

RuleAmounts ParallelRules(int a, int b, int aspectCode, double q, const RuleSettings& settings) {
  return AmountsOf(ParallelRuleShares(a, b, aspectCode, settings), q);
}

}  // namespace comparison
