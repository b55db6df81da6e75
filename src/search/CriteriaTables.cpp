/*
 * Holds the search's criteria as constant data and hands out one table per stage. Small constexpr
 * builders fill in the fields shared by a family of rows, so a table line shows just the box, the
 * bodies, the windows and the phrase. The tables have static storage, so the spans from StageRows,
 * and pointers to rows taken from them, stay valid for the whole run. One box can switch rows in
 * several tables: box 44 has a forward and a reverse Magi row and two declination rows. Moving a
 * row within its table moves its phrase in the printed text.
 */
#include "search/Criteria.h"

#include "common/OptionSlots.h"

// The row tables of the search. Each table keeps the order of its boxes down the
// Parameters window's column, which is the order its phrases stand in a day's text.

namespace search {

namespace {

using enum Direction;
using enum Window;
using common::kAscendant;
using common::kChiron;
using common::kJuno;
using common::kJupiter;
using common::kLilith;
using common::kMars;
using common::kMercury;
using common::kMidheaven;
using common::kMoon;
using common::kNeptune;
using common::kPluto;
using common::kSaturn;
using common::kSun;
using common::kUranus;
using common::kVenus;

// A body of the person's own chart. The phrases are written by hand, and nothing ties their words
// to the bodies: a row that uses C1 calls that body "Your" or "your", so a change of chart here
// needs the wording changed with it.
constexpr BodyRef C1(int body) { return {From::Chart1, body}; }
// A body of the day's chart or the other person's. Both bodies of a row may come from here, as in
// exclusion blocks 37-46, whose phrases then say "Their" and "their" in place of "Your" and
// "other's".
constexpr BodyRef C2(int body) { return {From::Chart2, body}; }
// A body of the composite. One ticked row that holds such a reference is enough to have the
// composite made for each day or pair, so using it in a table that has none so far adds that work
// to the run.
constexpr BodyRef Co(int body) { return {From::Composite, body}; }

// The base builder for longitude rows; Clash, Synastry, Magi and Angle all end here. Leaving out
// sextileOrb gives NoOrb, which does not switch the sextile window off: that window then uses the
// row's own orb.
constexpr CriteriaRow Aspects(int row, int box, Direction direction, BodyRef a, BodyRef b, WindowOrder windows,
                              Orb orb, Phrase phrase, Orb sextileOrb = NoOrb()) {
  // The values are matched to the fields of CriteriaRow by position. The row and the box are both
  // plain ints, and so are the two orbs of one type, so swapping either pair would still compile
  // and quietly test the wrong thing.
  return {row, box, direction, RowTest::Aspects, a, b, windows, orb, sextileOrb, NameOf::Nobody, phrase};
}
// Matches declinations on opposite sides of the equator with nearly equal sizes. With +20.0 and
// -21.0 the signs differ and the sizes are 1.0 apart, inside 1.2, so the row holds; +20.0 and
// +21.0 fail on the sign.
constexpr CriteriaRow Contra(int row, int box, Direction direction, BodyRef a, BodyRef b, Phrase phrase) {
  // The empty braces give a window order with count 0, since a declination row tries no aspect
  // windows. The orb is fixed, so no option slot changes it.
  return {row, box, direction, RowTest::ContraParallel, a, b, {}, FixedOrb(1.2), NoOrb(), NameOf::Nobody, phrase};
}
// Has the same 1.2 degrees as Contra but leaves the signs out, so +20.0 matches both +21.0 and
// -21.0. That is why the phrase of such a row names both cases instead of the one found.
constexpr CriteriaRow Parallel(int row, int box, Direction direction, BodyRef a, BodyRef b, Phrase phrase) {
  // This 1.2 is written separately from the one in Contra; changing one leaves the other as it is.
  return {row, box, direction, RowTest::Parallel, a, b, {}, FixedOrb(1.2), NoOrb(), NameOf::Nobody, phrase};
}
// Order matters for reading the row: the first body is tested for being in the sign of the second.
// Signs are whole 30 degree sections, so 1 and 29 degrees agree, while 29 and 31 degrees do not
// although they are just 2 apart.
constexpr CriteriaRow Sign(int row, int box, Direction direction, BodyRef a, BodyRef b, NameOf name,
                           Phrase phrase) {
  // Neither orb applies to a sign row, and there is no aspect word to put in the middle, so the
  // phrase passed in has to be a Fixed one to read as a whole sentence.
  return {row, box, direction, RowTest::SameSign, a, b, {}, NoOrb(), NoOrb(), name, phrase};
}

// ---- Exclusions: fixed orbs, 1.2 for a contra-parallel and 3 for an aspect ----------

// The Saturn blocks also find the quincunx; the Pluto blocks only square and opposition.
constexpr WindowOrder kSaturnWindows = {Square, Quincunx, Opposition};
// With the 3 degree orb of Clash these cover separations around 87 to 93 and 177 to 180. The
// quincunx of the Saturn list adds 147 to 153. None of the ranges overlap, so in the exclusions
// the order of the windows does not change the result.
constexpr WindowOrder kPlutoWindows = {Square, Opposition};

// Builds the aspect half of the exclusions. A Saturn box has Contra rows as well as Clash rows,
// and each can match by itself: box 47 switches rows 1, 9, 19 and 27. The Pluto boxes 33, 52, 53
// and 54 have Clash rows alone.
constexpr CriteriaRow Clash(int row, int box, Direction direction, BodyRef a, BodyRef b, WindowOrder windows,
                            Phrase phrase) {
  // Saturn at 10 degrees and the Sun at 102 are 92 apart, which is 2 from a square and so within
  // the orb. Row 9 then reads "     Your Saturn square other's Sun.", the spaces around the aspect
  // word coming from the lead and the tail.
  return Aspects(row, box, direction, a, b, windows, FixedOrb(3), phrase);
}

// Blocks 1-18: chart 1's Saturn, then its Pluto, against chart 2; 19-36 chart 1's
// bodies against chart 2's Saturn and Pluto; 37-46 chart 2 against itself.
constexpr std::array<CriteriaRow, 46> kExclusionRows = {{
    Contra(1, 47, Forward, C1(kSaturn), C2(kSun), Words("     Your Saturn ", " other's Sun.")),
    Contra(2, 48, Forward, C1(kSaturn), C2(kMercury), Words("     Your Saturn ", " other's Mercury.")),
    Contra(3, 49, Forward, C1(kSaturn), C2(kVenus), Words("     Your Saturn ", " other's Venus.")),
    Contra(4, 46, Forward, C1(kSaturn), C2(kJupiter), Words("     Your Saturn ", " other's Jupiter (nuclear clash).")),
    Contra(5, 59, Forward, C1(kSaturn), C2(kUranus), Words("     Your Saturn ", " other's Uranus.")),
    Contra(6, 50, Forward, C1(kSaturn), C2(kNeptune), Words("     Your Saturn ", " other's Neptune.")),
    Contra(7, 60, Forward, C1(kSaturn), C2(kPluto), Words("     Your Saturn ", " other's Pluto.")),
    Contra(8, 51, Forward, C1(kSaturn), C2(kChiron), Words("     Your Saturn ", " other's Chiron (heartbreak clash).")),
    Clash(9, 47, Forward, C1(kSaturn), C2(kSun), kSaturnWindows, Words("     Your Saturn ", " other's Sun.")),
    Clash(10, 48, Forward, C1(kSaturn), C2(kMercury), kSaturnWindows, Words("     Your Saturn ", " other's Mercury.")),
    Clash(11, 49, Forward, C1(kSaturn), C2(kVenus), kSaturnWindows, Words("     Your Saturn ", " other's Venus.")),
    Clash(12, 46, Forward, C1(kSaturn), C2(kJupiter), kSaturnWindows, Words("     Your Saturn ", " other's Jupiter (nuclear clash).")),
    Clash(13, 59, Forward, C1(kSaturn), C2(kUranus), kSaturnWindows, Words("     Your Saturn ", " other's Uranus.")),
    Clash(14, 50, Forward, C1(kSaturn), C2(kNeptune), kSaturnWindows, Words("     Your Saturn ", " other's Neptune.")),
    Clash(15, 60, Forward, C1(kSaturn), C2(kPluto), kSaturnWindows, Words("     Your Saturn ", " other's Pluto.")),
    Clash(16, 51, Forward, C1(kSaturn), C2(kChiron), kSaturnWindows, Words("     Your Saturn ", " other's Chiron (heartbreak clash).")),
    Clash(17, 33, Forward, C1(kPluto), C2(kSun), kPlutoWindows, Words("     Your Pluto ", " other's Sun.")),
    Clash(18, 52, Forward, C1(kPluto), C2(kVenus), kPlutoWindows, Words("     Your Pluto ", " other's Venus.")),
    Contra(19, 47, Reverse, C1(kSun), C2(kSaturn), Words("     Your Sun ", " other's Saturn.")),
    Contra(20, 48, Reverse, C1(kMercury), C2(kSaturn), Words("     Your Mercury ", " other's Saturn.")),
    Contra(21, 49, Reverse, C1(kVenus), C2(kSaturn), Words("     Your Venus ", " other's Saturn.")),
    Contra(22, 46, Reverse, C1(kJupiter), C2(kSaturn), Words("     Your Jupiter ", " other's Saturn (nuclear clash).")),
    Contra(23, 59, Reverse, C1(kUranus), C2(kSaturn), Words("     Your Uranus ", " other's Saturn.")),
    Contra(24, 50, Reverse, C1(kNeptune), C2(kSaturn), Words("     Your Neptune ", " other's Saturn.")),
    Contra(25, 60, Reverse, C1(kPluto), C2(kSaturn), Words("     Your Pluto ", " other's Saturn.")),
    Contra(26, 51, Reverse, C1(kChiron), C2(kSaturn), Words("     Your Chiron ", " other's Saturn (heartbreak clash).")),
    Clash(27, 47, Reverse, C1(kSun), C2(kSaturn), kSaturnWindows, Words("     Your Sun ", " other's Saturn.")),
    Clash(28, 48, Reverse, C1(kMercury), C2(kSaturn), kSaturnWindows, Words("     Your Mercury ", " other's Saturn.")),
    Clash(29, 49, Reverse, C1(kVenus), C2(kSaturn), kSaturnWindows, Words("     Your Venus ", " other's Saturn.")),
    Clash(30, 46, Reverse, C1(kJupiter), C2(kSaturn), kSaturnWindows, Words("     Your Jupiter ", " other's Saturn (nuclear clash).")),
    Clash(31, 59, Reverse, C1(kUranus), C2(kSaturn), kSaturnWindows, Words("     Your Uranus ", " other's Saturn.")),
    Clash(32, 50, Reverse, C1(kNeptune), C2(kSaturn), kSaturnWindows, Words("     Your Neptune ", " other's Saturn.")),
    Clash(33, 60, Reverse, C1(kPluto), C2(kSaturn), kSaturnWindows, Words("     Your Pluto ", " other's Saturn.")),
    Clash(34, 51, Reverse, C1(kChiron), C2(kSaturn), kSaturnWindows, Words("     Your Chiron ", " other's Saturn (heartbreak clash).")),
    Clash(35, 33, Reverse, C1(kSun), C2(kPluto), kPlutoWindows, Words("     Your Sun ", " other's Pluto.")),
    Clash(36, 52, Reverse, C1(kVenus), C2(kPluto), kPlutoWindows, Words("     Your Venus ", " other's Pluto.")),
    Contra(37, 63, Forward, C2(kSaturn), C2(kVenus), Words("     Their Saturn ", " their Venus.")),
    Contra(38, 55, Forward, C2(kSaturn), C2(kJupiter), Words("     Their Saturn ", " their Jupiter.")),
    Contra(39, 56, Forward, C2(kSaturn), C2(kChiron), Words("     Their Saturn ", " their Chiron.")),
    Contra(40, 57, Forward, C2(kSaturn), C2(kSun), Words("     Their Saturn ", " their Sun.")),
    Clash(41, 63, Forward, C2(kSaturn), C2(kVenus), kSaturnWindows, Words("     Their Saturn ", " their Venus.")),
    Clash(42, 55, Forward, C2(kSaturn), C2(kJupiter), kSaturnWindows, Words("     Their Saturn ", " their Jupiter.")),
    Clash(43, 56, Forward, C2(kSaturn), C2(kChiron), kSaturnWindows, Words("     Their Saturn ", " their Chiron.")),
    Clash(44, 57, Forward, C2(kSaturn), C2(kSun), kSaturnWindows, Words("     Their Saturn ", " their Sun.")),
    Clash(45, 53, Forward, C2(kPluto), C2(kSun), kPlutoWindows, Words("     Their Pluto ", " their Sun.")),
    Clash(46, 54, Forward, C2(kPluto), C2(kVenus), kPlutoWindows, Words("     Their Pluto ", " their Venus.")),
}};

// ---- Composite: orbs of slot 53 (Sun and Moon pairs) and 51 (Venus pairs) -------------

constexpr WindowOrder kCompositeAll = {Sextile, Trine, Opposition, AChange, Conjunction};
// Leaves out AChange together with Opposition, because AChange can only turn an opposition already
// found. Rows 5 and 9 therefore find nothing near 180 degrees, even when a body carries the "A"
// flag.
constexpr WindowOrder kCompositeNoOpposition = {Sextile, Trine, Conjunction};
// Used by each composite row with the Sun or the Moon in it, so Sun-Venus and Moon-Venus take this
// orb and not the Venus one. The table stores the slot number; the degrees come from the options
// when the row is tested.
constexpr Orb kCompositeLights = SlotOrb(Slot::CompositeOrbLights);
// Used by the Venus rows without Sun or Moon, 6 to 9. Rows 6 and 7 split Venus-Mars between two
// boxes but share this orb.
constexpr Orb kCompositeVenus = SlotOrb(Slot::CompositeOrb);

// In the full window list AChange has to follow Opposition, since it works on the code found so
// far. Take a separation of 178 and an orb of 3: Opposition matches, and if either body has the
// "A" flag the phrase says "conjunct", otherwise "opposite". All rows are Forward because both
// bodies come from the same composite, so swapping them would test the same pair again.
constexpr std::array<CriteriaRow, 9> kCompositeRows = {{
    Aspects(1, 1, Forward, Co(kSun), Co(kMoon), kCompositeAll, kCompositeLights,
            Words("     Composite Sun ", " composite Moon.")),
    Aspects(2, 2, Forward, Co(kSun), Co(kVenus), kCompositeAll, kCompositeLights,
            Words("     Composite Sun ", " composite Venus.")),
    Aspects(3, 3, Forward, Co(kSun), Co(kJupiter), kCompositeAll, kCompositeLights,
            Words("     Composite Sun ", " composite Jupiter.")),
    Aspects(4, 4, Forward, Co(kMoon), Co(kVenus), kCompositeAll, kCompositeLights,
            Words("     Composite Moon ", " composite Venus.")),
    Aspects(5, 5, Forward, Co(kMoon), Co(kJupiter), kCompositeNoOpposition, kCompositeLights,
            Words("     Composite Moon ", " composite Jupiter.")),
    // An opposition within the orb counts as the conjunction too, with or without "A".
    Aspects(6, 6, Forward, Co(kVenus), Co(kMars), {Opposition, Conjunction}, kCompositeVenus,
            Fixed("     Composite Venus conjunct composite Mars.")),
    Aspects(7, 7, Forward, Co(kVenus), Co(kMars), {Sextile, Trine}, kCompositeVenus,
            Words("     Composite Venus ", " composite Mars.")),
    Aspects(8, 8, Forward, Co(kVenus), Co(kJupiter), kCompositeAll, kCompositeVenus,
            Words("     Composite Venus ", " composite Jupiter.")),
    Aspects(9, 19, Forward, Co(kVenus), Co(kChiron), kCompositeNoOpposition, kCompositeVenus,
            Words("     Composite Venus ", " composite Chiron.")),
}};

// ---- Synastry: orbs of slot 57 (Sun, Moon, Mercury) and 55 (Venus and beyond); the ----
// ---- sextile window of every row is slot 50, all in single precision ------------------

constexpr WindowOrder kSynastryAll = {Sextile, Trine, Opposition, Conjunction};
// Separations near 180 degrees give no hit for the rows that use this list, whatever the orb,
// because no window there is tried.
constexpr WindowOrder kSynastryNoOpposition = {Sextile, Trine, Conjunction};
// For Moon-Moon and the two Moon-Mercury rows, where a conjunction does not count: two Moons at
// the same degree leave the row without a hit.
constexpr WindowOrder kSynastrySextileTrine = {Sextile, Trine};
// Covers Mercury too, so Mercury-Mercury and Moon-Mercury take this orb. The sextile window is the
// exception and has its own orb below.
constexpr Orb kSynastryLights = SlotOrb(Slot::SynastryOrbLights);
// The angle rows further down read the same option slot, so a change to that option widens or
// narrows both groups.
constexpr Orb kSynastryPlanets = SlotOrb(Slot::SynastryOrb);
// Here the separation is rounded to single as well, unlike in the other windows of the same row.
// Near 62 degrees single values lie about 0.000004 apart, so a separation of 62.0000001 rounds to
// 62 and equals an upper bound of 62, while the unrounded value would lie above it. Using SlotOrb
// here could change such edge results.
constexpr Orb kSynastrySextile = RoundedSlotOrb(Slot::SearchSynastrySextileOrb);

// Takes bare body slots, chart 1's first and chart 2's second. Both are ints, so reversing them
// builds a valid row for the opposite direction. The direction argument does not swap them; the
// caller lists the bodies already swapped.
constexpr CriteriaRow Synastry(int row, int box, Direction direction, int chart1Body, int chart2Body,
                               WindowOrder windows, Orb orb, Phrase phrase) {
  // The sextile orb goes into every row, including those with Conjunction alone, where it has no
  // effect because no sextile window is tried.
  return Aspects(row, box, direction, C1(chart1Body), C2(chart2Body), windows, orb, phrase, kSynastrySextile);
}

// Rows 4, 7 and 9 pair a body with itself and have no reverse row, which is why the reverse table
// has 9 rows to these 12. The reverse rows belong to a later stage, so the two phrases of one box,
// such as "Your Sun ... other's Moon" and "Your Moon ... other's Sun", can have parallel, Magi and
// Other phrases between them.
constexpr std::array<CriteriaRow, 12> kSynastryForwardRows = {{
    Synastry(1, 9, Forward, kSun, kMoon, kSynastryAll, kSynastryLights, Words("     Your Sun ", " other's Moon.")),
    Synastry(2, 10, Forward, kSun, kVenus, kSynastryAll, kSynastryLights,
             Words("     Your Sun ", " other's Venus.")),
    Synastry(3, 11, Forward, kSun, kJupiter, kSynastryNoOpposition, kSynastryLights,
             Words("     Your Sun ", " other's Jupiter.")),
    Synastry(4, 12, Forward, kMoon, kMoon, kSynastrySextileTrine, kSynastryLights,
             Words("     Your Moon ", " other's Moon.")),
    Synastry(5, 13, Forward, kMoon, kMercury, kSynastrySextileTrine, kSynastryLights,
             Words("     Your Moon ", " other's Mercury.")),
    Synastry(6, 14, Forward, kMoon, kVenus, kSynastryNoOpposition, kSynastryLights,
             Words("     Your Moon ", " other's Venus.")),
    Synastry(7, 58, Forward, kMercury, kMercury, kSynastryNoOpposition, kSynastryLights,
             Words("     Your Mercury ", " other's Mercury.")),
    Synastry(8, 16, Forward, kVenus, kMars, {Conjunction}, kSynastryPlanets,
             Fixed("     Your Venus conjunct other's Mars.")),
    Synastry(9, 32, Forward, kVenus, kVenus, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Venus ", " other's Venus.")),
    Synastry(10, 18, Forward, kVenus, kJupiter, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Venus ", " other's Jupiter.")),
    Synastry(11, 22, Forward, kVenus, kUranus, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Venus ", " other's Uranus.")),
    Synastry(12, 40, Forward, kJupiter, kUranus, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Jupiter ", " other's Uranus.")),
}};

// The boxes whose two bodies differ, with the bodies changing charts.
constexpr std::array<CriteriaRow, 9> kSynastryReverseRows = {{
    Synastry(1, 9, Reverse, kMoon, kSun, kSynastryAll, kSynastryLights, Words("     Your Moon ", " other's Sun.")),
    Synastry(2, 10, Reverse, kVenus, kSun, kSynastryAll, kSynastryLights,
             Words("     Your Venus ", " other's Sun.")),
    Synastry(3, 11, Reverse, kJupiter, kSun, kSynastryNoOpposition, kSynastryLights,
             Words("     Your Jupiter ", " other's Sun.")),
    Synastry(4, 13, Reverse, kMercury, kMoon, kSynastrySextileTrine, kSynastryLights,
             Words("     Your Mercury ", " other's Moon.")),
    Synastry(5, 14, Reverse, kVenus, kMoon, kSynastryNoOpposition, kSynastryLights,
             Words("     Your Venus ", " other's Moon.")),
    Synastry(6, 16, Reverse, kMars, kVenus, {Conjunction}, kSynastryPlanets,
             Fixed("     Your Mars conjunct other's Venus.")),
    Synastry(7, 18, Reverse, kJupiter, kVenus, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Jupiter ", " other's Venus.")),
    Synastry(8, 22, Reverse, kUranus, kVenus, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Uranus ", " other's Venus.")),
    Synastry(9, 40, Reverse, kUranus, kJupiter, kSynastryNoOpposition, kSynastryPlanets,
             Words("     Your Uranus ", " other's Jupiter.")),
}};

// ---- Magi: conjunction, trine or quincunx within a fixed 3 degrees --------------------

constexpr WindowOrder kMagiWindows = {Trine, Quincunx, Conjunction};

// Builds rows for the Other tables too, so a change to its windows or orb also reaches the Chiron
// and Juno rows there.
constexpr CriteriaRow Magi(int row, int box, Direction direction, int chart1Body, int chart2Body, Phrase phrase) {
  // The orb of 3 gives separations of about 117 to 123, 147 to 153 and 0 to 3. These do not
  // overlap, so at most one window matches. A sextile, square or opposition is not tried and gives
  // no hit.
  return Aspects(row, box, direction, C1(chart1Body), C2(chart2Body), kMagiWindows, FixedOrb(3), phrase);
}

// These twelve boxes also head the declination table in the same order, so one ticked box can give
// both an aspect phrase and a parallel phrase for the same two bodies. The two lists are separate,
// and a box added to one is not tested by the other. Row numbers run on into the reverse table,
// which starts at 13.
constexpr std::array<CriteriaRow, 12> kMagiForwardRows = {{
    Magi(1, 44, Forward, kSun, kMercury, Words("     Your Sun ", " other's Mercury.")),
    Magi(2, 15, Forward, kMercury, kMercury, Words("     Your Mercury ", " other's Mercury.")),
    Magi(3, 17, Forward, kVenus, kMars, Words("     Your Venus ", " other's Mars.")),
    Magi(4, 23, Forward, kVenus, kNeptune, Words("     Your Venus ", " other's Neptune.")),
    Magi(5, 24, Forward, kVenus, kPluto, Words("     Your Venus ", " other's Pluto.")),
    Magi(6, 26, Forward, kMars, kPluto, Words("     Your Mars ", " other's Pluto.")),
    Magi(7, 25, Forward, kJupiter, kSun, Words("     Your Jupiter ", " other's Sun.")),
    Magi(8, 43, Forward, kJupiter, kMercury, Words("     Your Jupiter ", " other's Mercury.")),
    Magi(9, 41, Forward, kJupiter, kNeptune, Words("     Your Jupiter ", " other's Neptune.")),
    Magi(10, 42, Forward, kJupiter, kPluto, Words("     Your Jupiter ", " other's Pluto.")),
    Magi(11, 29, Forward, kJupiter, kChiron, Words("     Your Jupiter ", " other's Chiron (Magi linkage).")),
    Magi(12, 45, Forward, kNeptune, kSun, Words("     Your Neptune ", " other's Sun.")),
}};

// Mercury-Mercury (Check15) has no reverse row.
constexpr std::array<CriteriaRow, 11> kMagiReverseRows = {{
    Magi(13, 44, Reverse, kMercury, kSun, Words("     Your Mercury ", " other's Sun.")),
    Magi(14, 17, Reverse, kMars, kVenus, Words("     Your Mars ", " other's Venus.")),
    Magi(15, 23, Reverse, kNeptune, kVenus, Words("     Your Neptune ", " other's Venus.")),
    Magi(16, 24, Reverse, kPluto, kVenus, Words("     Your Pluto ", " other's Venus.")),
    Magi(17, 26, Reverse, kPluto, kMars, Words("     Your Pluto ", " other's Mars.")),
    Magi(18, 25, Reverse, kSun, kJupiter, Words("     Your Sun ", " other's Jupiter.")),
    Magi(19, 43, Reverse, kMercury, kJupiter, Words("     Your Mercury ", " other's Jupiter.")),
    Magi(20, 41, Reverse, kNeptune, kJupiter, Words("     Your Neptune ", " other's Jupiter.")),
    Magi(21, 42, Reverse, kPluto, kJupiter, Words("     Your Pluto ", " other's Jupiter.")),
    Magi(22, 29, Reverse, kChiron, kJupiter, Words("     Your Chiron ", " other's Jupiter (Magi linkage).")),
    Magi(23, 45, Reverse, kSun, kNeptune, Words("     Your Sun ", " other's Neptune.")),
}};

// ---- Declination parallels: sizes within a fixed 1.2 degrees, signs not compared ------

constexpr CriteriaRow Decl(int row, int box, Direction direction, int chart1Body, int chart2Body, Phrase phrase) {
  // Your Sun at -10.5 and the other's Mercury at +9.6 have sizes 0.9 apart, so the row matches
  // although the signs differ. The body order still matters: it decides which chart each
  // declination is read from.
  return Parallel(row, box, direction, C1(chart1Body), C2(chart2Body), phrase);
}

// The Magi boxes, then the More Magi boxes of the Other column; forward, then reverse.
// The Jupiter-Chiron rows carry no "(Magi linkage)" here.
constexpr std::array<CriteriaRow, 35> kParallelRows = {{
    Decl(1, 44, Forward, kSun, kMercury, Words("     Your Sun ", " other's Mercury.")),
    Decl(2, 15, Forward, kMercury, kMercury, Words("     Your Mercury ", " other's Mercury.")),
    Decl(3, 17, Forward, kVenus, kMars, Words("     Your Venus ", " other's Mars.")),
    Decl(4, 23, Forward, kVenus, kNeptune, Words("     Your Venus ", " other's Neptune.")),
    Decl(5, 24, Forward, kVenus, kPluto, Words("     Your Venus ", " other's Pluto.")),
    Decl(6, 26, Forward, kMars, kPluto, Words("     Your Mars ", " other's Pluto.")),
    Decl(7, 25, Forward, kJupiter, kSun, Words("     Your Jupiter ", " other's Sun.")),
    Decl(8, 43, Forward, kJupiter, kMercury, Words("     Your Jupiter ", " other's Mercury.")),
    Decl(9, 41, Forward, kJupiter, kNeptune, Words("     Your Jupiter ", " other's Neptune.")),
    Decl(10, 42, Forward, kJupiter, kPluto, Words("     Your Jupiter ", " other's Pluto.")),
    Decl(11, 29, Forward, kJupiter, kChiron, Words("     Your Jupiter ", " other's Chiron.")),
    Decl(12, 45, Forward, kNeptune, kSun, Words("     Your Neptune ", " other's Sun.")),
    Decl(13, 27, Forward, kChiron, kSun, Words("     Your Chiron ", " other's Sun.")),
    Decl(14, 28, Forward, kChiron, kVenus, Words("     Your Chiron ", " other's Venus.")),
    Decl(15, 30, Forward, kChiron, kNeptune, Words("     Your Chiron ", " other's Neptune.")),
    Decl(16, 31, Forward, kChiron, kPluto, Words("     Your Chiron ", " other's Pluto.")),
    Decl(17, 61, Forward, kJuno, kVenus, Words("     Your Juno ", " other's Venus.")),
    Decl(18, 62, Forward, kJuno, kChiron, Words("     Your Juno ", " other's Chiron.")),
    Decl(19, 44, Reverse, kMercury, kSun, Words("     Your Mercury ", " other's Sun.")),
    Decl(20, 17, Reverse, kMars, kVenus, Words("     Your Mars ", " other's Venus.")),
    Decl(21, 23, Reverse, kNeptune, kVenus, Words("     Your Neptune ", " other's Venus.")),
    Decl(22, 24, Reverse, kPluto, kVenus, Words("     Your Pluto ", " other's Venus.")),
    Decl(23, 26, Reverse, kPluto, kMars, Words("     Your Pluto ", " other's Mars.")),
    Decl(24, 25, Reverse, kSun, kJupiter, Words("     Your Sun ", " other's Jupiter.")),
    Decl(25, 43, Reverse, kMercury, kJupiter, Words("     Your Mercury ", " other's Jupiter.")),
    Decl(26, 41, Reverse, kNeptune, kJupiter, Words("     Your Neptune ", " other's Jupiter.")),
    Decl(27, 42, Reverse, kPluto, kJupiter, Words("     Your Pluto ", " other's Jupiter.")),
    Decl(28, 29, Reverse, kChiron, kJupiter, Words("     Your Chiron ", " other's Jupiter.")),
    Decl(29, 45, Reverse, kSun, kNeptune, Words("     Your Sun ", " other's Neptune.")),
    Decl(30, 27, Reverse, kSun, kChiron, Words("     Your Sun ", " other's Chiron.")),
    Decl(31, 28, Reverse, kVenus, kChiron, Words("     Your Venus ", " other's Chiron.")),
    Decl(32, 30, Reverse, kNeptune, kChiron, Words("     Your Neptune ", " other's Chiron.")),
    Decl(33, 31, Reverse, kPluto, kChiron, Words("     Your Pluto ", " other's Chiron.")),
    Decl(34, 61, Reverse, kVenus, kJuno, Words("     Your Venus ", " other's Juno.")),
    Decl(35, 62, Reverse, kChiron, kJuno, Words("     Your Chiron ", " other's Juno.")),
}};

// ---- Other: More Magi rows (as the Magi rows), the sign row and the angle rows --------
// ---- (one window each, orb of slot 55 in single precision) ----------------------------

constexpr Orb kAngleOrb = SlotOrb(Slot::SynastryOrb);

// The window stands between the two bodies so that a table line reads like its phrase: your Venus,
// conjunction, the other's Ascendant. The phrase is still a separate text, so changing the window
// means changing its words too.
constexpr CriteriaRow Angle(int row, int box, Direction direction, int chart1Body, Window window, int chart2Body,
                            Phrase phrase) {
  // The braces make a window order with a single step. Your Sun at 100 and the other's Ascendant
  // at 278 are 178 apart, 2 from an opposition, so row 9 matches with an orb of 3. With one
  // possible aspect the word can be fixed in the phrase.
  return Aspects(row, box, direction, C1(chart1Body), C2(chart2Body), {window}, kAngleOrb, phrase);
}

// Boxes 37 and 38 test the same Venus and Ascendant for different aspects, so each can be ticked
// alone. The first six boxes also have declination rows. The sign row is not tested unless the
// name of the person in chart 1 begins with "w" in either case; its partner in the reverse table
// looks at the name for chart 2.
constexpr std::array<CriteriaRow, 12> kOtherForwardRows = {{
    Magi(1, 27, Forward, kChiron, kSun, Words("     Your Chiron ", " other's Sun.")),
    Magi(2, 28, Forward, kChiron, kVenus, Words("     Your Chiron ", " other's Venus (Magi linkage).")),
    Magi(3, 30, Forward, kChiron, kNeptune, Words("     Your Chiron ", " other's Neptune (Magi linkage).")),
    Magi(4, 31, Forward, kChiron, kPluto, Words("     Your Chiron ", " other's Pluto.")),
    Magi(5, 61, Forward, kJuno, kVenus, Words("     Your Juno ", " other's Venus.")),
    Magi(6, 62, Forward, kJuno, kChiron, Words("     Your Juno ", " other's Chiron.")),
    Sign(7, 34, Forward, C1(kMars), C2(kSun), NameOf::Chart1Person,
         Fixed("     Your Mars is in the same sign as the other's Sun.")),
    Angle(8, 35, Forward, kLilith, Opposition, kAscendant,
          Fixed("     Your Black Moon Lilith is opposite the other's Ascendant.")),
    Angle(9, 36, Forward, kSun, Opposition, kAscendant, Fixed("     Your Sun is opposite the other's Ascendant.")),
    Angle(10, 37, Forward, kVenus, Conjunction, kAscendant,
          Fixed("     Your Venus is conjunct the other's Ascendant.")),
    Angle(11, 38, Forward, kVenus, Opposition, kAscendant,
          Fixed("     Your Venus is opposite the other's Ascendant.")),
    Angle(12, 39, Forward, kVenus, Conjunction, kMidheaven, Fixed("     Your Venus is conjunct the other's MC.")),
}};

// The bodies change charts; the sign row then asks the other person's name (whose
// Mars it tests) and compares the signs of chart 1's Sun and chart 2's Mars.
constexpr std::array<CriteriaRow, 12> kOtherReverseRows = {{
    Magi(13, 27, Reverse, kSun, kChiron, Words("     Your Sun ", " other's Chiron.")),
    Magi(14, 28, Reverse, kVenus, kChiron, Words("     Your Venus ", " other's Chiron (Magi linkage).")),
    Magi(15, 30, Reverse, kNeptune, kChiron, Words("     Your Neptune ", " other's Chiron (Magi linkage).")),
    Magi(16, 31, Reverse, kPluto, kChiron, Words("     Your Pluto ", " other's Chiron.")),
    Magi(17, 61, Reverse, kVenus, kJuno, Words("     Your Venus ", " other's Juno.")),
    Magi(18, 62, Reverse, kChiron, kJuno, Words("     Your Chiron ", " other's Juno.")),
    Sign(19, 34, Reverse, C1(kSun), C2(kMars), NameOf::Chart2Person,
         Fixed("     Their Mars is in the same sign as your Sun.")),
    Angle(20, 35, Reverse, kAscendant, Opposition, kLilith,
          Fixed("     Your Ascendant is opposite the other's Black Moon Lilith.")),
    Angle(21, 36, Reverse, kAscendant, Opposition, kSun, Fixed("     Your Ascendant is opposite the other's Sun.")),
    Angle(22, 37, Reverse, kAscendant, Conjunction, kVenus,
          Fixed("     Your Ascendant is conjunct the other's Venus.")),
    Angle(23, 38, Reverse, kAscendant, Opposition, kVenus,
          Fixed("     Your Ascendant is opposite the other's Venus.")),
    Angle(24, 39, Reverse, kMidheaven, Conjunction, kVenus, Fixed("     Your MC is conjunct the other's Venus.")),
}};

}  // namespace

// Gives a view of the table without copying it, so row addresses are the same at every call and
// can be kept. It does no filtering by ticked boxes.
std::span<const CriteriaRow> StageRows(Stage stage) {
  // Chooses by the stage's name, so neither the numeric values of Stage nor the order in
  // kStageOrder affects which table is returned. With no default case, a compiler that checks enum
  // switches can point out a new stage that has no table here.
  switch (stage) {
    case Stage::Exclusions: return kExclusionRows;
    // The one table whose rows read the composite. When none of its boxes is ticked, the composite
    // need not be made.
    case Stage::Composite: return kCompositeRows;
    case Stage::SynastryForward: return kSynastryForwardRows;
    // Holds both directions in one table, unlike the synastry, Magi and Other rows, so the
    // declination phrases stand together, forward before reverse.
    case Stage::Parallels: return kParallelRows;
    case Stage::MagiForward: return kMagiForwardRows;
    case Stage::OtherForward: return kOtherForwardRows;
    // From here on the tables hold the bodies with their charts exchanged. A box that pairs a body
    // with itself has no row in them.
    case Stage::SynastryReverse: return kSynastryReverseRows;
    case Stage::MagiReverse: return kMagiReverseRows;
    case Stage::OtherReverse: return kOtherReverseRows;
  }
  // Reached when the value is none of the named stages. The empty span makes a loop over the rows
  // do nothing, and the function does not run off its end without a result.
  return {};
}

}  // namespace search
