// The wheel commands, the legends and the wheel window on the recording canvas: the
// window's and the printer's scales, the frame, the cusp labels, the rings, the
// legends, printing and the orb chooser.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "chart/HousePlacement.h"
#include "common/GlyphTable.h"
#include "common/OptionSlots.h"
#include "common/Palette.h"
#include "common/ScreenClass.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/FileChooser.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/Painter.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

using testing_support::AppTest;

// Builds an input record as the input window would leave it. The sign of the longitude and
// latitude also picks the word beside it: below zero gives EAST or SOUTH, so -0.5 is "EAST", while
// zero itself falls to WEST and NORTH. The signed number is stored unchanged next to the word.
common::ChartInput Input(const char* date, float time, const char* amPm, float zone, float lon, float lat) {
  common::ChartInput in;
  in.DateText = date;
  in.Time = time;
  in.AmPm = amPm;
  in.TimeZone = zone;
  in.Longitude = lon;
  in.EastWestWord = lon < 0 ? "EAST" : "WEST";
  in.Latitude = lat;
  in.NorthSouthWord = lat < 0 ? "SOUTH" : "NORTH";
  return in;
}

// A chart with unequal houses from an Ascendant, and its bodies spread round the wheel.
common::ChartSet WheelChart(double ascendant, double bodyStart) {
  common::ChartSet c;
  // The twelve sizes add up to 360, and the second six repeat the first six, so opposite cusps
  // stay exactly 180 degrees apart, as in a real chart. The first nine add up to 270, which puts
  // the tenth house square to the Ascendant.
  const double houseSize[12] = {34, 30, 26, 26, 30, 34, 34, 30, 26, 26, 30, 34};
  double cusp = ascendant;
  for (int h = 1; h <= 12; ++h) {
    // Cusps are stored from the tenth house on: houses 1 to 9 go to slots 4 to 12 and houses 10 to
    // 12 to slots 1 to 3. With an Ascendant of 17, slot 4 holds 17 and slot 1 holds 17 + 270 =
    // 287. Tests that change Cusps[4] therefore move the Ascendant.
    c.Cusps[static_cast<size_t>(h <= 9 ? h + 3 : h - 9)] = std::fmod(cusp, 360.0);
    cusp += houseSize[h - 1];
  }
  // Steps of 23.7 degrees keep bodies 1 to 15 within one turn: from a start of 3 they run from
  // 26.7 to 358.5. Body 16 begins the second turn at 22.2, so the bodies that the rings show do
  // not fall on one another.
  for (int b = 1; b <= 20; ++b) c.Longitudes[static_cast<size_t>(b)] = std::fmod(bodyStart + 23.7 * b, 360.0);
  // The string has positions 0 to 19 for the bodies that Longitudes holds at 1 to 20, so a
  // position here is not the same number as a body's index there.
  c.RetrogradeFlags = std::string(20, ' ');
  c.RetrogradeFlags[12] = 'R';  // Chiron
  c.RetrogradeFlags[10] = 'R';  // the North Node: never marked
  // Comes after the cusps, longitudes and flags are filled, since placing the bodies in houses
  // needs both the cusps and the longitudes.
  chart::AssignPlanetHouses(c);
  c.SiderealTimeText = "05h 07m 09s";
  return c;
}

// The fixture gives the program its options, its layout tables and two ready charts, so a wheel
// command can run without a chart being computed first. The natal chart starts from an Ascendant
// of 17 and the diurnal one from 200, so the two rings of a dual wheel differ. The helpers below
// read the recorded commands back by kind, font face or position.
class WheelTest : public AppTest {
 protected:
  WheelTest() {
    shell::ReadOptionsFile(*app);
    shell::LoadWheelLayoutTables(*app);
    chart::State& c = app->chart;
    c.NatalName = "Ann";
    c.NatalChart = WheelChart(17, 3);
    c.DiurnalChart = WheelChart(200, 140);
    // The two inputs differ on purpose in what the legend has to format: this one has positive
    // coordinates and a whole zone, giving WEST, NORTH and "(5)", the diurnal one has negative
    // coordinates and a fraction, giving EAST, SOUTH and "(-5.5)".
    c.NatalChartInput = Input("3/14/1990", 9.05f, "P.M.", 5, 71.04f, 42.21f);
    c.NatalAmPmForWheel = "P.M.";
    c.DiurnalChartInput = Input("12/16/2026", 10.3f, "A.M.", -5.5f, -0.5f, -33.5f);
    c.HouseSystemCode = "P";
    // The wheel state has its own fields for the second chart's longitudes and flags. They are
    // filled here so that they agree with DiurnalChart from the start.
    app->wheels.DiurnalWheelLongitudes = c.DiurnalChart.Longitudes;
    app->wheels.DiurnalWheelRetrogradeFlags = c.DiurnalChart.RetrogradeFlags;
  }

  // Returns a reference to the window canvas's own list, not a copy, so what it shows changes with
  // the next drawing. A test that compares two drawings has to take its copies before the second
  // one.
  const std::vector<ui::DrawCommand>& Drawn() { return app->wheelsWindow.canvas().Commands(); }
  // Copies out the commands of one type in the order they were drawn. That order is what callers
  // rely on: the first box is the background and the last scale is the one in force. Being copies,
  // the results outlive a redraw or a further print job.
  template <class T>
  static std::vector<T> All(const std::vector<ui::DrawCommand>& commands) {
    std::vector<T> out;
    for (const auto& c : commands)
      if (const auto* t = std::get_if<T>(&c)) out.push_back(*t);
    return out;
  }
  // Narrows the texts to one font face, matched by its exact name. Glyphs and legends use
  // different faces, so this separates a cusp label from a legend line without looking at
  // positions.
  static std::vector<ui::DrawText> Texts(const std::vector<ui::DrawCommand>& commands, const std::string& face) {
    std::vector<ui::DrawText> out;
    for (const auto& t : All<ui::DrawText>(commands))
      if (t.font.name == face) out.push_back(t);
    return out;
  }
  // Compares both ends in the given order, each coordinate to within 1e-6. A line drawn from the
  // rim inwards would not match one asked for from the inside outwards.
  static bool HasLine(const std::vector<ui::DrawCommand>& commands, double x1, double y1, double x2, double y2) {
    for (const auto& l : All<ui::DrawLine>(commands))
      if (std::abs(l.x1 - x1) < 1e-6 && std::abs(l.y1 - y1) < 1e-6 && std::abs(l.x2 - x2) < 1e-6 &&
          std::abs(l.y2 - y2) < 1e-6)
        return true;
    return false;
  }
  void SetOption(int slot, float value) { app->shell.OptionValues.Set(slot, value); }
  // Makes the second chart a named person instead of transits: the caption is the name that the
  // legends print. The tick stays for the rest of the test, so the transit checks have to come
  // before this call.
  void TickSecondPerson(const char* name) {
    app->inputD1.chk2ndPerson.SetCaption(name);
    app->inputD1.chk2ndPerson.SetValue(1);
  }
};

TEST_F(WheelTest, TheWindowsScaleFollowsItsClientArea) {
  wheels::SingleNatalWheelCommand(*app);
  ASSERT_TRUE(app->wheelsWindow.Visible());
  EXPECT_EQ(app->wheelsWindow.Caption(), "KoupLera (Tropical zodiac) - Chartwheels");
  const struct {
    double width, height;
    // The expected half-extent. In the two wide cases it gives a half height of 225 units: 300 *
    // 7200 / 9600 and 250 * 9000 / 10000. In the tall case the width is what limits the wheel, and
    // 244 leaves a half height of about 325.
    int k;
  } cases[] = {{9600, 7200, 300}, {7200, 9600, 244}, {10000, 9000, 250}};
  for (const auto& c : cases) {
    // Plays a resize reported by the platform. The outer rectangle is larger than the client area
    // by 240 across and 690 down for the frame and menu, while the scale has to be worked out from
    // the client size alone.
    app->wheelsWindow.PlatformGeometry({0, 0, c.width + 240, c.height + 690}, c.width, c.height);
    EXPECT_EQ(app->wheels.WheelHalfExtent, c.k);
    auto scales = All<ui::DrawScale>(Drawn());
    ASSERT_FALSE(scales.empty());
    const ui::DrawScale& s = scales.back();
    double r = c.height / c.width;
    EXPECT_DOUBLE_EQ(s.left, -c.k);
    // The y axis points up: the top is positive and the height negative. For 9600 by 7200 this is
    // left -300, top 225, width 600 and height -450, and 600 / 9600 equals 450 / 7200, so a circle
    // comes out round.
    EXPECT_NEAR(s.top, c.k * r, 1e-9);
    EXPECT_DOUBLE_EQ(s.width, 2.0 * c.k);
    EXPECT_NEAR(s.height, -2.0 * c.k * r, 1e-9);
    EXPECT_NEAR(s.width / c.width, -s.height / c.height, 1e-12) << "square units";
  }
  // An empty client area draws nothing.
  app->wheelsWindow.PlatformGeometry({0, 0, 240, 690}, 0, 0);
  // The canvas held the wheel of the 10000 by 9000 case a moment ago, so this also shows that the
  // earlier drawing was cleared and not just left standing.
  EXPECT_TRUE(All<ui::DrawLine>(Drawn()).empty());
  EXPECT_TRUE(All<ui::DrawText>(Drawn()).empty());
}

TEST_F(WheelTest, HouseLinesStopShortOfTheRimOnBothTargets) {
  wheels::SingleNatalWheelCommand(*app);
  // The line runs from the inner circle at 120 to the rim at 217, with the y values shortened by
  // the window's factor: 120 * 0.9675 = 116.1 and 217 * 0.9675 = 209.9475. It therefore ends about
  // 7 units inside the rim. The cosine is zero but for rounding, so x is practically 0.
  EXPECT_TRUE(HasLine(Drawn(), 120 * std::cos(std::numbers::pi / 2), 116.1, 217 * std::cos(std::numbers::pi / 2),
                      209.9475))
      << "window: the 90-degree line";
  auto circles = All<ui::DrawCircle>(Drawn());
  // The radius is compared exactly and arcs are left out, so this asks for one full circle at the
  // rim and, on the next line, one at the inner ring.
  EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](auto& c) { return c.radius == 217 && !c.arc; }));
  EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](auto& c) { return c.radius == 120 && !c.arc; }));

  // The rim in one colour on the window, another on the printer.
  SetOption(Slot::WindowWheelCircles, 2);
  // The two rim slots hold different colours, 2 and 4, so a drawing that read the other target's
  // slot would show it in the colours compared below.
  SetOption(Slot::PrinterWheelCircles, 4);
  // The answer must be waiting before the click, because the menu command asks its question while
  // it is still running. Yes stands for the full page, No for the half page.
  platform.ExpectMessage("Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.",
                         ui::MsgAnswer::Yes);
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  ASSERT_EQ(platform.printJobs.size(), 1u);
  const auto& page = platform.printJobs[0].drawings[0];
  // This pi has fewer digits than the one used for the window line. The difference moves x by far
  // less than the 1e-3 allowed for it below, while the y values are held to 1e-6.
  const double c90 = std::cos(3.1415926535 / 2);
  bool found = false;
  // On the page the factor is 0.9475 instead of 0.9675: 120 * 0.9475 = 113.7 and 217 * 0.9475 =
  // 205.6075. The same line thus stops about 11 units inside the rim.
  for (const auto& l : All<ui::DrawLine>(page))
    found |= std::abs(l.y1 - 113.7) < 1e-6 && std::abs(l.y2 - 205.6075) < 1e-6 && std::abs(l.x2 - 217 * c90) < 1e-3;
  EXPECT_TRUE(found) << "printer: the 90-degree line with the printer's factor";
  EXPECT_TRUE(platform.printJobs[0].ended);
  // The print gives the painter the printer target: the page is drawn in the printer's
  // slots, and the window, drawn again after the print, in its own.
  auto rimColours = [](const std::vector<ui::DrawCommand>& drawing) {
    // Collects a colour for each full circle of radius 217. Comparing the whole list with a single
    // colour also fails if the rim is drawn twice or is missing.
    std::vector<ui::Color> colours;
    for (const auto& c : All<ui::DrawCircle>(drawing))
      if (c.radius == 217 && !c.arc) colours.push_back(c.color);
    return colours;
  };
  EXPECT_EQ(rimColours(page), std::vector<ui::Color>{common::PaletteColor(4)}) << "the page";
  EXPECT_EQ(rimColours(Drawn()), std::vector<ui::Color>{common::PaletteColor(2)})
      << "the window after the print";
  EXPECT_TRUE(HasLine(Drawn(), 120 * std::cos(std::numbers::pi / 2), 116.1,
                      217 * std::cos(std::numbers::pi / 2), 209.9475))
      << "the window after the print: the window's factor";
  // A print works with a half-extent of its own, 265 for this wheel, so the window's value has to
  // be back in the shared state before anything else reads it.
  EXPECT_EQ(app->wheels.WheelHalfExtent, 287) << "the window's own k again after the print";
}

// Checks the full page's scale against the page size that the platform reports, for the
// half-extent of each wheel: 265 for the American wheel, 272 for the European one. The third case
// leaves the chart type at European but opens a dual wheel, which still has to use 265.
TEST_F(WheelTest, ThePrinterScaleIsRoundAndUsesTheRightHalfExtent) {
  const struct {
    bool dual;
    int chartType;
    double k;
  } cases[] = {{false, 0, 265}, {false, 1, 272}, {true, 1, 265}};
  for (const auto& c : cases) {
    app->wheels.WheelChartType = static_cast<std::int16_t>(c.chartType);
    if (c.dual) {
      wheels::DualWheelCommand(*app);
    } else {
      wheels::SingleNatalWheelCommand(*app);
    }
    platform.ExpectMessage("", ui::MsgAnswer::Yes);
    app->wheelsWindow.mnuPrintChartwheel.UserClick();
    // The jobs pile up over the loop, so the newest one is the print just made.
    const auto& page = platform.printJobs.back().drawings[0];
    auto scales = All<ui::DrawScale>(page);
    ASSERT_FALSE(scales.empty());
    const ui::DrawScale& s = scales.back();
    EXPECT_NEAR(s.width / platform.printerPageWidthTwips, -s.height / platform.printerPageHeightTwips, 1e-12);
    EXPECT_NEAR(s.left + s.width / 2, 0, 1e-9) << "centred across";
    // The page's middle lies at y = 0.9475 * -56 = -53.06 while the wheel's centre is at 0. The
    // wheel so stands 53.06 units above the middle, which leaves more room below it than above.
    EXPECT_NEAR(s.top + s.height / 2, 0.9475 * -56, 1e-9) << "centred down, the wheel above the middle";
    // For 265 this is 502.175 + 24 = 526.175 units across.
    double needed = 2 * 0.9475 * c.k + 24;  // the box and the cusp labels' room
    // The page must hold the drawing both ways, so the larger width wins. Down the page 2.36875 *
    // 265 = 627.72 units are needed, turned into a width by the page's proportions. A page
    // narrower than about 0.838 of its height is ruled by the 526.175 across, a wider one by the
    // height.
    EXPECT_NEAR(s.width, std::max(needed, 2.36875 * c.k * platform.printerPageWidthTwips /
                                              platform.printerPageHeightTwips),
                1e-9);
  }
}

TEST_F(WheelTest, CuspLabelsStandAtTheTablesPointsOrAtTheRim) {
  wheels::SingleNatalWheelCommand(*app);
  // The table holds ten numbers for a cusp, as five x, y pairs, one pair for each character of the
  // label. For cusp 4 the pairs begin at index 30, for cusp 10 at index 90.
  const auto& table = app->shell.CuspLabelPositions;
  auto glyphTexts = Texts(Drawn(), common::kGlyphFace);
  // The lambda looks at glyphTexts by reference, so once that list is filled again for the
  // European wheel the same lambda searches the new drawing.
  auto at = [&](double x, double y) {
    return std::any_of(glyphTexts.begin(), glyphTexts.end(),
                       [&](const ui::DrawText& t) { return std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9; });
  };
  for (int i : {1, 4, 10}) {
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(at(table[10 * i - 10 + 2 * n], table[10 * i - 9 + 2 * n])) << i << "/" << n;
  }
  // A cusp at 5 degrees 7 minutes: bold 0 and 5, the sign, then 0 and 7.
  app->chart.NatalChart.Cusps[4] = 95 + 7.0 / 60;
  wheels::SingleNatalWheelCommand(*app);
  std::vector<ui::DrawText> label;
  // Gathers the characters that stand at cusp 4's five points, in drawing order. The comparison is
  // exact because the table's numbers are expected unchanged. The count is asserted next, before
  // the list is indexed.
  for (const auto& t : Texts(Drawn(), common::kGlyphFace))
    for (int n = 0; n < 5; ++n)
      if (t.x == table[30 + 2 * n] && t.y == table[31 + 2 * n]) label.push_back(t);
  ASSERT_EQ(label.size(), 5u);
  // Degrees and minutes below ten are padded to two digits, and each digit is a text of its own.
  // That is why 5 degrees 7 minutes takes four digit texts and the sign.
  EXPECT_EQ(label[0].text, "0");
  EXPECT_TRUE(label[0].font.bold);
  EXPECT_EQ(label[1].text, "5");
  EXPECT_EQ(label[2].text, std::string(1, static_cast<char>(common::SignGlyphCode(4))));
  EXPECT_EQ(label[3].text, "0");
  EXPECT_FALSE(label[3].font.bold);
  EXPECT_EQ(label[4].text, "7");

  // European: the MC's label at the rim by its angle from the Descendant.
  app->wheels.WheelChartType = 1;
  wheels::SingleNatalWheelCommand(*app);
  // Slot 1 is the tenth house's cusp. The European label has no table entry: its points come from
  // the cusp's angle, so the expected ones are worked out with the same two functions from the
  // cusps the wheel has just stored.
  double a = wheels::CuspAngle(app->wheels.WheelCusps, 1);
  auto rim = wheels::RimLabelPositions(a, false);
  glyphTexts = Texts(Drawn(), common::kGlyphFace);
  for (const auto& p : rim) EXPECT_TRUE(at(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(WheelTest, BodyRingsDrawEveryGlyphAndTheRetrogradeMark) {
  // Both charts carry all fifteen bodies, so a glyph is expected twice, once on each ring.
  wheels::DualWheelCommand(*app);
  auto glyphTexts = Texts(Drawn(), common::kGlyphFace);
  auto count = [&](int code) {
    return std::count_if(glyphTexts.begin(), glyphTexts.end(),
                         [&](auto& t) { return t.text == std::string(1, static_cast<char>(code)); });
  };
  for (int b = 1; b <= 15; ++b) {
    if (b == 12 || b == 13) continue;  // may be dropped in a crowded house
    EXPECT_EQ(count(common::BodyGlyphCode(b)), 2) << "body " << b << " on both rings";
  }
  // Each chart has two flags set, four in total, yet two marks are expected: the node's flag has
  // to be passed over on both rings.
  EXPECT_EQ(count(common::kRetrogradeGlyphCode), 2) << "Chiron on both rings; the node never";
  // The inner ring's bodies are placed among the outer chart's cusps.
  EXPECT_EQ(app->wheels.WheelRingMode, 1);
}

TEST_F(WheelTest, LegendLines) {
  wheels::SingleNatalWheelCommand(*app);
  // A reference, so the same name shows the new lines after each later command. The lines are
  // counted from 1.
  const auto& l = app->wheels.WheelLegendLines;
  EXPECT_EQ(l[1], "Ann - natal");
  EXPECT_EQ(l[2], "14 Mar 1990");
  EXPECT_EQ(l[3], "9.05 P.M. (5)");
  EXPECT_EQ(l[4], "71.04 WEST");
  EXPECT_EQ(l[5], "42.21 NORTH");
  EXPECT_EQ(l[6], "05h 07m 09s");
  EXPECT_EQ(l[7], "Placidus");
  auto zone = [](float z) { return wheels::ChartDataBlock(Input("1/2/2000", 12.0f, "A.M.", z, 0.5f, 1), "A.M.", 0); };
  EXPECT_EQ(zone(0)[1], "12.00 A.M. (0)");
  EXPECT_EQ(zone(-5.5f)[1], "12.00 A.M. (-5.5)");
  EXPECT_EQ(zone(0)[2], "0.50 WEST");

  // The window draws the lines in the legend face at the left edge.
  auto texts = Texts(Drawn(), wheels::kLegendFace);
  ASSERT_EQ(texts.size(), 14u) << "seven lines of each legend, empty ones too";
  EXPECT_EQ(texts[2].text, "9.05 P.M. (5)");
  EXPECT_DOUBLE_EQ(texts[0].x, -app->wheels.WheelHalfExtent + 10);

  wheels::SingleChart2WheelCommand(*app);
  EXPECT_EQ(l[1], "Transit chart");
  EXPECT_EQ(l[3], "10.30 A.M. (-5.5)");
  EXPECT_EQ(l[4], "0.50 EAST");
  EXPECT_EQ(l[5], "33.50 SOUTH");
  // The orb file follows the kind of wheel just opened: TRANSIT for transits, NATAL for a second
  // person's own wheel, SYNASTRY for a dual wheel of two people.
  EXPECT_EQ(app->shell.OrbFilePath, app->ProgramFile("TRANSIT.ORB").string());

  wheels::DualWheelCommand(*app);
  const auto& inner = app->wheels.SecondWheelLegendLines;
  EXPECT_EQ(inner[1], "Diurnal data");
  EXPECT_EQ(inner[6], "Inner = transits");
  EXPECT_EQ(inner[7], "");
  // The option changes the caption of the inner legend when the dual wheel is opened again. It is
  // put back to 0 afterwards so that the second-person checks start from the plain order.
  SetOption(Slot::TransitsOnOuterRing, 1);
  wheels::DualWheelCommand(*app);
  EXPECT_EQ(inner[6], "Outer = transits");
  SetOption(Slot::TransitsOnOuterRing, 0);

  TickSecondPerson("Bob");
  wheels::SingleChart2WheelCommand(*app);
  EXPECT_EQ(l[1], "Bob");
  EXPECT_EQ(app->shell.OrbFilePath, app->ProgramFile("NATAL.ORB").string());
  wheels::DualWheelCommand(*app);
  EXPECT_EQ(l[1], "Ann - natal");
  EXPECT_EQ(inner[1], "Bob");
  EXPECT_EQ(inner[7], "Inner - natal");
  EXPECT_EQ(app->shell.OrbFilePath, app->ProgramFile("SYNASTRY.ORB").string());
  EXPECT_TRUE(app->wheelsWindow.mnuSwitch.Visible());
  app->wheelsWindow.mnuSwitch.UserClick();
  EXPECT_EQ(l[1], "Bob - natal");
  EXPECT_EQ(inner[1], "Ann");
  EXPECT_EQ(l[3], "10.30 A.M. (-5.5)");
}

TEST_F(WheelTest, TheCompositePromptAsksAgainOutOfRangeAndAnEmptyAnswerEnds) {
  TickSecondPerson("Bob");
  // An empty answer ends the command before a window opens or a latitude is stored.
  platform.ExpectInput("");
  wheels::SingleCompositeWheelCommand(*app);
  EXPECT_FALSE(app->wheelsWindow.Visible());
  EXPECT_EQ(app->chart.CompositeLatitudeText, "");

  // 95 lies outside the range of a latitude, so the command must ask a second time, and 42.5 is
  // then accepted.
  platform.ExpectInput("95");
  platform.ExpectInput("42.5");
  wheels::SingleCompositeWheelCommand(*app);
  // The platform counts prompts from the start of the test: one from the empty answer above and
  // two from this run.
  ASSERT_EQ(platform.inputPrompts.size(), 3u);
  EXPECT_TRUE(app->wheelsWindow.Visible());
  const auto& l = app->wheels.WheelLegendLines;
  EXPECT_EQ(l[1], "Ann");
  EXPECT_EQ(l[2], "Bob");
  EXPECT_EQ(l[3], "Composite chart");
  EXPECT_EQ(l[4], "Midpoint composite houses") << "the composite houses are always the midpoint houses";
  EXPECT_EQ(l[5], "Placidus");
  EXPECT_EQ(app->chart.ChartKind, 6);
  EXPECT_EQ(app->shell.OrbFilePath, app->ProgramFile("COMPOSIT.ORB").string());
}

// Walks through a print that cannot start, one that cannot finish, a cancelled one and a good one,
// with the dual wheel switched throughout. The switch must survive all four, and the page must
// show the switched order.
TEST_F(WheelTest, PrintingFaultsWarnAndTheSwitchStateIsKept) {
  TickSecondPerson("Bob");
  wheels::DualWheelCommand(*app);
  app->wheelsWindow.mnuSwitch.UserClick();
  ASSERT_EQ(app->wheels.DualWheelSwitched, 1);

  platform.printerFails = true;
  // Messages are answered in the order they are expected: first the choice of page, then the
  // warning. Both have to be queued before the click.
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  platform.ExpectMessage("The printer could not be started. Nothing was printed.");
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  platform.printerFails = false;

  // A page without width lets the job start but leaves no scale to draw with, so the message
  // differs from the one for a printer that does not start. The width is restored for the prints
  // that follow.
  platform.printerPageWidthTwips = 0;
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  platform.ExpectMessage("The printout could not be finished.");
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  platform.printerPageWidthTwips = 11520;

  platform.ExpectMessage("", ui::MsgAnswer::Cancel);
  size_t jobs = platform.printJobs.size();
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  EXPECT_EQ(platform.printJobs.size(), jobs) << "Cancel prints nothing";

  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  EXPECT_EQ(app->wheels.DualWheelSwitched, 1) << "the print keeps the Switch state";
  auto legends = Texts(platform.printJobs.back().drawings[0], wheels::kLegendFace);
  ASSERT_FALSE(legends.empty());
  EXPECT_EQ(legends[0].text, "Bob - natal");
  // Looked at once, at the end, so neither the failed prints nor the cancelled one may leave the
  // busy pointer behind.
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(WheelTest, HalfPageIsTheWhiteWindowImageAcrossTheTopOfThePage) {
  SetOption(Slot::WheelBackground, 1);  // a navy window background
  wheels::DualWheelCommand(*app);
  platform.ExpectMessage("", ui::MsgAnswer::No);
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  ASSERT_EQ(platform.printJobs.size(), 1u);
  const auto& page = platform.printJobs[0].drawings[0];
  auto boxes = All<ui::DrawBox>(page);
  ASSERT_FALSE(boxes.empty());
  // The first box drawn is the background. The option was set to another colour before the wheel
  // was opened, so white here cannot come from the option.
  EXPECT_EQ(boxes[0].fillColor, ui::kWhite) << "white whatever the background option holds";
  auto scales = All<ui::DrawScale>(page);
  ASSERT_FALSE(scales.empty());
  const ui::DrawScale& s = scales.back();
  EXPECT_NEAR(s.width / platform.printerPageWidthTwips, -s.height / platform.printerPageHeightTwips, 1e-12);
  // The picture is that of a window filling the screen: the whole screen less the frame, and
  // downwards less the menu bar too. Its half-extent is worked out from that client size, not from
  // the size the wheel window has at the moment.
  double width = platform.screen.widthTwips - ui::Form::kFrameWidthTwips;
  double height = platform.screen.heightTwips - ui::Form::kFrameHeightTwips - ui::Form::kMenuHeightTwips;
  int k = wheels::WindowHalfExtent(width, height);
  EXPECT_DOUBLE_EQ(s.left, -k);
  EXPECT_NEAR(s.top, k * height / width, 1e-9) << "the image's top at the page's top";
  auto lines = All<ui::DrawCircle>(page);
  // Here the house lines are looked for among the circle commands, as pie slices whose straight
  // sides are the lines.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& c) { return c.pie && c.color == ui::kBlack; }))
      << "black house lines";
  // The legends at the page's own legend size, one line below the other, not shrunk
  // with the picture, in the window's legend colour: fourteen lines, the first at the
  // picture's top left.
  SetOption(Slot::PrinterLegendSize, 10);
  SetOption(Slot::WindowLegendColour, 4);
  SetOption(Slot::PrinterLegendColour, 2);
  platform.ExpectMessage("", ui::MsgAnswer::No);
  app->wheelsWindow.mnuPrintChartwheel.UserClick();
  auto legends = Texts(platform.printJobs.back().drawings[0], wheels::kLegendFace);
  ASSERT_EQ(legends.size(), 14u);
  for (const auto& t : legends) {
    EXPECT_EQ(t.font.size, 10) << t.text;
    EXPECT_EQ(t.color, common::PaletteColor(4)) << t.text;
  }
  EXPECT_EQ(legends[0].text, "Ann - natal");
  EXPECT_DOUBLE_EQ(legends[0].x, -k + 10);
  EXPECT_NEAR(legends[0].y, k * height / width, 1e-9);
  // A 10 point line with 1.2 spacing is 12 points, or 240 twips at 20 to the point, turned into
  // drawing units by the page's scale. The scale was copied from the first print and still fits,
  // since the page and the screen have not changed.
  const double lineHeight = 10 * 1.2 * 20 * s.width / platform.printerPageWidthTwips;
  EXPECT_NEAR(legends[0].y - legends[1].y, lineHeight, 1e-6) << "measured on the page";
  // Afterwards the window is drawn in its own colours again.
  EXPECT_EQ(All<ui::DrawBox>(Drawn())[0].fillColor, common::PaletteColor(1));
}

TEST_F(WheelTest, TheOrbChooserLeavesTheNamesAndCitiesListsAlone) {
  // Gives the chooser a second orb file to pick, so the path checked below differs from the one
  // the natal wheel sets by itself.
  std::filesystem::copy_file(folder.path() / "NATAL.ORB", folder.path() / "MINE.ORB");
  wheels::SingleNatalWheelCommand(*app);
  app->names.NamesOnFile.AddItem("F Someone");
  const int names = app->names.NamesOnFile.ListCount();
  // Has to be arranged before the click, because the chooser runs inside the menu command.
  PickInChooserWhenAsked("MINE.ORB");
  app->wheelsWindow.mnuOrbsChange.UserClick();
  EXPECT_EQ(app->shell.OrbFilePath, (folder.path() / "MINE.ORB").string());
  EXPECT_EQ(app->names.NamesOnFile.ListCount(), names) << "the pair runs still see every name";
}

TEST_F(WheelTest, WindowMenusFollowTheWheelKind) {
  wheels::SingleNatalWheelCommand(*app);
  EXPECT_FALSE(app->wheelsWindow.mnuSwitch.Visible());
  EXPECT_TRUE(app->wheelsWindow.mnuChartType.Visible());
  app->wheelsWindow.mnuCTEuropean.UserClick();
  EXPECT_EQ(app->wheels.WheelChartType, 1);
  EXPECT_TRUE(app->wheelsWindow.mnuCTEuropean.Checked());
  // The chart type stays European from the click above, but a dual wheel offers no such choice, so
  // the menu has to go.
  wheels::DualWheelCommand(*app);
  EXPECT_FALSE(app->wheelsWindow.mnuChartType.Visible());
  EXPECT_FALSE(app->wheelsWindow.mnuSwitch.Visible()) << "transits: no Switch";
  // Key 27 is Escape. It gives the main window the focus back.
  app->wheelsWindow.UserKey(27);
  EXPECT_EQ(app->desktop.ActiveForm(), &app->mainWindow);
  app->wheelsWindow.mnuHelp.UserClick();
  EXPECT_EQ(app->shell.HelpFileName, "\\WHEELS.HLP");
}

TEST_F(WheelTest, ClosingTheWheelWindowClosesItsAspectList) {
  wheels::SingleNatalWheelCommand(*app);
  app->wheelsWindow.mnuAspects.UserClick();
  // The list must really be open first, or the check after closing would prove nothing. IsLoaded
  // is then tested instead of IsShown, so a list that was merely hidden would fail.
  ASSERT_TRUE(app->aspectList.IsShown());
  app->wheelsWindow.UserClose();  // its close box
  EXPECT_FALSE(app->wheelsWindow.IsLoaded());
  EXPECT_FALSE(app->aspectList.IsLoaded()) << "an open list would describe a wheel that is gone";
}

TEST_F(WheelTest, PrintedLegendsTheSiderealMarkAndTheAddressBlock) {
  // Prints a full page and returns the legend-face texts of that newest job, in drawing order. The
  // Sidereal mark and the address are drawn in this face as well, so one list serves for them too.
  auto printOnce = [&] {
    platform.ExpectMessage("", ui::MsgAnswer::Yes);
    app->wheelsWindow.mnuPrintChartwheel.UserClick();
    return Texts(platform.printJobs.back().drawings[0], wheels::kLegendFace);
  };
  auto has = [](const std::vector<ui::DrawText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](auto& t) { return t.text == text; });
  };
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the first print reads it. That print still shows no address, as the option is not yet
  // set.
  std::ofstream(folder.path() / "PERSONAL.NAM") << "Jane Roe\r\n12 High Street\r\n";
  wheels::SingleNatalWheelCommand(*app);
  auto texts = printOnce();
  EXPECT_FALSE(has(texts, "Sidereal"));
  EXPECT_FALSE(has(texts, "Jane Roe")) << "no address block asked for";
  EXPECT_EQ(texts[0].text, "Ann - natal");
  // The box's left edge is at -251.0875, and the legend begins 30 units inside it, at -221.0875.
  // Downwards it starts at 0.9475 * 275.25, about 260.8, less the drop taken from the options.
  EXPECT_DOUBLE_EQ(texts[0].x, -0.9475 * 265 + 30);
  EXPECT_DOUBLE_EQ(texts[0].y, 0.9475 * (1.25 * 265 - 56) - app->shell.OptionValues[Slot::LegendDrop]);

  SetOption(Slot::PrintSiderealMark, 1);
  SetOption(Slot::PrintAddressBlock, 1);
  SetOption(Slot::AddressRightMargin, 10);
  texts = printOnce();
  ASSERT_TRUE(has(texts, "Sidereal"));
  // The first legend fills indexes 0 to 6, so index 7 is the text drawn straight after it.
  EXPECT_EQ(texts[7].text, "Sidereal") << "on the line below the first legend";
  auto address = std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "Jane Roe"; });
  ASSERT_NE(address, texts.end());
  // The block ends 10 units before the edge at 251.0875, so where a line begins depends on its
  // width. The test therefore asks that it begins left of 241.0875 and not at a fixed point.
  EXPECT_LT(address->x, 0.9475 * 265 - 10) << "ending 10 units left of the right edge";
  EXPECT_FALSE(has(Texts(Drawn(), wheels::kLegendFace), "Sidereal")) << "the window never shows it";

  std::filesystem::remove(folder.path() / "PERSONAL.NAM");
  texts = printOnce();  // no file: no block and no message
  EXPECT_FALSE(has(texts, "Jane Roe"));
}

TEST_F(WheelTest, ANinetyDegreeWheelStaysAmerican) {
  app->wheels.WheelChartType = 1;
  wheels::SingleNatalWheelCommand(*app);
  // The window takes a 90-degree wheel from the words in the first legend line. The window is then
  // unloaded and shown directly, because opening it through the command would write the legend
  // afresh and lose those words.
  app->wheels.WheelLegendLines[1] = "Ann 90 degree wheel";
  app->wheelsWindow.Unload();
  app->wheelsWindow.Show();
  EXPECT_EQ(app->wheels.WheelChartType, 0);
  app->wheelsWindow.mnuCTEuropean.UserClick();
  EXPECT_EQ(app->wheels.WheelChartType, 0) << "European is refused";
  EXPECT_FALSE(app->wheelsWindow.mnuSwitch.Visible());
}

TEST_F(WheelTest, TheWindowOpensAtTheTopBesideTheMainWindowsMenuBarWhenTheScreenHasRoom) {
  const double width = app->shell.WheelWindowLayout.WheelWindowWidth;
  const struct {
    const char* name;
    bool mainShown;
    double mainLeft, screenWidth, left;
  } cases[] = {
      {"room beside the menu bar", true, 0, 5400 + width, 5400},
      {"no room beside it", true, 0, 5400 + width - 15, 0},
      {"room left of the main window", true, width, 3 * width, 0},
      {"no main window", false, 0, 3 * width, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mainShown) {
      app->mainWindow.Show();
      app->mainWindow.SetLeft(c.mainLeft);
      // The platform reports the menu bar's width, which is the 5400 that the first case expects
      // as the left position.
      app->mainWindow.PlatformMenuBarWidth(5400);
    } else {
      app->mainWindow.Hide();
    }
    platform.screen.widthTwips = c.screenWidth;
    // The full width and the available width are kept equal, so no panel takes part in these
    // cases.
    platform.screen.availableTwips.width = c.screenWidth;
    wheels::SingleNatalWheelCommand(*app);
    EXPECT_EQ(app->wheelsWindow.Geometry().top, 0);
    EXPECT_EQ(app->wheelsWindow.Geometry().left, c.left);
    // Unloading makes the next case place a new window instead of finding the old one where it
    // stood.
    app->wheelsWindow.Unload();
  }
}


// On a screen too short or too narrow for the layout's window, the window is shrunk
// to the available area and stands whole inside it; its drawing takes the client area
// it then has, where the wheel's circles fit.
TEST_F(WheelTest, OnAScreenTooSmallForTheLayoutTheWindowIsShrunkToTheAvailableArea) {
  const double tw = 15;
  const struct {
    const char* what;
    int widthPx, heightPx;
    ui::Rect area;  // pixels
    bool mainShown;
  } cases[] = {
      {"1024x600", 1024, 600, {0, 0, 1024, 600}, false},
      {"1024x600 with the main window shown", 1024, 600, {0, 0, 1024, 600}, true},
      {"1024x600 below a panel", 1024, 600, {0, 30, 1024, 570}, true},
      {"800x480 beside a panel", 900, 480, {100, 0, 800, 480}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.screen.widthTwips = c.widthPx * tw;
    platform.screen.heightTwips = c.heightPx * tw;
    // The available area can start away from the corner. In the case below a panel its top is 30 *
    // 15 = 450 twips, and the window must start there and not at 0.
    platform.screen.availableTwips = {c.area.left * tw, c.area.top * tw, c.area.width * tw,
                                      c.area.height * tw};
    // The layout is that of a screen 1024 pixels wide in each case, even on the narrower one, so
    // the window it asks for is larger than the area it gets.
    app->shell.WheelWindowLayout = common::ClassifyScreen(1024 * tw, tw);
    if (c.mainShown) {
      app->mainWindow.Show();
      app->mainWindow.PlatformMenuBarWidth(5400);
    } else {
      app->mainWindow.Hide();
    }
    wheels::SingleNatalWheelCommand(*app);
    const ui::Rect place = app->wheelsWindow.Geometry();
    const ui::Rect& area = platform.screen.availableTwips;
    EXPECT_EQ(place.top, area.top);
    EXPECT_GE(place.left, area.left);
    EXPECT_LE(place.left + place.width, area.left + area.width);
    // The layout asks for 14050 by 11505 twips. On 1024x600 the area is 15360 by 9000, so the
    // width stays and the height shrinks to 9000. On the last case's 12000 by 7200 both shrink.
    EXPECT_EQ(place.width, std::min(14050.0, area.width));
    EXPECT_EQ(place.height, std::min(11505.0, area.height));
    // The drawing fills the client area, one unit as wide as high, the outer circle
    // inside it.
    const double w = app->wheelsWindow.ScaleWidth(), h = app->wheelsWindow.ScaleHeight();
    // Taken by value, because the list it comes from is gone at the end of the statement.
    const ui::DrawScale s = All<ui::DrawScale>(Drawn()).back();
    EXPECT_NEAR(s.width / w, -s.height / h, 1e-12);
    for (const ui::DrawCircle& circle : All<ui::DrawCircle>(Drawn())) {
      EXPECT_GE(circle.x - circle.radius, s.left);
      EXPECT_LE(circle.x + circle.radius, s.left + s.width);
      // The y axis points up and the height is negative, so s.top is the upper edge and s.top +
      // s.height the lower one. That is why these two comparisons run the other way from the pair
      // for x.
      EXPECT_LE(circle.y + circle.radius, s.top);
      EXPECT_GE(circle.y - circle.radius, s.top + s.height);
    }
    app->wheelsWindow.Unload();
  }
}

// ---- The drawing where the layout fits ----------------------------------------------

// One line of text for a drawing command, every field written exactly.
std::string RecordLine(const ui::DrawCommand& command) {
  // Starts with a word for the kind of command and then adds the fields in a fixed order with a
  // space after each. A new field or another order changes the recorded hashes, and a new kind of
  // command needs a branch of its own, since without one it gives an empty line.
  std::string out;
  auto number = [&out](double v) {
    // to_chars writes the shortest text that reads back as the same double, so a change in the
    // last bit already changes the line. Such a text has at most 24 characters and fits the
    // buffer.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
    out += ' ';
  };
  auto whole = [&](long long v) { number(static_cast<double>(v)); };
  auto text = [&out](const std::string& s) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Bytes are written as two hex digits, "A" as 41, so a space or an unprintable glyph code in a
    // text cannot be taken for a field's end. The byte must be unsigned: a negative one would
    // index outside kHex after the shift.
    for (unsigned char c : s) {
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
    out += ' ';
  };
  if (const auto* s = std::get_if<ui::DrawScale>(&command)) {
    out = "scale ";
    for (double v : {s->left, s->top, s->width, s->height}) number(v);
  } else if (const auto* l = std::get_if<ui::DrawLine>(&command)) {
    out = "line ";
    for (double v : {l->x1, l->y1, l->x2, l->y2}) number(v);
    whole(l->color);
    whole(l->penWidth);
  } else if (const auto* b = std::get_if<ui::DrawBox>(&command)) {
    out = "box ";
    for (double v : {b->x1, b->y1, b->x2, b->y2}) number(v);
    for (long long v : {static_cast<long long>(b->color), static_cast<long long>(b->penWidth),
                        static_cast<long long>(b->filled), static_cast<long long>(b->fillColor)})
      whole(v);
  } else if (const auto* c = std::get_if<ui::DrawCircle>(&command)) {
    out = "circle ";
    for (double v : {c->x, c->y, c->radius, c->start, c->end}) number(v);
    for (long long v : {static_cast<long long>(c->color), static_cast<long long>(c->penWidth),
                        static_cast<long long>(c->arc), static_cast<long long>(c->pie),
                        static_cast<long long>(c->filled), static_cast<long long>(c->fillColor)})
      whole(v);
  } else if (const auto* t = std::get_if<ui::DrawText>(&command)) {
    out = "text ";
    number(t->x);
    number(t->y);
    text(t->text);
    text(t->font.name);
    number(t->font.size);
    for (long long v : {static_cast<long long>(t->font.bold), static_cast<long long>(t->font.italic),
                        static_cast<long long>(t->font.underline), static_cast<long long>(t->color),
                        static_cast<long long>(t->transparent), static_cast<long long>(t->background)})
      whole(v);
  }
  return out;
}

// A drawing's record as a count of commands and a hash (64-bit FNV-1a) of its lines.
std::string RecordHash(const std::vector<ui::DrawCommand>& commands) {
  // The hash starts from the FNV offset basis. For each byte the XOR comes before the
  // multiplication, which is what makes it the 1a form.
  std::uint64_t hash = 14695981039346656037ull;
  for (const ui::DrawCommand& command : commands) {
    // The line break is hashed too, so the end of one command and the start of the next cannot run
    // together.
    for (unsigned char c : RecordLine(command) + "\n") {
      hash ^= c;
      hash *= 1099511628211ull;
    }
  }
  char buffer[40];
  // The hash is padded to 16 digits, so a leading zero is kept, as in 211:02c5091ea5580071. The
  // count in front tells at once whether commands came or went or whether the same number of them
  // changed. At most 37 characters and the closing zero fit the 40.
  std::snprintf(buffer, sizeof buffer, "%zu:%016llx", commands.size(), static_cast<unsigned long long>(hash));
  return buffer;
}

// The wheel as each screen class draws it where the window's size fits the screen:
// the window at the layout's own size, maximised on two larger screens, and both
// prints, each held to the hash of its record. Only a screen too small for the
// layout changes the window's size; on these screens every record stays as it is.
TEST_F(WheelTest, WhereTheLayoutFitsTheDrawingIsAsTheLayoutGivesIt) {
  struct Screen {
    const char* name;
    int widthPx, heightPx;
    double twipsPerPixel;
  };
  const Screen screens[] = {
      {"640x480", 640, 480, 15},   {"800x600 at 12", 800, 600, 12}, {"800x600", 800, 600, 15},
      {"1024x768", 1024, 768, 15}, {"1024x768 at 12", 1024, 768, 12}, {"1280x800", 1280, 800, 15},
      {"1600x1000", 1600, 1000, 15},
  };
  // The struct has a name because the lambda below takes one as its parameter.
  const struct Kind {
    const char* name;
    int chartType;
    bool dual;
  } kinds[] = {{"American", 0, false}, {"European", 1, false}, {"dual", 0, true}};

  std::vector<std::string> got;
  // Sets the chart type before the command, which draws the wheel at once. The window and the
  // program live on through both loops, so the records are taken in one fixed run and not from a
  // fresh start each time.
  auto open = [&](const Kind& kind) {
    app->wheels.WheelChartType = static_cast<std::int16_t>(kind.chartType);
    if (kind.dual) {
      wheels::DualWheelCommand(*app);
    } else {
      wheels::SingleNatalWheelCommand(*app);
    }
  };
  for (const Screen& screen : screens) {
    const double tw = screen.twipsPerPixel;
    platform.screen.widthTwips = screen.widthPx * tw;
    platform.screen.heightTwips = screen.heightPx * tw;
    // The layout is classified by the width in twips together with the twips of a pixel. 640
    // pixels at 15 and 800 at 12 are both 9600 twips wide, so the second argument is what tells
    // these two screens apart.
    platform.screen.twipsPerPixelX = platform.screen.twipsPerPixelY = tw;
    platform.screen.availableTwips = {0, 0, platform.screen.widthTwips, platform.screen.heightTwips};
    app->shell.WheelWindowLayout = common::ClassifyScreen(platform.screen.widthTwips, tw);
    for (const Kind& kind : kinds) {
      const std::string what = std::string(screen.name) + " " + kind.name;
      open(kind);
      got.push_back(what + " window " + RecordHash(Drawn()));
      // Maximised: the whole screen less the frame, the title bar and the menu bar.
      if (screen.widthPx >= 1280) {
        // The state is reported first and the new geometry after it. The client size is worked out
        // as in the half-page test, so this is the window that fills the screen.
        app->wheelsWindow.PlatformWindowState(ui::WindowState::Maximized);
        app->wheelsWindow.PlatformGeometry(platform.screen.availableTwips,
                                           platform.screen.widthTwips - ui::Form::kFrameWidthTwips,
                                           platform.screen.heightTwips - ui::Form::kFrameHeightTwips -
                                               ui::Form::kMenuHeightTwips);
        got.push_back(what + " maximised " + RecordHash(Drawn()));
      }
      // Opens the wheel again before the prints on each screen, whether or not a maximised record
      // was taken in between.
      open(kind);
      platform.ExpectMessage("", ui::MsgAnswer::Yes);
      app->wheelsWindow.mnuPrintChartwheel.UserClick();
      got.push_back(what + " full page " + RecordHash(platform.printJobs.back().drawings[0]));
      platform.ExpectMessage("", ui::MsgAnswer::No);
      app->wheelsWindow.mnuPrintChartwheel.UserClick();
      got.push_back(what + " half page " + RecordHash(platform.printJobs.back().drawings[0]));
    }
  }
  // 69 records in the order of the loops: three for a screen and kind, four on the two largest
  // screens. The full page has the same hash on all seven screens for a given kind, since it
  // depends on the printer's page and not on the screen. The half page follows the screen's size
  // in twips, so 640x480 at 15 and 800x600 at 12 agree.
  const std::vector<std::string> want = {
      "640x480 American window 209:97adee804d9ca44d",
      "640x480 American full page 318:f82a15979f61cdb6",
      "640x480 American half page 211:49a8159079a1a958",
      "640x480 European window 210:30d2419caa81cf15",
      "640x480 European full page 318:a9f79d1fc15c4efd",
      "640x480 European half page 211:e7e85fabbc803938",
      "640x480 dual window 292:025d79f152711b54",
      "640x480 dual full page 369:f33f7a83decc72ad",
      "640x480 dual half page 293:b45362e0326a5416",
      "800x600 at 12 American window 210:398d4d736b534ebe",
      "800x600 at 12 American full page 318:f82a15979f61cdb6",
      "800x600 at 12 American half page 211:49a8159079a1a958",
      "800x600 at 12 European window 210:3b7a77d6f034f477",
      "800x600 at 12 European full page 318:a9f79d1fc15c4efd",
      "800x600 at 12 European half page 211:e7e85fabbc803938",
      "800x600 at 12 dual window 292:c3a456d85009f37c",
      "800x600 at 12 dual full page 369:f33f7a83decc72ad",
      "800x600 at 12 dual half page 293:b45362e0326a5416",
      "800x600 American window 210:596db2812b219da4",
      "800x600 American full page 318:f82a15979f61cdb6",
      "800x600 American half page 211:f6016ff0fbda9c6e",
      "800x600 European window 210:a330858f5a2831bf",
      "800x600 European full page 318:a9f79d1fc15c4efd",
      "800x600 European half page 211:d364a464488451c7",
      "800x600 dual window 292:cf6cd545f0089982",
      "800x600 dual full page 369:f33f7a83decc72ad",
      "800x600 dual half page 293:ffb6f233d2ddb464",
      "1024x768 American window 210:3f432fa63474e86a",
      "1024x768 American full page 318:f82a15979f61cdb6",
      "1024x768 American half page 211:02c5091ea5580071",
      "1024x768 European window 210:5074b9bf381206aa",
      "1024x768 European full page 318:a9f79d1fc15c4efd",
      "1024x768 European half page 211:faa4e5399728dfc7",
      "1024x768 dual window 292:7c3d40cefbdc9a0f",
      "1024x768 dual full page 369:f33f7a83decc72ad",
      "1024x768 dual half page 293:287157d29a090e74",
      "1024x768 at 12 American window 210:f39756e95aa0ee6a",
      "1024x768 at 12 American full page 318:f82a15979f61cdb6",
      "1024x768 at 12 American half page 211:f9e6e6ef07f6ed26",
      "1024x768 at 12 European window 210:369a9221b109c892",
      "1024x768 at 12 European full page 318:a9f79d1fc15c4efd",
      "1024x768 at 12 European half page 211:9f04f7ddb5ba12cc",
      "1024x768 at 12 dual window 292:740ccea0d922cdc6",
      "1024x768 at 12 dual full page 369:f33f7a83decc72ad",
      "1024x768 at 12 dual half page 293:b0f86220969f36bb",
      "1280x800 American window 210:24a6b9ff21165d95",
      "1280x800 American maximised 210:d9b28b676baa00f1",
      "1280x800 American full page 318:f82a15979f61cdb6",
      "1280x800 American half page 211:cfe62eb5b1a86b00",
      "1280x800 European window 210:5074b9bf381206aa",
      "1280x800 European maximised 210:f37546743b90af59",
      "1280x800 European full page 318:a9f79d1fc15c4efd",
      "1280x800 European half page 211:28e232fea73a8e8a",
      "1280x800 dual window 292:7c3d40cefbdc9a0f",
      "1280x800 dual maximised 292:745b2a3f4f857215",
      "1280x800 dual full page 369:f33f7a83decc72ad",
      "1280x800 dual half page 293:69f460fb6f6cb9f7",
      "1600x1000 American window 210:fef1d47dc971022b",
      "1600x1000 American maximised 210:2a35b42a1d4a70a2",
      "1600x1000 American full page 318:f82a15979f61cdb6",
      "1600x1000 American half page 211:2351bb6761da2816",
      "1600x1000 European window 210:5074b9bf381206aa",
      "1600x1000 European maximised 210:e173527c08efe80a",
      "1600x1000 European full page 318:a9f79d1fc15c4efd",
      "1600x1000 European half page 211:e026af977aaf12e2",
      "1600x1000 dual window 292:7c3d40cefbdc9a0f",
      "1600x1000 dual maximised 292:cd7f46d1a03b6659",
      "1600x1000 dual full page 369:f33f7a83decc72ad",
      "1600x1000 dual half page 293:b6d123c3ddf29c48",
  };
  // Compares the whole lists, names included, so a missing, extra or reordered record fails as
  // well as a changed hash.
  EXPECT_EQ(got, want);
}

}  // namespace
