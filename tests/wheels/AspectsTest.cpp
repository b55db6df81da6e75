// The wheel's aspects: the classifiers in single precision, the aspect lines of a
// single wheel on the window and the printer, the printed aspect grid, the aspect
// list window, and what an unreadable orb file does to the list and the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "chart/HousePlacement.h"
#include "common/AspectCodes.h"
#include "common/GlyphTable.h"
#include "common/OptionSlots.h"
#include "common/Palette.h"
#include "shell/MainCommands.h"
#include "shell/OptionsFiles.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/AspectRules.h"
#include "wheels/Painter.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

using testing_support::AppTest;

// Pi is cut after ten decimals, about 9e-11 short. At a radius of 120 and angles up to 360 degrees
// that moves a point by some 2e-8, well inside the 1e-6 that FindLine allows.
constexpr double kPiAsWritten = 3.1415926535;
double SinD(double d) { return std::sin(d * kPiAsWritten / 180); }
double CosD(double d) { return std::cos(d * kPiAsWritten / 180); }

// Glyphs are single bytes, and codes above 127 (166 is used below) go through the cast to char
// with their byte value kept. Expected strings therefore have to be built here, not typed as
// literals.
std::string G(int code) { return std::string(1, static_cast<char>(code)); }
std::string Body(int b) { return G(common::BodyGlyphCode(b)); }
std::string Aspect(int code) { return G(common::AspectGlyphCode(code)); }
// The shape of one line of the aspect list: two blanks, the first body's glyph, the aspect's glyph
// and the second body's glyph, with one blank between them. The order of a and b matters, since
// the list names a pair under each of its bodies.
std::string ListLine(int a, const std::string& middle, int b) { return "  " + Body(a) + " " + middle + " " + Body(b); }

// Splits at CR LF and keeps empty lines, but a break at the very end adds no further entry:
// "\r\nA\r\n" gives "" and "A", and "\r\n\r\n" gives two empty strings. Without a closing break,
// start ends up past the size, which also ends the loop.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// ---- The classifiers ---------------------------------------------------------------

TEST(AspectRules, WheelLinesUseTheNatalOrbsOfTheOptionsInclusiveAndInSinglePrecision) {
  // The options live outside both lambdas, and classify builds the orbs from them again on each
  // call, so a later set() takes effect at once.
  common::OptionValues o;
  auto set = [&](float sextile, float square, float trine, float opposition, float quincunx) {
    o.Set(Slot::NatalOrbOf(AspectCode::Sextile), sextile);
    o.Set(Slot::NatalOrbOf(AspectCode::Square), square);
    o.Set(Slot::NatalOrbOf(AspectCode::Trine), trine);
    o.Set(Slot::NatalOrbOf(AspectCode::Opposition), opposition);
    o.Set(Slot::NatalOrbOf(AspectCode::Quincunx), quincunx);
  };
  auto classify = [&](double s) { return wheels::ClassifyWheelLine(s, wheels::WheelLineOrbsOf(o)); };
  set(5, 7, 7, 8, 3);
  // With orbs of 5, 7, 7, 8 and 3 the windows are 55 to 65, 83 to 97, 113 to 127, 172 to 180 and
  // 147 to 153, ends included. The zeros at 0, 30, 45, 72, 135 and 36 are exact angles of aspects
  // that get no line on the wheel.
  const struct {
    double s;
    int code;
  } cases[] = {{65, 3},    {55, 3},   {65.0001, 0}, {97, 4},  {83, 4},  {127, 5}, {172, 6}, {171.999, 0},
               {180, 6},   {153, 11}, {147, 11},    {0, 0},   {30, 0},  {45, 0},  {72, 0},  {135, 0},
               {153.1, 0}, {36, 0}};
  for (const auto& c : cases) EXPECT_EQ(classify(c.s), c.code) << c.s;

  // Overlapping windows: the later test of the order wins.
  set(5, 20, 30, 8, 3);
  // A trine orb of 30 covers 90 to 150 and the quincunx covers 147 to 153, so 150 meets both. At
  // 105 the square's 70 to 110 and the trine's 90 to 150 overlap in the same way.
  EXPECT_EQ(classify(150), 11) << "trine window reaches 150: the quincunx wins";
  EXPECT_EQ(classify(105), 5) << "square and trine overlap: the trine wins";

  // An orb that is no binary fraction: 7.3 rounds to the float nearest it, and so
  // does the separation before it is compared.
  set(7.3f, 0, 0, 0, 0);
  EXPECT_EQ(classify(67.3), 3);
  EXPECT_EQ(classify(52.7), 3);
  // Floats between 32 and 64 lie about 3.8e-6 apart, so a separation 2.5e-7 under 52.7 rounds to
  // the bound itself. The next case is 1e-4 under it, many steps away, and stays outside. A
  // comparison in double would change the first result.
  EXPECT_EQ(classify(52.69999975), 3) << "equal to the bound once both are floats";
  EXPECT_EQ(classify(52.6999), 0);
}

TEST(AspectRules, TheOrbFileTestRunsInCodeOrderWithTheConjunctionLast) {
  // Slot i holds the orb of aspect code i + 1: the conjunction (2) is in slot 1, the opposition
  // (6) in slot 5, the septile (17) in slot 16. classify holds the array by reference, so the
  // changes below reach it without a new lambda.
  wheels::OrbSlots orbs{};
  orbs.fill(0);
  auto classify = [&](double s) { return wheels::ClassifyByOrbFile(s, orbs); };
  // Each window alone, at its edges, with an orb of 7.3.
  const struct {
    int code;
    double angle;
  } windows[] = {{3, 60},  {4, 90},  {5, 120}, {8, 30},  {9, 45},  {10, 135}, {11, 150},
                 {12, 36}, {13, 40}, {14, 72}, {15, 108}, {16, 144}, {17, 360.0 / 7}};
  // With all other orbs at 0, a hit at the edge can come from this window alone. For the square,
  // 82.7 and 97.3 are in and 82.6999 and 97.3001 are out.
  for (const auto& w : windows) {
    orbs.fill(0);
    orbs[static_cast<size_t>(w.code - 1)] = 7.3f;
    EXPECT_EQ(classify(w.angle + 7.3), w.code) << w.code;
    EXPECT_EQ(classify(w.angle - 7.3), w.code) << w.code;
    EXPECT_EQ(classify(w.angle + 7.3001), 0) << w.code;
    EXPECT_EQ(classify(w.angle - 7.3001), 0) << w.code;
  }
  orbs.fill(0);
  // The opposition and the conjunction have one edge each, because a separation runs from 0 to
  // 180: the first starts at 180 - 7.3 = 172.7, the second ends at 7.3. That is why they stand
  // apart from the table above.
  orbs[5] = 7.3f;
  EXPECT_EQ(classify(172.7), 6) << "exactly 180 - orb";
  EXPECT_EQ(classify(172.6999), 0);
  orbs.fill(0);
  orbs[1] = 7.3f;
  EXPECT_EQ(classify(7.3), 2);
  EXPECT_EQ(classify(7.3001), 0);

  // Overlaps: the later test wins, the conjunction always.
  orbs.fill(0);
  orbs[8] = 3;   // semi-square 42 to 48
  orbs[12] = 3;  // nonagen 37 to 43
  orbs[16] = 7;  // septile 44.4 to 58.4
  // 42.5 lies in the semi-square's and the nonagen's windows but under the septile's 44.4, so code
  // 13 wins; 46 lies in the semi-square's and the septile's, so 17 wins. An orb of 50 then lets
  // the conjunction reach 46 and beat them both, although its code is the lowest.
  EXPECT_EQ(classify(42.5), 13);
  EXPECT_EQ(classify(46), 17);
  orbs[1] = 50;
  EXPECT_EQ(classify(46), 2);
  orbs.fill(0);
  orbs[6] = 90;  // the parallel's orb plays no part
  EXPECT_EQ(classify(46), 0);
}

TEST(AspectRules, TheShortOrbRuleLooksAtSixLinesButNotTheSextile) {
  wheels::OrbSlots orbs{};
  // The rule holds when the conjunction, square, trine, opposition and quincunx have an orb of 3
  // and the parallel one of 1.2.
  orbs.fill(3);
  orbs[6] = 1.2f;
  EXPECT_TRUE(wheels::ShortOrbRule(orbs));
  orbs[2] = 9;
  EXPECT_TRUE(wheels::ShortOrbRule(orbs)) << "the sextile is not looked at";
  // These are slots, one less than the codes: conjunction, square, trine, opposition, parallel,
  // quincunx. Each round changes a fresh copy, so that one deviating orb is shown to be enough.
  for (size_t line : {1u, 3u, 4u, 5u, 6u, 10u}) {
    wheels::OrbSlots changed = orbs;
    changed[line] += 0.5f;
    EXPECT_FALSE(wheels::ShortOrbRule(changed)) << line;
  }
}

// ---- The wheel and its windows -------------------------------------------------------

// A chart whose planets form exactly five aspects within an orb of 1: Sun sextile
// Mercury, Venus square Mars, Jupiter trine Saturn, Uranus opposite Neptune, Pluto
// quincunx Chiron. The North Node stands in exact sextile to the Sun and the
// Ascendant in exact opposition to it: neither gets a line.
common::ChartSet AspectChart() {
  // Indexed by body number from 1; entry 0 is a filler. Each of the five pairs is off its exact
  // angle by less than 1: 101 and 161.5 are 60.5 apart, 330 and 60.8 are 90.8, 276 and 36.6 are
  // 120.6, 57 and 236.3 are 179.3, 287 and 77.5 are 150.5. Moving one body can add or remove lines
  // in several tests.
  common::ChartSet c;
  const double at[21] = {0,     101, 161.5, 330, 60.8, 276, 36.6, 57, 236.3, 287, 50,
                         161.0, 341, 77.5,  281, 190,  0,   0,    0,  0,     0};
  for (size_t b = 1; b <= 20; ++b) c.Longitudes[b] = at[b];
  // Cusps 30 degrees apart, with the index wrapped: h = 1 puts 5 degrees in cusp 4, h = 9 puts 245
  // in cusp 12, and h = 10 starts again at cusp 1 with 275.
  for (int h = 1; h <= 12; ++h) c.Cusps[static_cast<size_t>(h <= 9 ? h + 3 : h - 9)] = (h - 1) * 30.0 + 5;
  c.RetrogradeFlags = std::string(20, ' ');
  // Comes last, after longitudes and cusps are both filled in. A test that moves bodies into
  // another house has to call it again.
  chart::AssignPlanetHouses(c);
  return c;
}

// Gives each test a single natal chart with five known aspects and options that make them visible.
// The options file is read first and the slots are then written over it, so a test depends on the
// file only for the slots not set here. The orb path points to the shipped file until a test
// replaces it.
class AspectTest : public AppTest {
 protected:
  AspectTest() {
    shell::ReadOptionsFile(*app);
    shell::LoadWheelLayoutTables(*app);
    app->shell.OrbFilePath = app->ProgramFile("NATAL.ORB").string();
    chart::State& c = app->chart;
    c.NatalName = "Ann";
    c.NatalChart = AspectChart();
    // Both charts are the same, so in a dual wheel each body stands exactly on its counterpart
    // unless a test moves one.
    c.DiurnalChart = AspectChart();
    c.HouseSystemCode = "P";
    SetOption(Slot::WheelAspectLines, 1);
    for (int code : {AspectCode::Sextile, AspectCode::Square, AspectCode::Trine, AspectCode::Opposition,
                     AspectCode::Quincunx})
      SetOption(Slot::NatalOrbOf(code), 1);
    // Three slots per target, by family: sextile and trine, then square and opposition, then
    // quincunx. The six colour numbers all differ, so a line drawn with the other target's colours
    // is noticed.
    SetOption(Slot::WindowAspectLineColours, 9);
    SetOption(Slot::WindowAspectLineColours + 1, 12);
    SetOption(Slot::WindowAspectLineColours + 2, 2);
    SetOption(Slot::PrinterAspectLineColours, 1);
    SetOption(Slot::PrinterAspectLineColours + 1, 4);
    SetOption(Slot::PrinterAspectLineColours + 2, 5);
  }
  void SetOption(int slot, float value) { app->shell.OptionValues.Set(slot, value); }
  // Writes one orb per line with some text behind the number. Binary mode keeps the CR LF as
  // written on every platform, and the stream closes on return, so the file is complete before
  // anything reads it.
  void WriteOrbs(const std::string& name, const std::vector<float>& values) {
    std::ofstream out(folder.path() / name, std::ios::binary);
    for (float v : values) out << v << "      orb\r\n";
  }
  // A reference to the live canvas, so a redraw changes what it shows. Copy the vector to keep a
  // drawing for later comparison.
  const std::vector<ui::DrawCommand>& Window() { return app->wheelsWindow.canvas().Commands(); }
  // The answer must be queued before the click, because the question is asked inside it. The
  // result refers into the list of print jobs; copy it if another print may follow.
  const std::vector<ui::DrawCommand>& PrintFullPage() {
    platform.ExpectMessage("Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.",
                           ui::MsgAnswer::Yes);
    app->wheelsWindow.mnuPrintChartwheel.UserClick();
    return platform.printJobs.back().drawings[0];
  }
  template <class T>
  static std::vector<T> All(const std::vector<ui::DrawCommand>& commands) {
    std::vector<T> out;
    for (const auto& c : commands)
      if (const auto* t = std::get_if<T>(&c)) out.push_back(*t);
    return out;
  }
  // Accepts the end points in either order, within 1e-6, and leaves the colour to the caller. The
  // pointer refers into the given vector, so it must not outlive it; nullptr means no such line.
  static const ui::DrawLine* FindLine(const std::vector<ui::DrawCommand>& commands, double x1, double y1, double x2,
                                      double y2) {
    for (const auto& c : commands) {
      const auto* l = std::get_if<ui::DrawLine>(&c);
      if (l == nullptr) continue;
      auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
      if ((near(l->x1, x1) && near(l->y1, y1) && near(l->x2, x2) && near(l->y2, y2)) ||
          (near(l->x1, x2) && near(l->y1, y2) && near(l->x2, x1) && near(l->y2, y1)))
        return l;
    }
    return nullptr;
  }
  static std::vector<ui::DrawText> GlyphsOf(const std::vector<ui::DrawCommand>& commands, int code) {
    std::vector<ui::DrawText> out;
    for (const auto& t : All<ui::DrawText>(commands))
      if (t.font.name == common::kGlyphFace && t.text == G(code)) out.push_back(t);
    return out;
  }
  // Text measures of the scripted platform in user units of a drawing's last scale.
  struct Metrics {
    double unitsPerTwip;
    // A character is 0.6 of the font size wide, a line is 1.2 of it high, and a point is 20 twips.
    // Four characters at size 10 measure 4 * 10 * 0.6 * 20 = 480 twips, before the change to user
    // units.
    double Width(const std::string& text, double size) const { return text.size() * size * 0.6 * 20 * unitsPerTwip; }
    double Height(double size) const { return size * 1.2 * 20 * unitsPerTwip; }
  };
  // Takes the last scale set, so the drawing must contain at least one. Calling back() on an empty
  // list would be undefined.
  static Metrics MetricsOf(const std::vector<ui::DrawCommand>& commands, double widthTwips) {
    return {std::abs(All<ui::DrawScale>(commands).back().width) / widthTwips};
  }
};

struct Pair {
  int a, b, code;
};
// The pairs that AspectChart is built for, as body, body and aspect code. The two have to be
// changed together.
constexpr Pair kChartPairs[] = {{1, 2, 3}, {3, 4, 4}, {5, 6, 5}, {7, 8, 6}, {9, 13, 11}};

TEST_F(AspectTest, ASingleWheelJoinsTheFivePairsAtTheirDisplayAnglesOnBothTargets) {
  wheels::SingleNatalWheelCommand(*app);
  const auto& angles = app->wheelsWindow.LastDrawing().displayAngles;
  // Window and page are copied, so that printing cannot change the commands under comparison.
  const auto window = Window();
  const auto page = PrintFullPage();
  const ui::Color windowColour[] = {common::PaletteColor(9), common::PaletteColor(12), common::PaletteColor(2)};
  const ui::Color printerColour[] = {common::PaletteColor(1), common::PaletteColor(4), common::PaletteColor(5)};
  const double pageUnits = MetricsOf(page, platform.printerPageWidthTwips).unitsPerTwip;
  const common::OptionValues& options = app->shell.OptionValues;
  for (const Pair& p : kChartPairs) {
    // Sextile and trine are family 0, the quincunx is 2, and square and opposition are 1, the same
    // order as the colour slots.
    const int family = p.code == 3 || p.code == 5 ? 0 : p.code == 11 ? 2 : 1;
    const double da = angles[static_cast<size_t>(p.a)], db = angles[static_cast<size_t>(p.b)];
    const struct {
      const std::vector<ui::DrawCommand>* drawing;
      double yFactor;
      ui::Color colour;
      double glyphSize;
      double unitsPerTwip;
    } targets[] = {{&window, 116.1, windowColour[family], options[Slot::WindowAspectGlyphSize],
                    MetricsOf(window, app->wheelsWindow.ScaleWidth()).unitsPerTwip},
                   {&page, 113.7, printerColour[family], options[Slot::PrinterAspectGlyphSize], pageUnits}};
    for (const auto& t : targets) {
      // The end points lie on an ellipse in user units, 120 across and 116.1 (window) or 113.7
      // (page) up. Display angles of 0 and 90 in the window give (120, 0) and (0, 116.1), with the
      // middle at (60, 58.05).
      const double xa = 120 * CosD(da), ya = t.yFactor * SinD(da), xb = 120 * CosD(db), yb = t.yFactor * SinD(db);
      const ui::DrawLine* line = FindLine(*t.drawing, xa, ya, xb, yb);
      ASSERT_NE(line, nullptr) << p.a << "-" << p.b << " factor " << t.yFactor;
      EXPECT_EQ(line->color, t.colour);
      auto glyphs = GlyphsOf(*t.drawing, common::AspectGlyphCode(p.code));
      const Metrics m{t.unitsPerTwip};
      // The glyph's drawing point is the middle of the line moved by half a character's width and
      // half a text height, measured at the target's own glyph size. Any one-character string
      // would do for the width, as the scripted measure counts characters.
      const double x = (xa + xb) / 2 - m.Width("x", t.glyphSize) / 2, y = (ya + yb) / 2 + m.Height(t.glyphSize) / 2;
      auto centred = std::find_if(glyphs.begin(), glyphs.end(), [&](const ui::DrawText& g) {
        return std::abs(g.x - x) < 1e-6 && std::abs(g.y - y) < 1e-6 && g.color == t.colour && g.transparent &&
               g.font.size == t.glyphSize;
      });
      EXPECT_NE(centred, glyphs.end()) << "glyph of " << p.a << "-" << p.b << " centred on the line";
    }
  }
  // Only these five: the node's and the Ascendant's exact aspects to the Sun draw nothing.
  for (int code : {2, 3, 4, 5, 6, 11}) {
    // The chart holds one pair for each of the codes 3, 4, 5, 6 and 11 and none for 2, so a second
    // glyph means that an unwanted body got a line.
    size_t expected = std::count_if(std::begin(kChartPairs), std::end(kChartPairs), [&](auto& p) { return p.code == code; });
    EXPECT_EQ(GlyphsOf(window, common::AspectGlyphCode(code)).size(), expected) << code;
  }
}

TEST_F(AspectTest, NoLinesUnlessSlot47IsOneOnASingleWheelThatIsNoNinetyDegreeWheel) {
  // The chart has exactly one quincunx, between bodies 9 and 13, so this count is 1 when lines are
  // drawn and 0 when they are not.
  auto quincunxes = [&] { return GlyphsOf(Window(), common::AspectGlyphCode(11)).size(); };
  // The grid would draw aspect glyphs of its own on the page, and the search for a quincunx could
  // not tell them from the glyphs on the lines.
  SetOption(Slot::PrintAspectGrid, 0);  // no grid on the page
  for (float slot47 : {0.0f, 2.0f, 0.5f}) {
    SetOption(Slot::WheelAspectLines, slot47);
    wheels::SingleNatalWheelCommand(*app);
    EXPECT_EQ(quincunxes(), 0u) << slot47;
    EXPECT_TRUE(GlyphsOf(PrintFullPage(), common::AspectGlyphCode(11)).empty()) << slot47;
  }
  SetOption(Slot::WheelAspectLines, 1);
  wheels::DualWheelCommand(*app);
  EXPECT_EQ(quincunxes(), 0u) << "a dual wheel never";
  wheels::SingleNatalWheelCommand(*app);
  EXPECT_EQ(quincunxes(), 1u);
  // The option is still 1 here and the wheel still a single one; the legend text by itself makes
  // it a 90 degree wheel. Redraw is enough, with no new wheel command.
  app->wheels.WheelLegendLines[1] = "Ann 90 degree wheel";
  app->wheelsWindow.Redraw();
  EXPECT_EQ(quincunxes(), 0u);
}

TEST_F(AspectTest, HalfPagePrintDrawsSextilesAndTrinesBlackOnly) {
  wheels::SingleNatalWheelCommand(*app);
  platform.ExpectMessage("", ui::MsgAnswer::No);
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  const auto& page = platform.printJobs.back().drawings[0];
  auto colourOf = [&](int code) {
    auto glyphs = GlyphsOf(page, common::AspectGlyphCode(code));
    // Without a glyph this returns a value that matches none of the expected colours, so the check
    // fails instead of reading from an empty vector.
    return glyphs.empty() ? ui::Color(0xFFFFFFFF) : glyphs[0].color;
  };
  EXPECT_EQ(colourOf(3), ui::kBlack);
  EXPECT_EQ(colourOf(5), ui::kBlack);
  // 12 and 2 are the window's colour numbers; the printer's slots hold 4 and 5. The half page thus
  // takes the window's colours, with black in place of the first family's.
  EXPECT_EQ(colourOf(4), common::PaletteColor(12));
  EXPECT_EQ(colourOf(11), common::PaletteColor(2));
  EXPECT_EQ(GlyphsOf(Window(), common::AspectGlyphCode(3))[0].color, common::PaletteColor(9)) << "window again";
}

TEST_F(AspectTest, BodiesThisDrawingDidNotPlaceGetNoLines) {
  // Vedic: Uranus, Neptune, Pluto and Chiron are skipped, so the opposition and the
  // quincunx go, whatever display angles an earlier drawing left.
  wheels::SingleNatalWheelCommand(*app);
  app->wheels.WheelLegendLines[1] = "Ann vedic";
  app->wheelsWindow.Redraw();
  EXPECT_TRUE(GlyphsOf(Window(), common::AspectGlyphCode(6)).empty());
  EXPECT_TRUE(GlyphsOf(Window(), common::AspectGlyphCode(11)).empty());
  // The sextile is still there, which shows that the lines are on and that the other two went
  // because their bodies were not placed.
  EXPECT_EQ(GlyphsOf(Window(), common::AspectGlyphCode(3)).size(), 1u);

  // A house of eight bodies drops Chiron.
  common::ChartSet& c = app->chart.NatalChart;
  const double crowd[] = {6, 9, 12, 15, 18, 21, 24};  // Mercury..Uranus, with Chiron at 27
  // Bodies 2 to 8 stand 3 degrees apart from 6 to 24, and with Chiron at 27 all eight are between
  // the cusps at 5 and 35. Pluto at 177 is exactly 150 from Chiron, so a missing line cannot be
  // put down to the orb.
  for (size_t b = 2; b <= 8; ++b) c.Longitudes[b] = crowd[b - 2];
  c.Longitudes[13] = 27;
  c.Longitudes[9] = 177;  // Pluto quincunx Chiron
  chart::AssignPlanetHouses(c);
  wheels::SingleNatalWheelCommand(*app);
  EXPECT_TRUE(GlyphsOf(Window(), common::AspectGlyphCode(11)).empty()) << "no line from a dropped Chiron";
}

TEST_F(AspectTest, ThePrintedGridOfASingleWheelIsAStaircaseMeasuredOnNumberTexts) {
  // Line k of an orb file belongs to aspect code k + 1: the first is the conjunction's 8, the
  // third the square's 7, the tenth the quincunx's 3.
  WriteOrbs("GRID.ORB", {8, 5, 7, 7, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1, 0});
  // Seven families get seven different colours, so the colour found in a cell tells which family
  // it was drawn as.
  for (int family = 0; family < 7; ++family) SetOption(Slot::GridColours + family, static_cast<float>(family + 1));
  SetOption(Slot::GridRightOffset, 6);
  SetOption(Slot::GridRaiseSingle, 11);
  // Sun-Moon square, Mercury conjunct the Sun: both stand in the Sun's row.
  app->chart.NatalChart.Longitudes[10] = 191.5;
  // 105 is 4 degrees from the Sun's 101, within the conjunction's 8, and the Moon at 191.5 is 90.5
  // away, within the square's 7.
  app->chart.NatalChart.Longitudes[2] = 105;
  wheels::SingleNatalWheelCommand(*app);
  // Set after the wheel is drawn and before it is printed, since the grid reads the orb file while
  // printing.
  app->shell.OrbFilePath = (folder.path() / "GRID.ORB").string();
  const auto& page = PrintFullPage();
  const Metrics m = MetricsOf(page, platform.printerPageWidthTwips);
  const ui::DrawScale s = All<ui::DrawScale>(page).back();
  const double size = app->shell.OptionValues[Slot::GridSizeSingle];
  const double tw = m.Width(" 224", size), th = m.Height(size);
  const double cw = 1.25 * tw, ch = 1.25 * th;
  const double right = s.width / 2 - 6 - tw, left = right - 16 * cw;
  const double y0 = s.height / 2 + 11 * ch;  // half the page's (negative) height, raised by the grid's raise
  // The scale's height is negative, so y grows upwards and a larger k lies lower: y(1) is two
  // cells under y0 and y(15), the bottom line, sixteen.
  auto y = [&](int k) { return y0 - (k + 1) * ch; };
  for (int k = 1; k <= 15; ++k) {
    const ui::DrawLine* line = FindLine(page, right - std::min(k, 14) * cw, y(k), right, y(k));
    ASSERT_NE(line, nullptr) << "horizontal " << k;
    EXPECT_EQ(line->color, ui::kBlack);
  }
  EXPECT_NE(FindLine(page, right, y(1), right, y(15)), nullptr);
  // Column line m2 starts at the step of the same number and runs to the bottom: the first spans
  // 14 rows, the fourteenth only one.
  for (int m2 = 1; m2 <= 14; ++m2) EXPECT_NE(FindLine(page, right - m2 * cw, y(m2), right - m2 * cw, y(15)), nullptr) << m2;
  // Column labels Moon to MC under the bottom line, row labels Sun to Ascendant at the right.
  auto at = [&](int code, double x, double yy) {
    auto glyphs = GlyphsOf(page, code);
    return std::find_if(glyphs.begin(), glyphs.end(), [&](auto& g) {
             return std::abs(g.x - x) < 1e-6 && std::abs(g.y - yy) < 1e-6;
           }) != glyphs.end();
  };
  // Columns follow the order Sun, Moon, Mercury and so on, not the body numbers: body 10 is in
  // column 2 and body 9 in column 10. Rows use the same order counted up from the bottom line, so
  // the Sun is in row 1 and Chiron in row 13.
  EXPECT_TRUE(at(common::BodyGlyphCode(10), left + 2 * cw + tw / 3, y(15) - 5)) << "Moon column";
  EXPECT_TRUE(at(common::BodyGlyphCode(9), left + 10 * cw + tw / 3, y(15) - 5)) << "Pluto column";
  EXPECT_TRUE(at(common::BodyGlyphCode(1), right + 5, y(15) + ch - th / 4)) << "Sun row";
  EXPECT_TRUE(at(common::BodyGlyphCode(13), right + 5, y(15) + 13 * ch - th / 4)) << "Chiron row";
  EXPECT_FALSE(at(common::BodyGlyphCode(1), left + cw + tw / 3, y(15) - 5)) << "the Sun has no column";
  // The Sun-Moon square in the bottom left cell, the conjunction two cells along.
  auto square = GlyphsOf(page, common::AspectGlyphCode(4));
  auto cell = std::find_if(square.begin(), square.end(), [&](auto& g) {
    return std::abs(g.x - (left + 2 * cw + tw / 3)) < 1e-6 && std::abs(g.y - (y(15) + ch - th / 4)) < 1e-6;
  });
  ASSERT_NE(cell, square.end());
  EXPECT_EQ(cell->color, common::PaletteColor(3)) << "the square family's colour";
  auto conj = GlyphsOf(page, common::AspectGlyphCode(2));
  EXPECT_TRUE(std::any_of(conj.begin(), conj.end(), [&](auto& g) {
    return std::abs(g.x - (left + 3 * cw + tw / 3)) < 1e-6 && g.color == common::PaletteColor(1);
  })) << "Mercury column, the conjunction's colour";
}

TEST_F(AspectTest, ThePrintedGridOfADualWheelIsASquareWithChartOneInTheColumns) {
  // The raise for single wheels is set to a different value, so that a dual grid placed with the
  // wrong slot would miss every expected line.
  SetOption(Slot::GridRaiseSingle, 0);
  SetOption(Slot::GridRaiseDual, 12);
  SetOption(Slot::GridRightOffset, 0);
  app->chart.DiurnalChart.Longitudes[1] = 103;  // chart 2's Sun conjunct chart 1's Sun
  SetOption(Slot::GridColours, 7);               // the conjunction's colour
  wheels::DualWheelCommand(*app);
  const auto page = PrintFullPage();
  const Metrics m = MetricsOf(page, platform.printerPageWidthTwips);
  const ui::DrawScale s = All<ui::DrawScale>(page).back();
  const double size = app->shell.OptionValues[Slot::GridSizeDual];
  const double tw = m.Width(" 224", size), th = m.Height(size);
  const double cw = 1.25 * tw, ch = 1.25 * th;
  const double right = s.width / 2 - tw, left = right - 16 * cw;
  const double y0 = s.height / 2 + 12 * ch;
  // Sixteen lines each way enclose 15 by 15 cells. Unlike the staircase they are all of full
  // length, because a body can form an aspect with its own counterpart in the other chart.
  for (int k = 1; k <= 16; ++k) EXPECT_NE(FindLine(page, right - 15 * cw, y0 - k * ch, right, y0 - k * ch), nullptr) << k;
  for (int c = 1; c <= 16; ++c)
    EXPECT_NE(FindLine(page, right - (c - 1) * cw, y0 - ch, right - (c - 1) * cw, y0 - 16 * ch), nullptr) << c;
  const double bottom = y0 - 16 * ch;
  // The conjunction, drawn larger than the other aspects, stands as much higher as
  // its text is taller, so that it stays in the middle of its cell.
  const double conjunctionSize = size * common::GlyphSizeFactor(common::AspectGlyphCode(2));
  ASSERT_GT(conjunctionSize, size);
  // The shift is 0.6 of the extra height: a conjunction whose text is a tenth taller than the
  // others is raised by 0.06 of their height.
  const double raised = 0.6 * (m.Height(conjunctionSize) - th);
  auto sunSun = [&](const std::vector<ui::DrawCommand>& drawing) {
    auto conj = GlyphsOf(drawing, common::AspectGlyphCode(2));
    return std::any_of(conj.begin(), conj.end(), [&](auto& g) {
      return std::abs(g.x - (left + cw + tw / 3)) < 1e-6 && std::abs(g.y - (bottom + ch - th / 4 + raised)) < 1e-6 &&
             g.color == common::PaletteColor(7) && std::abs(g.font.size - conjunctionSize) < 1e-9;
    });
  };
  EXPECT_TRUE(sunSun(page)) << "the bottom left cell";
  // The name ends at the grid's left edge, on the line of the column labels.
  auto texts = All<ui::DrawText>(page);
  auto name = std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "Ann - natal: "; });
  ASSERT_NE(name, texts.end());
  // The first column begins at left + cw, which equals right - 15 * cw, so this is where the name
  // has to end.
  EXPECT_NEAR(name->x + m.Width(name->text, size), left + cw, 1e-6);
  EXPECT_NEAR(name->y, bottom - 5, 1e-6);
  // Transits on the outer ring: the grid reads the rings crosswise and stays the same.
  auto cells = [&](const std::vector<ui::DrawCommand>& drawing) {
    std::vector<std::tuple<std::string, double, double>> out;
    for (const auto& t : All<ui::DrawText>(drawing))
      if (t.font.name == common::kGlyphFace && t.y < bottom + 16 * ch && t.x > left && t.x < right)
        out.emplace_back(t.text, t.x, t.y);
    std::sort(out.begin(), out.end());
    return out;
  };
  // Moves one chart's Moon so that the charts differ clearly; with equal charts, reading the rings
  // the wrong way round would give the same cells.
  app->chart.DiurnalChart.Longitudes[10] = 12;
  wheels::DualWheelCommand(*app);
  const auto before = cells(PrintFullPage());
  SetOption(Slot::TransitsOnOuterRing, 1);
  wheels::DualWheelCommand(*app);
  // The comparison below proves something only if the charts really were swapped for this drawing.
  ASSERT_EQ(app->wheels.DualChartsSwapped, 1);
  EXPECT_EQ(cells(PrintFullPage()), before);
}

TEST_F(AspectTest, AnOrbFileThatCannotBeReadLeavesNoGridAndAnEmptyList) {
  wheels::SingleNatalWheelCommand(*app);
  // Huge orbs first, so that a stale orb would fill every cell and line.
  WriteOrbs("WIDE.ORB", std::vector<float>(17, 90));
  app->shell.OrbFilePath = (folder.path() / "WIDE.ORB").string();
  app->wheelsWindow.mnuAspects.UserClick();
  // Makes sure the list is full before the failures start, so that the empty text later shows the
  // old list was replaced.
  ASSERT_GT(TextLines(app->aspectList.Text1.Text()).size(), 100u);

  WriteOrbs("SHORT.ORB", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // A square orb that is no number, in a file that gives every other orb.
  {
    std::ofstream out(folder.path() / "ABC.ORB", std::ios::binary);
    for (int k = 1; k <= 17; ++k) out << (k == 3 ? "abc" : "90") << "      orb\r\n";
  }
  const std::string missing = (folder.path() / "NONE.ORB").string();
  const std::string shortFile = (folder.path() / "SHORT.ORB").string();
  const std::string abcFile = (folder.path() / "ABC.ORB").string();
  const std::string endsEarly = " could not be read, or it ends before its last orb (line 16). ";
  for (const auto& [file, why] :
       {std::pair{missing, endsEarly}, std::pair{shortFile, endsEarly},
        std::pair{abcFile, std::string(" holds no orb in line 3: \"abc      orb\". ")}}) {
    app->shell.OrbFilePath = file;
    platform.ExpectMessage("The orb file " + file + why + "No aspects are listed.");
    app->wheelsWindow.mnuAspects.UserClick();
    EXPECT_EQ(platform.messages.back().title, "Warning!");
    EXPECT_TRUE(app->aspectList.Visible());
    // One line break, whereas orbs that were read but match nothing give two, the second being the
    // line that sets off the parallels.
    EXPECT_EQ(app->aspectList.Text1.Text(), "\r\n") << file;

    // The answers are used in the order they were queued: first the question about the page size,
    // then the warning about the orb file.
    platform.ExpectMessage("", ui::MsgAnswer::Yes);
    platform.ExpectMessage("The orb file " + file + why + "The aspect grid is not printed.");
    app->wheelsWindow.mnuPrintChartwheel.UserClick();
    const auto& page = platform.printJobs.back().drawings[0];
    // Lines on the wheel use the codes 3, 4, 5, 6 and 11 only, so a glyph of one of these codes
    // could come from nothing but the grid.
    for (int code : {2, 8, 9, 16, 17}) EXPECT_TRUE(GlyphsOf(page, common::AspectGlyphCode(code)).empty()) << code;
    EXPECT_TRUE(platform.printJobs.back().ended) << "the wheel is still printed";
  }
}

TEST_F(AspectTest, ReadOrbFileSaysWhetherEveryOrbWasRead) {
  // The two results are separate. A file that ends early or has an empty line is incomplete
  // without a line being named; a line whose text gives no usable orb is named, counted from 1.
  // 1e39 is such a line, as it exceeds the largest float of about 3.4e38. A bad line is reported
  // even when the file is also too short.
  const struct {
    const char* content;
    bool read;
    std::optional<std::size_t> lineWithoutOrb;
  } cases[] = {
      {"", false, {}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n", false, {}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n", true, {}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n", false, {}},
      {"1\r\n2\r\n3\r\n4\r\n1e39\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n", false,
       5},
      {"1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n", false, 3},
      {"1\r\n2\r\nabc\r\n4\r\n", false, 3},
      // A line of blanks is an orb of 0; line 17 is never used.
      {"1\r\n2\r\n   \r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\nx\r\n",
       true,
       {}}};
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // ReadOrbFile opens it, and each case replaces the one before.
    std::ofstream(folder.path() / "T.ORB", std::ios::binary) << c.content;
    app->shell.OrbFilePath = (folder.path() / "T.ORB").string();
    const shell::OrbFileRead read = shell::ReadOrbFile(*app);
    EXPECT_EQ(read.complete, c.read) << c.content;
    EXPECT_EQ(read.lineWithoutOrb, c.lineWithoutOrb) << c.content;
  }
  app->shell.OrbFilePath = app->ProgramFile("NATAL.ORB").string();
  EXPECT_TRUE(shell::ReadOrbFile(*app).complete) << "the shipped file";
  app->shell.OrbFilePath = folder.path().string();
  EXPECT_FALSE(shell::ReadOrbFile(*app).complete) << "a folder";
}

// ---- The aspect list -----------------------------------------------------------------

wheels::AspectListInput PairInput(double sun, double moon) {
  wheels::AspectListInput in;
  in.orbs.fill(0);
  // Every other body far from the two and from each other's exact angles.
  const double spread[16] = {0,      0,      259.73, 256.03, 337.12, 151.96, 298.81, 241.31,
                             109.21, 211.53, 0,      45,     225,    317.69, 304.63, 181.9};
  // Fills all fifteen places; those of the two bodies under test are then overwritten. Bodies 11
  // and 12 stay at 45 and 225, an exact opposition.
  for (size_t b = 1; b <= 15; ++b) in.longitudes[b] = spread[b];
  in.longitudes[1] = sun;
  in.longitudes[10] = moon;
  in.legendLine1 = "Ann - natal";
  return in;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AspectList, AFixedPairAtTheEdgeOfEachWindowGivesTwoLines) {
  const struct {
    int code;
    double angle;
  } windows[] = {{2, 0},   {3, 60},  {4, 90},  {5, 120}, {6, 180}, {8, 30},   {9, 45},  {10, 135},
                 {11, 150}, {12, 36}, {13, 40}, {14, 72}, {15, 108}, {16, 144}, {17, 360.0 / 7}};
  for (const auto& w : windows) {
    for (double orb : {7.3, 2.0}) {
      // The opposition's window opens downwards from 180, the others are tried at their upper
      // edge. For the square with an orb of 7.3, s is 97.3 and body 10 stands at 107.3.
      const double s = w.code == 6 ? 180 - orb : w.angle + orb;
      wheels::AspectListInput in = PairInput(10, 10 + s);
      in.orbs[static_cast<size_t>(w.code - 1)] = static_cast<float>(orb);
      auto lines = TextLines(wheels::AspectListText(in));
      EXPECT_TRUE(Has(lines, ListLine(1, Aspect(w.code), 10))) << w.code << " orb " << orb;
      EXPECT_TRUE(Has(lines, ListLine(10, Aspect(w.code), 1))) << w.code << " orb " << orb;
      // A step of 0.001 away from the exact angle, which for the opposition means a smaller
      // separation.
      in.longitudes[10] = 10 + s + (w.code == 6 ? -0.001 : 0.001);
      lines = TextLines(wheels::AspectListText(in));
      EXPECT_FALSE(Has(lines, ListLine(1, Aspect(w.code), 10))) << w.code << " just outside, orb " << orb;
    }
  }
}

TEST(AspectList, TheListsShapeOrderAndParallels) {
  wheels::AspectListInput in = PairInput(10, 130);
  in.orbs[4] = 1;  // trine
  in.orbs[5] = 1;  // opposition: the nodes always
  in.orbs[6] = 1;  // parallel
  // With an orb of 1 the sizes are compared and the signs decide the kind: 10.5 and 11.0 are
  // parallel, 10.5 and -11.0 contraparallel. 0 against -0.5 is listed as contraparallel too.
  in.natalDeclinations[1] = 10.5;
  in.natalDeclinations[10] = -11.0;
  in.natalDeclinations[2] = 11.0;
  in.natalDeclinations[3] = 0;
  in.natalDeclinations[4] = -0.5;
  in.natalDeclinations[11] = 10.5;  // the nodes never among the parallels
  // The remaining bodies get 45 to 75, at least 3 degrees from one another and far from the first
  // group, so none of them comes within the orb.
  for (size_t b : {5u, 6u, 7u, 8u, 9u, 13u, 14u, 15u}) in.natalDeclinations[b] = 30 + 3.0 * b;
  in.diurnalDeclinations = in.natalDeclinations;
  in.diurnalDeclinations[1] = 50;  // a natal wheel reads the natal declinations
  const std::string contra = G(common::kContraParallelGlyphCode), parallel = G(166);
  // Bodies come in the order 1, 10, 2, 3, 4, both as the first of a line and as partners within a
  // body's group, and every pair appears from both sides. The second empty string separates the
  // parallels from the aspects.
  const std::vector<std::string> expected = {
      "",
      ListLine(1, Aspect(5), 10),
      ListLine(10, Aspect(5), 1),
      ListLine(11, Aspect(6), 12),
      ListLine(12, Aspect(6), 11),
      "",
      ListLine(1, contra, 10),
      ListLine(1, parallel, 2),
      ListLine(10, contra, 1),
      ListLine(10, contra, 2),
      ListLine(2, parallel, 1),
      ListLine(2, contra, 10),
      ListLine(3, contra, 4),
      ListLine(4, contra, 3),
  };
  EXPECT_EQ(TextLines(wheels::AspectListText(in)), expected);

  // A composite lists no parallels and no separating line.
  in.legendLine3 = "Composite chart";
  EXPECT_EQ(TextLines(wheels::AspectListText(in)), std::vector<std::string>(expected.begin(), expected.begin() + 5));

  // The short-orb rule leaves out the nodes, the Ascendant and the MC.
  in.legendLine3 = "";
  in.orbs = {0, 3, 0, 3, 3, 3, 1.2f, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  // 250 is 240 degrees on from the Sun, a separation of 120, so the Ascendant would be listed if
  // the rule did not leave it out.
  in.longitudes[14] = 250;  // the Ascendant trine the Sun
  std::string text = wheels::AspectListText(in);
  for (int b : {11, 12, 14, 15}) EXPECT_EQ(text.find(Body(b)), std::string::npos) << b;
  // Lowering the conjunction's orb from 3 to 2 breaks the pattern, and the exact opposition of
  // bodies 11 and 12 comes back.
  in.orbs[1] = 2;
  text = wheels::AspectListText(in);
  EXPECT_NE(text.find(Body(11)), std::string::npos) << "one of the six changed";

  // No aspect at all.
  wheels::AspectListInput none = PairInput(10, 17);
  // Takes body 12 off the point opposite body 11, an exact opposition that an orb of 0 still
  // admits.
  none.longitudes[12] = 102.37;
  // No difference can be as small as a negative orb, so this shuts out the parallels, where 0
  // would still admit equal declinations.
  none.orbs[6] = -1;
  EXPECT_EQ(wheels::AspectListText(none), "\r\n\r\n");
}

TEST(AspectList, ADualWheelPairsChartTwoWithChartOne) {
  wheels::AspectListInput in = PairInput(10, 130);
  in.wheelCount = 2;
  // Starting from equal charts puts each body at 0 from its counterpart. Body 10 is then moved to
  // 300, which is 170 from 130 and far outside the half degree allowed.
  in.innerLongitudes = in.longitudes;
  in.orbs[1] = 0.5f;  // the conjunction
  in.orbs[6] = -1;
  in.innerLongitudes[10] = 300;
  auto lines = TextLines(wheels::AspectListText(in));
  EXPECT_TRUE(Has(lines, ListLine(1, Aspect(2), 1))) << "the Sun of both charts, once";
  // Within one chart a pair is listed from both sides; a body paired with its own counterpart
  // would read the same both ways and must appear once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ListLine(1, Aspect(2), 1)), 1);
  EXPECT_FALSE(Has(lines, ListLine(10, Aspect(2), 10))) << "chart 2's Moon moved away";
}

TEST_F(AspectTest, TheAspectsMenuOpensTheListAndANewWheelClosesIt) {
  wheels::SingleNatalWheelCommand(*app);
  app->wheelsWindow.mnuAspects.UserClick();
  wheels::AspectListWindow& list = app->aspectList;
  ASSERT_TRUE(list.Visible());
  EXPECT_EQ(list.Caption(), "Aspects");
  EXPECT_FALSE(list.maxButton);
  EXPECT_FALSE(list.minButton);
  EXPECT_EQ(list.Geometry().left, 60);
  EXPECT_EQ(list.Geometry().top, 1350);
  EXPECT_EQ(list.Text1.GetFont().name, common::kListGlyphFace);
  EXPECT_EQ(list.Text1.GetFont().size, 12);
  EXPECT_EQ(list.Geometry().width, wheels::AspectListWidth(platform, "Aspects")) << "the widest line's width";
  EXPECT_TRUE(list.Text1.Locked());
  auto lines = TextLines(list.Text1.Text());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "");
  // The natal orbs (trine 7): Jupiter trine Saturn, listed under both.
  EXPECT_TRUE(Has(lines, ListLine(5, Aspect(5), 6)));
  // Bodies 5 and 6 are 120.6 apart, and both directions have to be in the list.
  EXPECT_TRUE(Has(lines, ListLine(6, Aspect(5), 5)));
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);

  wheels::SingleNatalWheelCommand(*app);
  EXPECT_FALSE(list.IsShown()) << "the wheel window's Load closes it";
  // Opens the list again, so that the Input command has a visible window to close.
  app->wheelsWindow.mnuAspects.UserClick();
  shell::InputCommand(*app);
  EXPECT_FALSE(list.IsShown()) << "and so does Input";
}

}  // namespace
