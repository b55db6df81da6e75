/*
 * Finds the aspect that a separation makes by running it through an ordered table of windows.
 * ClassifySeparation walks the rules, Matches decides each one, and the table says whether the
 * first or the last hit counts. ClassifyAspect uses the same engine with a constant table of
 * one-degree windows and then rounds the orb. The remaining helpers choose a pair's orb, the orb's
 * sign and the kind of parallel.
 */
#include "chart/AspectClassifier.h"

#include <cmath>
#include <cstddef>

#include "common/AspectCodes.h"
#include "common/ChartTypes.h"
#include "common/Tables.h"

namespace chart {

namespace {

double ExactAngle(int code) { return common::AspectAngles[static_cast<std::size_t>(code)]; }

bool Matches(double separation, const AspectRule& rule, bool boundsIncluded) {
  const float exact = static_cast<float>(ExactAngle(rule.code));
  const double low = exact - rule.orb;
  const double high = exact + rule.orb;
  // In single precision a separation a hair past a bound can round onto it: 61.000000001 becomes
  // 61 and still meets a window of 60 with orb 1 if bounds are included.
  const double s =
      rule.precision == Precision::Single ? static_cast<double>(static_cast<float>(separation)) : separation;
  // A NaN separation fails this test, so it never matches a window.
  if (!(s <= rule.atMost && s > rule.above)) return false;
  if (rule.reach != WindowReach::OpenBelow && !(boundsIncluded ? s >= low : s > low)) return false;
  if (rule.reach != WindowReach::OpenAbove && !(boundsIncluded ? s <= high : s < high)) return false;
  return true;
}

AspectRule FixedWindow(int code, WindowReach reach = WindowReach::Both) {
  AspectRule rule;
  rule.code = code;
  rule.orb = 1;
  rule.reach = reach;
  return rule;
}

}  // namespace

AspectRule Window(int code, float orb, Precision precision, WindowReach reach) {
  AspectRule rule;
  rule.code = code;
  rule.orb = orb;
  rule.precision = precision;
  rule.reach = reach;
  return rule;
}

AspectMatch ClassifySeparation(double separation, const AspectRuleTable& table) {
  AspectMatch match;
  for (const AspectRule& rule : table.rules) {
    if (!Matches(separation, rule, table.boundsIncluded)) continue;
    match.code = rule.code;
    match.deviation = separation - ExactAngle(rule.code);
    // Without the break, a later match overwrites both code and deviation, which is how the last
    // one wins.
    if (table.winner == WinningMatch::First) break;
  }
  return match;
}

float PairOrb(int body1, int body2, float general, float nodes, float lights) {
  auto either = [&](int x, int y) { return body1 == x || body1 == y || body2 == x || body2 == y; };
  if (either(common::kSun, common::kMoon)) return lights;
  if (either(common::kNorthNode, common::kSouthNode)) return nodes;
  return general;
}

AspectWork ClassifyAspect(double separation) {
  static const AspectRuleTable kFixedWindows = {
      WinningMatch::First,
      true,
      {FixedWindow(AspectCode::Sextile), FixedWindow(AspectCode::Square), FixedWindow(AspectCode::Trine),
       FixedWindow(AspectCode::Opposition, WindowReach::OpenAbove), FixedWindow(AspectCode::SemiSextile),
       FixedWindow(AspectCode::SemiSquare), FixedWindow(AspectCode::Sesquisquare),
       FixedWindow(AspectCode::Quincunx), FixedWindow(AspectCode::Conjunction, WindowReach::OpenBelow)}};
  AspectWork work;
  work.AspectSeparation = separation;
  work.AspectSeparationCopy = separation;
  const AspectMatch match = ClassifySeparation(separation, kFixedWindows);
  work.SignOrAspectCode = match.code;
  // Adding 0.05 before the floor rounds to the nearest tenth: 119.28 deviates from the trine by
  // -0.72, scales to -6.7, floors to -7 and gives -0.7.
  if (match.code != AspectCode::None)
    work.AspectSeparation = std::floor((match.deviation + 0.05) * 10) / 10 + 0.0;
  return work;
}

bool ReversesOrbSign(double difference) {
  // Differences beyond half a circle count as their shorter equivalent: -200 is 160 and reverses,
  // 200 is -160 and does not.
  return (difference >= 0 && difference < 180) || difference <= -180;
}

ParallelKind ParallelSide(double declination1, double declination2) {
  return (declination1 >= 0) == (declination2 >= 0) ? ParallelKind::Parallel : ParallelKind::ContraParallel;
}

}  // namespace chart
