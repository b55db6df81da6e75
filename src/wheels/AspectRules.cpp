/*
 * Names the aspect between two bodies from their separation in degrees and writes the aspect
 * list's text. Two tables pair aspect codes with angles and orbs; each classifier walks its table
 * to the end through Holds, so a later row that holds replaces an earlier one. AspectListText
 * classifies ordered pairs of bodies by longitude, then compares declinations in a second pass for
 * the parallels. Nothing is kept between calls: results depend on the arguments and the constant
 * tables.
 */
#include "wheels/AspectRules.h"

#include "chart/AngleMath.h"
#include "common/AspectCodes.h"
#include "common/GlyphTable.h"
#include "common/OptionSlots.h"

namespace wheels {

namespace {

// One aspect window of the orb file: its code, exact angle and the line of its orb.
struct AspectWindow {
  int code;
  double angle;
  // Indexes OrbSlots directly. Slot 6 has no row below because its orb is the limit for parallels,
  // which AspectListText tests by declination.
  int orbSlot;
};

// The aspect lines, in the order they are tested, each with its natal orb.
struct LineWindow {
  int code;
  double angle;
  float WheelLineOrbs::*orb;
};
constexpr std::array<LineWindow, 5> kWheelLineWindows = {{
    {AspectCode::Sextile, 60, &WheelLineOrbs::sextile},
    {AspectCode::Square, 90, &WheelLineOrbs::square},
    {AspectCode::Trine, 120, &WheelLineOrbs::trine},
    {AspectCode::Opposition, 180, &WheelLineOrbs::opposition},
    {AspectCode::Quincunx, 150, &WheelLineOrbs::quincunx},
}};

// The grid and the list, in the order they are tested; the orb slots are orb-file
// lines. The conjunction comes last, so that it always wins.
constexpr std::array<AspectWindow, 15> kOrbFileWindows = {{{AspectCode::Sextile, 60, 2},
                                                           {AspectCode::Square, 90, 3},
                                                           {AspectCode::Trine, 120, 4},
                                                           {AspectCode::Opposition, 180, 5},
                                                           {AspectCode::SemiSextile, 30, 7},
                                                           {AspectCode::SemiSquare, 45, 8},
                                                           {AspectCode::Sesquisquare, 135, 9},
                                                           {AspectCode::Quincunx, 150, 10},
                                                           {AspectCode::SemiQuintile, 36, 11},
                                                           {AspectCode::Nonagen, 40, 12},
                                                           {AspectCode::Quintile, 72, 13},
                                                           {AspectCode::Trecile, 108, 14},
                                                           {AspectCode::BiQuintile, 144, 15},
                                                           {kSeptileCode, 360.0 / 7.0, 16},
                                                           {AspectCode::Conjunction, 0, 1}}};

constexpr int kParallelGlyph = 166;

bool Holds(int code, double angle, double separation, float orb) {
  const float s = static_cast<float>(separation);
  // The opposition and the conjunction have one bound only: 180 - orb and orb.
  if (code == AspectCode::Opposition) return s >= static_cast<float>(angle - orb);
  if (code == AspectCode::Conjunction) return s <= static_cast<float>(angle + orb);
  return WithinOrb(separation, angle, orb);
}

char Glyph(int code) { return static_cast<char>(code); }

// Keep this layout in step with WidestAspectListLine, which builds the same seven characters to
// size the window.
void AppendLine(std::string& text, int first, int middle, int second) {
  text += "  ";
  text += Glyph(first);
  text += ' ';
  text += Glyph(middle);
  text += ' ';
  text += Glyph(second);
  text += "\r\n";
}

}  // namespace

bool WithinOrb(double separation, double angle, float orb) {
  const float s = static_cast<float>(separation);
  return static_cast<float>(angle - orb) <= s && s <= static_cast<float>(angle + orb);
}

// The values are matched to the fields by position. All are floats, so a changed order here or in
// the struct would still compile and give aspects the wrong orbs.
WheelLineOrbs WheelLineOrbsOf(const common::OptionValues& o) {
  return {o[Slot::NatalOrbOf(AspectCode::Sextile)], o[Slot::NatalOrbOf(AspectCode::Square)],
          o[Slot::NatalOrbOf(AspectCode::Trine)], o[Slot::NatalOrbOf(AspectCode::Opposition)],
          o[Slot::NatalOrbOf(AspectCode::Quincunx)]};
}

// With opposition and quincunx orbs of 15, a separation of 165 meets both (165 and up, 135 to 165)
// and gives the quincunx, the later row.
int ClassifyWheelLine(double separation, const WheelLineOrbs& orbs) {
  int found = 0;
  for (const LineWindow& w : kWheelLineWindows)
    if (Holds(w.code, w.angle, separation, orbs.*w.orb)) found = w.code;
  return found;
}

// At 38 with orbs of 2 in slots 11 and 12, the semi-quintile (34 to 38) and the nonagen (38 to 42)
// both hold, and the nonagen replaces the semi-quintile.
int ClassifyByOrbFile(double separation, const OrbSlots& orbs) {
  int found = 0;
  for (const AspectWindow& w : kOrbFileWindows)
    if (Holds(w.code, w.angle, separation, orbs[static_cast<size_t>(w.orbSlot)])) found = w.code;
  return found;
}

bool ShortOrbRule(const OrbSlots& orbs) {
  for (size_t line : {1u, 3u, 4u, 5u, 10u})
    if (orbs[line] != 3.0f) return false;
  // The f suffix matters: a float slot holding 1.2 differs from the double 1.2, so the comparison
  // would fail without it.
  return orbs[6] == 1.2f;
}

std::string AspectListText(const AspectListInput& in) {
  const bool shortOrbs = ShortOrbRule(in.orbs);
  const bool dual = in.wheelCount == 2;
  auto leftOut = [&](int body) { return shortOrbs && (body == 11 || body == 12 || body == 14 || body == 15); };

  std::string text = "\r\n";
  for (size_t i = 1; i <= 15; ++i) {
    const int a = kAspectBodyOrder[i];
    if (leftOut(a)) continue;
    for (size_t j = 1; j <= 15; ++j) {
      const int b = kAspectBodyOrder[j];
      if (leftOut(b)) continue;
      // A single wheel skips only a body paired with itself, so a pair is tested in both orders.
      // In a dual wheel the same body stands in both rings and can aspect itself.
      if (!dual && i == j) continue;
      const double la = dual ? in.innerLongitudes[static_cast<size_t>(a)] : in.longitudes[static_cast<size_t>(a)];
      const double lb = in.longitudes[static_cast<size_t>(b)];
      const int code = ClassifyByOrbFile(chart::FoldedSeparation(la, lb), in.orbs);
      if (code != 0) AppendLine(text, common::BodyGlyphCode(a), common::AspectGlyphCode(code), common::BodyGlyphCode(b));
    }
  }
  if (in.legendLine3 == "Composite chart") return text;

  text += "\r\n";
  const bool natalWheel = in.legendLine1.ends_with("natal");
  // Bodies 11 and 12 get no parallels under any orbs; 14 and 15 drop out only under the short-orb
  // rule.
  auto noParallels = [&](int body) { return body == 11 || body == 12 || leftOut(body); };
  for (size_t i = 1; i <= 15; ++i) {
    const int a = kAspectBodyOrder[i];
    if (noParallels(a)) continue;
    for (size_t j = 1; j <= 15; ++j) {
      const int b = kAspectBodyOrder[j];
      if (noParallels(b)) continue;
      double da = 0, db = 0;
      if (dual) {
        da = in.diurnalDeclinations[static_cast<size_t>(a)];
        db = in.natalDeclinations[static_cast<size_t>(b)];
      } else {
        if (i == j) continue;
        const auto& d = natalWheel ? in.natalDeclinations : in.diurnalDeclinations;
        da = d[static_cast<size_t>(a)];
        db = d[static_cast<size_t>(b)];
      }
      const double apart = chart::ParallelGap(da, db);
      // Rounding the gap matters at the limit: an orb of 1.3 is stored as about 1.29999995, which
      // an unrounded gap of 1.3 would exceed.
      if (!(static_cast<float>(apart) <= in.orbs[6])) continue;
      // Zero counts as the positive side: 0 and 0.5 make a parallel, 0 and -0.5 a contra-parallel.
      const bool sameSide = (da >= 0) == (db >= 0);
      AppendLine(text, common::BodyGlyphCode(a), sameSide ? kParallelGlyph : common::kContraParallelGlyphCode,
                 common::BodyGlyphCode(b));
    }
  }
  return text;
}

}  // namespace wheels
