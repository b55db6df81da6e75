// Golden pages of the chart reports for two fixed births, as the Data window shows
// them: every line end is marked "|" so that trailing blanks stay visible.
//
// The births: M John Smith, 14 Mar 1960 10:30 A.M., zone 5, 74W00 40N43, and F Jane Roe,
// 4 Jul 1985 3:15 P.M., zone -1, 13E24 52N31, Placidus houses, the orbs of the shipped
// options file. Checked by hand from the positions (Sun 354.066, Mercury 346.715 ...
// for the natal chart) against the column layout and the window rules:
// - natal grid: the rows SUN and MER cell by cell, and the first three detail lines;
// - transit lists: the first line of each (a reversed sign, and the zero orb "0.0");
// - synastry grid: row SUN; parallel grid: row MAR;
// - composite listing: the heading and the SUN, MOON and MARS lines (Mars marked "A");
// - composite grid: row SUN; Church of Light: the groups of the Sun and of Uranus.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/AspectReports.h"
#include "chart/ChartDriver.h"
#include "chart/ChurchOfLight.h"
#include "chart/CompositeReports.h"
#include "chart/SynastryReports.h"
#include "people/InputWindows.h"
#include "shell/ReportBufferRules.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

// Holds the calculated pair of charts that the reports print from. The test framework builds a new
// fixture object for each test, so what one report leaves in app does not reach the next test,
// though two pages printed within one test do share it.
class ChartReportsGoldenTest : public InputTest {
 protected:
  // This work is done in the constructor, so the base class must have app ready by the end of its
  // own constructor; a SetUp function would run too late for the calls here.
  ChartReportsGoldenTest() {
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
    // The second birth is entered as a person and not as a transit date. The caption of the check
    // box carries that person's name, which comes back in the synastry title and in the heading of
    // the composite listing.
    app->inputD1.chk2ndPerson.SetValue(1);
    app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
    // The pairs are option slot and orb in degrees. Slots 17 to 50 are not written here. The pages
    // depend closely on these numbers: in the natal grid the Sun and Mercury count as a
    // conjunction at 7d 21m from exact, while the Sun and Jupiter, about 7d 32m from a square,
    // leave a blank cell. Changing one orb can therefore add or remove grid cells and whole detail
    // lines.
    const std::pair<int, float> orbs[] = {{1, 8},   {2, 5},  {3, 7},  {4, 7},  {5, 8},   {6, 1},
                                          {7, 2},   {8, 2},  {9, 2},  {10, 3}, {11, 1},  {12, 1},
                                          {13, 2},  {14, 1}, {15, 2}, {16, 1}, {51, 8},  {52, 4},
                                          {53, 10}, {54, 2}, {55, 8}, {56, 4}, {57, 10}, {58, 2}};
    for (const auto& [slot, orb] : orbs) app->shell.OptionValues.Set(slot, orb);
    // Comes last because the charts are calculated from what was entered above; births typed after
    // this call would not be in the charts that the reports print.
    chart::CalcNatalAndDiurnalCharts(*app);
  }

  // The page that print writes, every line end (also those inside an entry) marked "|".
  std::string Page(const std::function<void(App&)>& print) {
    // Clearing first makes each call return one page alone. Without it the second page of a test
    // would still have the first one in front of it.
    shell::EmptyPageBuffer(app->shell.Report);
    print(*app);
    std::string text;
    const common::ReportBuffer& report = app->shell.Report;
    // The count decides how much of PageLines belongs to the page, so the loop follows it and not
    // the size of the container. Each entry gets the line end that the buffer does not store with
    // it.
    for (int i = 0; i < report.PageLineCount; ++i)
      text += report.PageLines[static_cast<std::size_t>(i)] + "\r\n";
    std::string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Works on the joined text, so a line end inside an entry is treated like one between
      // entries: the entry "A\r\nB " becomes "A|", a new line, and "B |". At the last character
      // compare sees a shorter piece, which is simply unequal and not an error.
      if (text.compare(i, 2, "\r\n") == 0) {
        marked += "|\n";
        // Steps over the "\n" of the pair just replaced; otherwise it would be copied as well and
        // add an empty line without a mark. The output then has plain "\n" ends, as the raw
        // strings below have.
        ++i;
      } else {
        marked += text[i];
      }
    }
    return marked;
  }
};

// Columns run from slot 20 back to the Sun, so the *** cells fall from upper right to lower left.
// Left of them stands the aspect angle, right of them P or CP: the Sun and Mercury have 0 in row
// SUN and P in row MER. The detail lines follow the left half row by row, from left to right. The
// Sun at 354.066 less Mercury at 346.715 is 7.351 degrees, or 7d 21m, and as far from exact, since
// the angle is 0. Uranus at 143d 34m is 0d 26m short of 144.
constexpr const char* kNatalGrid = R"(|
                      NATAL PLANET ASPECTS TO NATAL PLANETS|
|
       Unu  Pro  Lil  Ver  PoF   MC  Asc  Chi  S.N  N.N  Moo  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Sun|
  SUN  ---   90   90  ---  ---  ---   90  ---    0  180  ---  ---  135  144  ---  ---  ---  ---    0  ***  |
  MER  ---  ---  ---  120  ---  ---   90  ---  ---  ---  ---  ---  ---  150   60  ---   30  ---  ***   P   |
  VEN  ---   60  120  ---  ---    0  120    0  ---  ---  ---  180  ---  ---  ---   60  ---  ***  ---  ---  |
  MAR  ---  ---  ---   90   36  ---  ---  ---   40  ---  120  ---   90  180   30   45  ***  ---  ---  ---  |
  JUP  ---    0  180  ---    0   60  ---   60   90   90  ---  120  ---  135  ---  ***  ---  ---  ---  ---  |
  SAT  ---  ---  ---   60    0  ---  ---  ---  ---  ---   90  ---  ---  150  ***  ---  ---  ---  ---  ---  |
  URA  ---  ---  ---   90  ---  ---  ---  ---  144  ---  ---  ---  ---  ***  ---  ---   CP  ---  ---  ---  |
  NEP  ---   45  135    0   60  ---  135  ---  135   45   30   60  ***  ---  ---  ---  ---   P   ---  ---  |
  PLU  ---  ---   72  ---  120  180   72  180  ---  ---   36  ***  ---  ---   CP  ---  ---  ---  ---  ---  |
  MOO  ---  ---  ---  ---   90  ---  108  ---  ---  ---  ***  ---  ---  ---  ---  ---  ---  ---   P    P   |
  N.N  ---   90   90  ---  ---  ---   90  ---  180  ***   CP  ---  ---  ---  ---  ---  ---  ---   CP   CP  |
  S.N  ---   90   90  ---  ---  ---   90  ---  ***   CP   P   ---  ---  ---  ---  ---  ---  ---   P    P   |
  Chi  ---   60  120  ---  ---    0  120  ***  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  ASC  ---  180    0  ---  ---  120  ***  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  ---  |
  MC   ---   60  120  ---  ---  ***  ---  ---  ---  ---  ---  ---   P   ---  ---  ---  ---  ---  ---  ---  |
  PoF  ---  ---  ---   60  ***  ---   CP  ---  ---  ---  ---  ---  ---  ---  ---   P   ---  ---  ---  ---  |
  Ver  ---   40  ---  ***  ---  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  ---  ---  ---  |
  BM_  ---  180  ***  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  |
  Jun  ---  ***  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  Unu  ***  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
|
    0  = conjunction    60 = sextile          90 = square         120 = trine|
  180  = opposition      P = parallel         CP = contra-parallel|
|
   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx|
   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile|
  144  = bi-quintile|
|
|
  Planet    Planet    Separation   Degrees from exact|
  SUN       JUNO        89d 20m          0d 40m|
  SUN       BM_LILITH   89d 50m          0d 10m|
  SUN       ASC         89d 01m          0d 59m|
  SUN       S. NODE      0d 46m          0d 46m|
  SUN       N. NODE    179d 14m          0d 46m|
  SUN       NEPTUNE    135d 14m          0d 14m|
  SUN       URANUS     143d 34m          0d 26m|
  SUN       MERCURY      7d 21m          7d 21m|
  MERCURY   VERTEX     122d 56m          2d 56m|
  MERCURY   ASC         96d 22m          6d 22m|
  MERCURY   URANUS     150d 55m          0d 55m|
  MERCURY   SATURN      59d 49m          0d 11m|
  MERCURY   MARS        31d 03m          1d 03m|
  VENUS     JUNO        63d 30m          3d 30m|
  VENUS     BM_LILITH  115d 39m          4d 21m|
  VENUS     MC           0d 22m          0d 22m|
  VENUS     ASC        114d 51m          5d 09m|
  VENUS     CHIRON       1d 02m          1d 02m|
  VENUS     PLUTO      173d 49m          6d 11m|
  VENUS     JUPITER     56d 38m          3d 22m|
  MARS      VERTEX      91d 53m          1d 53m|
  MARS      P OF F      36d 20m          0d 20m|
  MARS      S. NODE     39d 10m          0d 50m|
  MARS      MOON       125d 21m          5d 21m|
  MARS      NEPTUNE     96d 50m          6d 50m|
  MARS      URANUS     178d 02m          1d 58m|
  MARS      SATURN      28d 46m          1d 14m|
  MARS      JUPITER     44d 04m          0d 56m|
  JUPITER   JUNO         6d 52m          6d 52m|
  JUPITER   BM_LILITH  172d 17m          7d 43m|
  JUPITER   P OF F       7d 43m          7d 43m|
  JUPITER   MC          57d 00m          3d 00m|
  JUPITER   CHIRON      57d 40m          2d 20m|
  JUPITER   S. NODE     83d 14m          6d 46m|
  JUPITER   N. NODE     96d 46m          6d 46m|
  JUPITER   PLUTO      117d 11m          2d 49m|
  JUPITER   URANUS     133d 58m          1d 02m|
  SATURN    VERTEX      63d 07m          3d 07m|
  SATURN    P OF F       7d 34m          7d 34m|
  SATURN    MOON        96d 35m          6d 35m|
  SATURN    URANUS     149d 16m          0d 44m|
  URANUS    VERTEX      86d 09m          3d 51m|
  URANUS    S. NODE    142d 48m          1d 12m|
  NEPTUNE   JUNO        45d 54m          0d 54m|
  NEPTUNE   BM_LILITH  134d 57m          0d 03m|
  NEPTUNE   VERTEX       4d 57m          4d 57m|
  NEPTUNE   P OF F      60d 29m          0d 29m|
  NEPTUNE   ASC        135d 45m          0d 45m|
  NEPTUNE   S. NODE    135d 59m          0d 59m|
  NEPTUNE   N. NODE     44d 01m          0d 59m|
  NEPTUNE   MOON        28d 32m          1d 28m|
  NEPTUNE   PLUTO       64d 25m          4d 25m|
  PLUTO     BM_LILITH   70d 32m          1d 28m|
  PLUTO     P OF F     124d 54m          4d 54m|
  PLUTO     MC         174d 11m          5d 49m|
  PLUTO     ASC         71d 21m          0d 39m|
  PLUTO     CHIRON     174d 50m          5d 10m|
  PLUTO     MOON        35d 53m          0d 07m|
  MOON      P OF F      89d 01m          0d 59m|
  MOON      ASC        107d 14m          0d 46m|
  N. NODE   JUNO        89d 54m          0d 06m|
  N. NODE   BM_LILITH   90d 56m          0d 56m|
  N. NODE   ASC         91d 45m          1d 45m|
  N. NODE   S. NODE    180d 00m          0d 00m|
  CHIRON    JUNO        64d 32m          4d 32m|
  CHIRON    BM_LILITH  114d 38m          5d 22m|
  CHIRON    MC           0d 40m          0d 40m|
  CHIRON    ASC        113d 49m          6d 11m|
  ASC       JUNO       178d 21m          1d 39m|
  ASC       BM_LILITH    0d 49m          0d 49m|
  ASC       MC         114d 29m          5d 31m|
  MC        JUNO        63d 52m          3d 52m|
  MC        BM_LILITH  115d 18m          4d 42m|
  P OF F    VERTEX      55d 33m          4d 27m|
  VERTEX    JUNO        40d 57m          0d 57m|
  BM_LILITH JUNO       179d 09m          0d 51m|
|
)";

// The first body is the transiting one, in slot order, which puts the Moon after Pluto. The figure
// is positive while that body's longitude is short of the exact point and negative once past it.
// The Sun at 12 CAN 32 is 134.3 degrees beyond Venus at 28 AQU 14, so 0.7 is missing to 135;
// Neptune stands 0.35 degrees past Jupiter and gets -0.4. No entry exceeds 1.0 degree. The south
// node is left out: its square to Mars would mirror the N. NODE line. Names are cut to eight
// characters, hence BM_LILIT.
constexpr const char* kTransitToNatal = R"(|
      TRANSITING PLANET ASPECTS TO NATAL PLANETS|
|
  SUN         ses.square    VENUS        0.7 degrees|
  VENUS       square        VENUS        0.1 degrees|
  VENUS       square        MC           0.5 degrees|
  MARS        trine         MERCURY      0.1 degrees|
  MARS        quincunx      MARS        -1.0 degrees|
  MARS        opposite      SATURN       0.3 degrees|
  JUPITER     conjunct      MARS         0.1 degrees|
  JUPITER     s.square      JUPITER      1.0 degrees|
  URANUS      sextile       MARS         0.8 degrees|
  NEPTUNE     conjunct      JUPITER     -0.4 degrees|
  NEPTUNE     ses.square    URANUS       0.7 degrees|
  PLUTO       ses.square    MERCURY     -0.2 degrees|
  PLUTO       sextile       JUPITER     -0.3 degrees|
  MOON        s.square      SUN         -0.4 degrees|
  MOON        square        NEPTUNE     -0.6 degrees|
  MOON        trine         MOON         0.9 degrees|
  MOON        ses.square    N. NODE      0.4 degrees|
  MOON        s.sextile     P OF F      -0.1 degrees|
  MOON        ses.square    BM_LILIT    -0.6 degrees|
  MOON        s.square      JUNO         0.3 degrees|
  N. NODE     square        MARS         0.3 degrees|
  MC          opposite      VENUS        0.7 degrees|
  P OF F      quincunx      NEPTUNE      0.6 degrees|
  BM_LILIT    trine         PLUTO        0.8 degrees|
  JUNO        s.square      URANUS      -0.2 degrees|
)";

constexpr const char* kTransitToTransit = R"(|
   TRANSITING PLANET ASPECTS TO TRANSITING PLANETS|
|
  SUN         s.square      VENUS        0.6 degrees|
  SUN         s.square      MC           0.0 degrees|
  VENUS       square        MC          -0.7 degrees|
  JUPITER     sextile       URANUS      -0.7 degrees|
  JUPITER     square        N. NODE     -0.2 degrees|
  URANUS      quincunx      N. NODE      0.5 degrees|
  NEPTUNE     sextile       PLUTO        0.0 degrees|
  NEPTUNE     square        JUNO         0.9 degrees|
  PLUTO       s.sextile     JUNO         0.9 degrees|
  VERTEX      s.square      BM_LILIT    -1.0 degrees|
  BM_LILIT    quincunx      JUNO        -0.8 degrees|
)";

// Rows belong to the first person and columns to the second, so the grid is full, has no *** cells
// and is not symmetric: row SUN, column VEN is 60 while row VEN, column SUN is 135. Columns start
// with the Sun here, the reverse of the natal grid. Fewer angles are looked for: the two Suns, at
// 24 PIS 04 and 12 CAN 32, are 108d 28m apart and leave a blank cell, though 108 is an aspect in
// the natal grid. Row SUN, column URA shows how wide the orbs are: about 99 degrees still counts
// as 90.
constexpr const char* kSynastryGrid = R"(|
  M John Smith's NATAL PLANET ASPECTS TO F Jane Roe's NATAL PLANETS|
  (Dn = M John Smith, Across = F Jane Roe)|
|
       SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  CHI  ASC   MC  PoF  VER  LIL  PRO  UNU  |
  SUN  ---  ---   60  120  ---  120   90   90  ---   45   60  120  ---  ---  ---  ---   90  ---  180  ---  |
  MER  120  ---  ---  120   30  120   90  ---  135  ---   60  120   90  120  ---  ---   90   45  ---  ---  |
  VEN  135  ---   90  ---  ---   90  ---   60  120  ---  ---  ---  ---  ---  180  ---  ---   60  ---  ---  |
  MAR  ---  ---  ---  150    0   90   60   45  ---    0   90   90  120   90  ---  120  120  ---  ---  ---  |
  JUP  ---  ---  ---  ---   45  ---  ---    0   60  ---  135   45  ---  ---  120  ---  ---  120   90  ---  |
  SAT  180  ---  ---  180   30   60   30  ---  ---  ---  120   60  ---   60  ---  ---  ---  ---  ---  ---  |
  URA  ---  ---  ---   30  180   90  120  135  ---  180   90   90   60   90  ---  ---   60  ---   45  ---  |
  NEP  120   90  ---  120   90  ---  ---   60    0   90  ---  ---  ---    0  ---  150  ---  180  ---  ---  |
  PLU   60  ---   90  ---  ---  ---  ---  120   60  ---  ---  ---   90   60    0   90  ---  120   30  ---  |
  MOO   90   60  ---   90  120  ---   60   90  ---  120  ---  ---  120   30  ---  120  120  ---    0  ---  |
  N.N  ---  ---  120  ---  ---   60  ---  ---  ---  135  ---  ---  ---   45  ---  ---  ---  ---  ---  ---  |
  S.N  ---  ---   60  ---  ---  120  ---  ---  ---   45  ---  ---  ---  135  ---  ---  ---  ---  ---  ---  |
  Chi  135  ---   90  ---  ---   90  ---   60  120  ---  ---  ---  ---  ---  180  ---  ---   60  ---  ---  |
  ASC  ---   45  ---  ---  120  150  ---  ---  ---  135  ---  ---  ---  ---   60  ---    0  ---  ---  ---  |
  MC   135  ---   90  ---  ---   90  ---   60  120  ---  ---  ---  ---  ---  180  ---  ---   60  ---  ---  |
  PoF  180  ---  ---  180  ---  ---  ---    0   60   30  ---  ---  ---   60  ---  150  ---  120   90  ---  |
  Ver  120   90  ---  120   90  ---   30  ---  ---   90  180    0  ---    0  ---  ---  ---  ---  ---  ---  |
  BM_  ---   45  ---  ---  ---  ---  ---  ---  ---  135  ---  ---  ---  ---   60  ---    0  ---  ---  ---  |
  Jun  ---  ---  ---  ---  ---  ---  ---    0   60   45  ---  ---  ---   45  120  ---  180  ---  ---  ---  |
  Unu  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
|
    0  = conjunction       60 = sextile          90 = square         120 = trine|
  180  = opposition        30 = semi-sextile    150 = quincunx|
   45  = semi-square      135 = sesquisquare|
)";

// This page has no title and no legend, just the column heads after a blank line. The layout of
// rows and columns is that of the synastry aspect grid, and again the halves differ: row MAR,
// column VEN is CP while row VEN, column MAR is empty. The second person's two nodes give opposite
// marks wherever they give one: CP and P in rows MAR and VER, P and CP in row URA. A single P is
// centred with an extra blank on its right, so the column width stays the same.
constexpr const char* kSynastryParallels = R"(|
       SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  CHI  ASC   MC  PoF  VER  LIL  PRO  UNU  |
  SUN  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  MER  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  VEN  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  ---  ---  |
  MAR  ---  ---   CP  ---   P   ---  ---  ---  ---  ---   CP   P    CP  ---  ---  ---  ---  ---  ---  ---  |
  JUP   CP  ---  ---   CP  ---  ---   P    P   ---   P   ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  |
  SAT   CP  ---  ---  ---  ---  ---   P    P   ---   P   ---  ---  ---  ---  ---   CP  ---  ---  ---  ---  |
  URA  ---  ---   P   ---   CP   CP  ---  ---  ---  ---   P    CP  ---  ---  ---  ---  ---  ---  ---  ---  |
  NEP  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---   CP  ---  ---  |
  PLU  ---  ---  ---  ---  ---  ---   CP   CP  ---  ---  ---  ---  ---  ---  ---   P   ---  ---  ---  ---  |
  MOO  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  N.N  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  S.N  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  Chi  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  ASC   P   ---  ---   P   ---  ---   CP   CP  ---   CP  ---  ---  ---  ---  ---  ---   P   ---  ---  ---  |
  MC   ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   CP  ---  ---   CP  ---  ---  |
  PoF   CP  ---  ---   CP  ---  ---   P    P   ---   P   ---  ---  ---  ---  ---  ---   CP  ---  ---  ---  |
  Ver  ---  ---  ---  ---   P    P   ---  ---  ---  ---   CP   P   ---   P   ---  ---  ---  ---  ---  ---  |
  BM_  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   P   ---  ---  ---  ---  ---  ---  ---  |
  Jun  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
  Unu  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  |
)";

// The third column is the midpoint of the other two on the shorter arc. The Suns at 354.07 and
// 102.53 are 108.47 apart through 0 degrees; half of that added to 354.07 gives 48.30, or 18 TAU
// 18. A plain average would give the point opposite. An "R" of the two births is not carried over:
// Pluto has it twice and the composite Pluto has none. Composite lines end with a flag character
// that is mostly blank, which is why a space stands before the end mark. Unlike the data listing,
// this one includes the south node.
constexpr const char* kCompositeListing = R"(|
  M John Smith|
  14 Mar 1960    TZ = 5.0      10.30 A.M.   40.43 NORTH    74.00 WEST|
|
  F Jane Roe|
  04 Jul 1985    TZ = -1.0      3.15 P.M.   52.31 NORTH    13.24 EAST|
|
                             Composite Planet Listing|
|
  M John Smith               F Jane Roe                  Composite Planets|
  24 PIS 04  SUN             12 CAN 32   SUN             18 TAU 18   SUN        |
  10 LIB 19  MOON            09 AQU 27   MOON            09 SAG 53   MOON       |
  16 PIS 43  MERCURY   R     07 LEO 01   MERCURY         26 TAU 52   MERCURY    |
  28 AQU 14  VENUS           28 TAU 08   VENUS           13 ARI 11   VENUS      |
  15 AQU 40  MARS            16 CAN 37   MARS            01 TAU 08   MARS      A|
  01 CPR 36  JUPITER         15 AQU 36   JUPITER   R     23 CPR 36   JUPITER    |
  16 CPR 54  SATURN          21 SCO 50   SATURN    R     19 SAG 22   SATURN     |
  17 LEO 38  URANUS    R     14 SAG 54   URANUS    R     16 LIB 16   URANUS     |
  08 SCO 50  NEPTUNE   R     01 CPR 57   NEPTUNE   R     05 SAG 24   NEPTUNE    |
  04 VIR 25  PLUTO     R     01 SCO 56   PLUTO     R     03 LIB 11   PLUTO      |
  24 VIR 50  N. NODE   R     15 TAU 22   N. NODE   R     20 CAN 06   N. NODE    |
  24 PIS 50  S. NODE         15 SCO 22   S. NODE         20 CPR 06   S. NODE    |
  29 AQU 16  CHIRON          11 GEM 30   CHIRON          20 ARI 23   CHIRON     |
  23 GEM 05  ASC             11 SCO 19   ASC             02 VIR 12   ASC        |
  28 AQU 36  MC              27 LEO 29   MC              28 TAU 03   MC        A|
  09 CPR 19  P OF F          08 GEM 14   P OF F          23 PIS 46   P OF F     |
  13 SCO 47  VERTEX          19 GEM 38   VERTEX          01 VIR 42   VERTEX     |
  23 GEM 53  BM_LILITH       03 TAU 38   BM_LILITH       28 TAU 46   BM_LILITH  |
  24 SAG 44  JUNO            02 LIB 50   JUNO            13 SCO 47   JUNO       |
  00 ARI 00  UNUSED          00 ARI 00   UNUSED          00 ARI 00   UNUSED     |
)";

// A pair is shown once, so each row stops at its own *** cell and the rows grow shorter. There is
// no Sun column, as it would hold nothing but the Sun's own cell; row SUN therefore has 19 cells
// and no ***. No parallels are given. The angles are limited to the six in the legend: the
// composite Sun at 18 TAU 18 and Pluto at 03 LIB 11 are 134d 53m apart, almost exactly 135, and
// the cell stays empty. Mercury at 26 TAU 52, over 8 degrees from the Sun, still counts as 0.
constexpr const char* kCompositeGrid = R"(|
|
                        COMPOSITE CHART PLANETARY ASPECTS|
|
       Unu  Pro  Lil  Ver  PoF   MC  Asc  Chi  S.N  N.N  Moo  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer|
  SUN  ---  180  ---  ---   60    0  ---  ---  120   60  ---  ---  ---  ---  150  120  ---  ---    0  |
  MER  ---  ---    0   90   60    0   90  ---  ---  ---  ---  120  ---  ---  ---  120  ---  ---  ***  |
  VEN  ---  150  ---  ---  ---  ---  ---    0  ---  ---  120  ---  120  180  120  ---  ---  ***  |
  MAR  ---  ---  ---  120  ---  ---  120  ---  ---  ---  ---  ---  ---  ---  ---   90  ***  |
  JUP  ---  ---  120  ---   60  120  ---   90    0  180  ---  ---  ---   90  ---  ***  |
  SAT  ---  ---  ---  ---   90  ---  ---  120  ---  150    0  ---  ---   60  ***  |
  URA  ---  ---  ---  ---  ---  ---  ---  180   90   90   60  ---  ---  ***  |
  NEP  ---  ---  180   90  ---  180   90  ---  ---  ---    0   60  ***  |
  PLU  ---  ---  120  ---  ---  120  ---  ---  ---  ---   60  ***  |
  MOO  ---  ---  ---   90  ---  ---   90  ---  ---  ---  ***  |
  N.N  ---  ---  ---  ---  120  ---  ---   90  180  ***  |
  S.N  ---  ---  ---  ---   60  ---  ---   90  ***  |
  Chi  ---  ---  ---  ---  ---  ---  ---  ***  |
  ASC  ---  ---   90    0  ---   90  ***  |
  MC   ---  ---    0   90   60  ***  |
  PoF  ---  ---   60  ---  ***  |
  Ver  ---  ---   90  ***  |
  BM_  ---  ---  ***  |
  Jun  ---  ***  |
  Unu  ***  |
|
    0  = conjunction    60 = sextile         90 = square        120 = trine|
  180  = opposition    150 = quincunx|
)";

// Each body has its own group, closed by a blank line, so a pair is listed twice. The sign of an
// aspect turns with the direction: -7.4 from the Sun to Mercury, 7.4 back. A parallel keeps one
// positive figure, and the word covers both kinds: Mars and Uranus are CP in the natal grid and
// "Parallel" here. A pair may have both lines, the aspect first. The nodes, Chiron and the slots
// after the MC have no group. Orbs reach further than in the natal grid, where Uranus and the MC,
// 11.0 degrees from opposition, are blank.
constexpr const char* kChurchOfLight = R"(|
              Church of Light Aspects|
|
  SUN         conjunct      MERCURY     -7.4 degrees|
  SUN         Parallel      MERCURY      0.1 degrees|
  SUN         square        JUPITER      7.5 degrees|
  SUN         sextile       SATURN      -7.2 degrees|
  SUN         ses.square    NEPTUNE     -0.2 degrees|
  SUN         Parallel      MOON         0.4 degrees|
  SUN         square        ASC         -1.0 degrees|
|
  MERCURY     conjunct      SUN          7.4 degrees|
  MERCURY     Parallel      SUN          0.1 degrees|
  MERCURY     s.sextile     MARS        -1.1 degrees|
  MERCURY     sextile       SATURN       0.2 degrees|
  MERCURY     quincunx      URANUS       0.9 degrees|
  MERCURY     trine         NEPTUNE     -7.9 degrees|
  MERCURY     Parallel      MOON         0.3 degrees|
  MERCURY     square        ASC          6.4 degrees|
|
  VENUS       sextile       JUPITER      3.4 degrees|
  VENUS       s.square      SATURN       3.7 degrees|
  VENUS       Parallel      NEPTUNE      0.3 degrees|
  VENUS       opposite      PLUTO        6.2 degrees|
  VENUS       ses.square    MOON        -2.9 degrees|
  VENUS       trine         ASC         -5.2 degrees|
  VENUS       conjunct      MC           0.4 degrees|
|
  MARS        s.sextile     MERCURY      1.1 degrees|
  MARS        s.square      JUPITER      0.9 degrees|
  MARS        s.sextile     SATURN       1.2 degrees|
  MARS        opposite      URANUS       2.0 degrees|
  MARS        Parallel      URANUS       1.0 degrees|
  MARS        square        NEPTUNE     -6.8 degrees|
  MARS        trine         MOON        -5.4 degrees|
  MARS        trine         ASC          7.4 degrees|
|
  JUPITER     square        SUN         -7.5 degrees|
  JUPITER     sextile       VENUS       -3.4 degrees|
  JUPITER     s.square      MARS        -0.9 degrees|
  JUPITER     ses.square    URANUS       1.0 degrees|
  JUPITER     trine         PLUTO        2.8 degrees|
  JUPITER     square        MOON         8.7 degrees|
  JUPITER     opposite      ASC         -8.5 degrees|
  JUPITER     Parallel      ASC          0.3 degrees|
  JUPITER     sextile       MC          -3.0 degrees|
|
  SATURN      sextile       SUN          7.2 degrees|
  SATURN      sextile       MERCURY     -0.2 degrees|
  SATURN      s.square      VENUS       -3.7 degrees|
  SATURN      s.sextile     MARS        -1.2 degrees|
  SATURN      quincunx      URANUS       0.7 degrees|
  SATURN      ses.square    PLUTO        2.5 degrees|
  SATURN      Parallel      PLUTO        0.2 degrees|
  SATURN      square        MOON        -6.6 degrees|
  SATURN      s.square      MC          -3.3 degrees|
|
  URANUS      quincunx      MERCURY     -0.9 degrees|
  URANUS      opposite      MARS        -2.0 degrees|
  URANUS      Parallel      MARS         1.0 degrees|
  URANUS      ses.square    JUPITER     -1.0 degrees|
  URANUS      quincunx      SATURN      -0.7 degrees|
  URANUS      sextile       ASC          5.4 degrees|
  URANUS      opposite      MC           11.0 degrees|
|
  NEPTUNE     ses.square    SUN          0.2 degrees|
  NEPTUNE     trine         MERCURY      7.9 degrees|
  NEPTUNE     Parallel      VENUS        0.3 degrees|
  NEPTUNE     square        MARS         6.8 degrees|
  NEPTUNE     sextile       PLUTO       -4.4 degrees|
  NEPTUNE     s.sextile     MOON         1.5 degrees|
  NEPTUNE     ses.square    ASC         -0.8 degrees|
  NEPTUNE     Parallel      MC           0.8 degrees|
|
  PLUTO       opposite      VENUS       -6.2 degrees|
  PLUTO       trine         JUPITER     -2.8 degrees|
  PLUTO       ses.square    SATURN      -2.5 degrees|
  PLUTO       Parallel      SATURN       0.2 degrees|
  PLUTO       sextile       NEPTUNE      4.4 degrees|
  PLUTO       opposite      MC          -5.8 degrees|
|
  MOON        Parallel      SUN          0.4 degrees|
  MOON        Parallel      MERCURY      0.3 degrees|
  MOON        ses.square    VENUS        2.9 degrees|
  MOON        trine         MARS         5.4 degrees|
  MOON        square        JUPITER     -8.7 degrees|
  MOON        square        SATURN       6.6 degrees|
  MOON        s.sextile     NEPTUNE     -1.5 degrees|
  MOON        ses.square    MC           3.3 degrees|
|
  ASC         square        SUN          1.0 degrees|
  ASC         square        MERCURY     -6.4 degrees|
  ASC         trine         VENUS        5.2 degrees|
  ASC         trine         MARS        -7.4 degrees|
  ASC         opposite      JUPITER      8.5 degrees|
  ASC         Parallel      JUPITER      0.3 degrees|
  ASC         sextile       URANUS      -5.4 degrees|
  ASC         ses.square    NEPTUNE      0.8 degrees|
  ASC         trine         MC           5.5 degrees|
|
  MC          conjunct      VENUS       -0.4 degrees|
  MC          sextile       JUPITER      3.0 degrees|
  MC          s.square      SATURN       3.3 degrees|
  MC          opposite      URANUS      -11.0 degrees|
  MC          Parallel      NEPTUNE      0.8 degrees|
  MC          opposite      PLUTO        5.8 degrees|
  MC          ses.square    MOON        -3.3 degrees|
  MC          trine         ASC         -5.5 degrees|
|
)";

// Slot 20 is worth watching here: UNUSED stands at 0 degrees, under 6 degrees from the Sun and so
// nearer than Mercury, yet its row and column must stay empty. Slot 19 is headed "Pro" as a column
// and "Jun" as a row, and the detail lines call it JUNO.
TEST_F(ChartReportsGoldenTest, NatalAspectGrid) {
  // What Data > Natal > Aspects puts in the current chart.
  app->chart.CurrentChart.Longitudes = app->chart.NatalChart.Longitudes;
  // Both arrays are needed: the longitudes give the angles and detail lines, the declinations the
  // P and CP cells. They have to be copied before Page runs, because the report is printed inside
  // that call.
  app->chart.CurrentChart.Declinations = app->chart.NatalChart.Declinations;
  EXPECT_TRUE(
      testing_support::MatchesGolden(Page(chart::PrintNatalAspectGrid), kNatalGrid, "natal-aspect-grid.txt"));
}

// Nothing is copied into the current chart here; the two calculated charts from the fixture are
// enough for these lists. The first list compares the second chart with the natal one, the next
// compares the second chart with itself.
TEST_F(ChartReportsGoldenTest, TransitAspectLists) {
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintTransitToNatalAspects), kTransitToNatal,
                                             "transit-to-natal.txt"));
  // EXPECT_TRUE lets the test go on after a mismatch, so both lists are checked in one run even
  // when the first one differs.
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintTransitToTransitAspects), kTransitToTransit,
                                             "transit-to-transit.txt"));
}

// The two grids share their axes, so a cell at the same row and column speaks of the same pair:
// row MAR, column JUP is 0 in the first and P in the second.
TEST_F(ChartReportsGoldenTest, SynastryGrids) {
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintSynastryAspectGrid), kSynastryGrid,
                                             "synastry-grid.txt"));
  // The parallels are a report of their own, not a second half of the aspect grid as in the natal
  // page, because there each half is already taken by aspects.
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintSynastryParallelGrid), kSynastryParallels,
                                             "synastry-parallels.txt"));
}

// The composite positions are not prepared by the test: the fixture calculates the two births, and
// the reports supply the rest. The listing and the grid run in this order on the same app, so the
// grid starts from whatever the listing leaves behind.
TEST_F(ChartReportsGoldenTest, CompositeListingAndGrid) {
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintCompositePlanetListing), kCompositeListing,
                                             "composite-listing.txt"));
  // The grid can be checked against the listing above: each angle comes from two entries of its
  // third column, such as the Sun at 18 TAU 18 and the MC at 28 TAU 03 for the 0 in row SUN.
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintCompositeAspectGrid), kCompositeGrid,
                                             "composite-grid.txt"));
}

TEST_F(ChartReportsGoldenTest, ChurchOfLightAspects) {
  EXPECT_TRUE(testing_support::MatchesGolden(Page(chart::PrintChurchOfLightAspects), kChurchOfLight,
                                             "church-of-light.txt"));
}

}  // namespace
