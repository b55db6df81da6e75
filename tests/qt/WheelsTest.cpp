// The chart wheel in the Qt front end: every glyph the table maps is in the glyph
// font itself, a single and a dual wheel drawn with the real font metrics keep
// their body glyphs apart and their outer stacks inside the ring, and the wheel
// window's own function keys act there.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QWindow>
#include <QRawFont>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "chart/HousePlacement.h"
#include "common/AspectCodes.h"
#include "common/GlyphTable.h"
#include "qt/Drawing.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/TextFileEditor.h"
#include "ScreenMeasuredDrawing.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/Painter.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

using testing_support::AppTest;

// The font is opened by its path on disk, so the check covers this one file and not whatever face
// the font system would pick for the name.
constexpr const char* kSymbolaFile = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

TEST(GlyphFontTest, EveryMappedCharacterIsInTheGlyphFontFile) {
  ASSERT_TRUE(std::filesystem::exists(kSymbolaFile)) << "fonts-symbola is installed by scripts/install-deps";
  // A raw font stands for one physical font and does no fallback. A character missing from the
  // file is therefore reported missing, where an ordinary font could borrow it from another face.
  QRawFont font(QString::fromLatin1(kSymbolaFile), 12);
  ASSERT_TRUE(font.isValid());
  // Ties the file to the program: the face name the drawings ask for must be the family this file
  // provides.
  EXPECT_EQ(font.familyName(), QString::fromLatin1(common::kGlyphFace));
  for (const common::GlyphEntry& entry : common::GlyphEntries()) {
    QString text = QString::fromUtf8(entry.utf8);
    // An entry's text may hold more than one character, so each is asked for on its own. The
    // message gives the code whose mapping fails.
    for (QChar c : text) EXPECT_TRUE(font.supportsCharacter(c)) << "code " << entry.code << ": " << entry.utf8;
  }
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_TRUE(font.supportsCharacter(QChar(digit)));
  // The table applies to the glyph face only: legend text keeps its letters.
  ui::Font legend{wheels::kLegendFace, 9};
  // In a legend face the byte E9 is read as Latin-1 and stays e-acute.
  EXPECT_EQ(qtfront::TextFor(legend, "Jos\xE9"), QString::fromUtf8("Jos\u00E9"));
  ui::Font glyphs{common::kGlyphFace, 9};
  // In the glyph face the byte E0 becomes U+2609 while the digits pass through. The literal is
  // split in two because a hex escape would otherwise swallow the digits after it.
  EXPECT_EQ(qtfront::TextFor(glyphs, "\xE0" "05"), QString::fromUtf8("\u260905"));
}

using testing_support::MeasuredDrawing;

// Builds a chart without any ephemeris, so the ring checks get the same positions on each run.
// Cusps run from the given ascendant and bodies from the given start, both in degrees and wrapped
// at 360.
common::ChartSet FixedChart(double ascendant, double start) {
  common::ChartSet c;
  // The twelve sizes add up to 360, so the last house ends where the first began. Opposite houses
  // are equal, as 36 and 36 or 31 and 31, which keeps opposite cusps 180 degrees apart.
  const double sizes[12] = {36, 31, 24, 24, 31, 34, 36, 31, 24, 24, 31, 34};
  double cusp = ascendant;
  for (int h = 1; h <= 12; ++h) {
    // The cusp array starts at the tenth house: houses 1 to 9 go to indices 4 to 12 and houses 10
    // to 12 to indices 1 to 3. With an ascendant of 17, index 4 holds 17, index 5 holds 53 and
    // index 1 holds 288.
    c.Cusps[static_cast<size_t>(h <= 9 ? h + 3 : h - 9)] = std::fmod(cusp, 360.0);
    cusp += sizes[h - 1];
  }
  // Bodies 1 to 4 lie within 2.9 degrees, which forces the layout to spread them. With a start of
  // 40 and an ascendant of 17 they stand at 40 to 42.9, all inside the first house (17 to 53).
  const double offsets[21] = {0,   0,   1.1, 2.3, 2.9, 61,  95,  133, 170, 208, 230,
                              250, 70,  282, 0,   0,   0,   0,   0,   0,   0};
  for (int b = 1; b <= 20; ++b) c.Longitudes[static_cast<size_t>(b)] = std::fmod(start + offsets[b], 360.0);
  // Body 12 is kept exactly opposite body 11: from a start of 40 they stand at 110 and 290. Bodies
  // 14 and 15 then lie right on the first and tenth cusps, the edge case for house placement.
  c.Longitudes[12] = std::fmod(c.Longitudes[11] + 180, 360.0);
  c.Longitudes[14] = c.Cusps[4];
  c.Longitudes[15] = c.Cusps[1];
  c.RetrogradeFlags = std::string(20, ' ');
  c.RetrogradeFlags[5] = c.RetrogradeFlags[12] = 'R';
  // Runs last so that it works on the final cusps and longitudes, including the three set after
  // the loop.
  chart::AssignPlanetHouses(c);
  return c;
}

// Sets up an application with fixed charts, then draws single rings and measures their characters.
// Ring leaves the measured glyph cell in glyphCell_ and CheckRing reads it, so a ring must be
// checked before another one is drawn.
class WheelPictureTest : public AppTest {
 protected:
  WheelPictureTest() {
    shell::ReadOptionsFile(*app);
    shell::LoadWheelLayoutTables(*app);
    app->chart.NatalName = "Ann";
    app->chart.NatalChart = FixedChart(17, 40);
    app->chart.DiurnalChart = FixedChart(17, 200);
    // The wheel state holds its own longitudes and retrograde flags for the second ring. They are
    // filled from the same chart so that both places agree.
    app->wheels.DiurnalWheelLongitudes = app->chart.DiurnalChart.Longitudes;
    app->wheels.DiurnalWheelRetrogradeFlags = app->chart.DiurnalChart.RetrogradeFlags;
  }

  // The natal wheel drawn and its aspect list opened from the wheel's Aspects menu.
  void OpenNatalAspectList() {
    // The orb file is named before the list is opened from the menu.
    app->shell.OrbFilePath = app->ProgramFile("NATAL.ORB").string();
    wheels::SingleNatalWheelCommand(*app);
    app->wheelsWindow.mnuAspects.UserClick();
    QApplication::processEvents();
  }

  // y grows upward here, so top is larger than bottom.
  struct Box {
    double left, top, right, bottom;
  };
  // The boxes of the glyph-face characters drawn, in user units.
  static std::vector<std::pair<ui::DrawText, Box>> Characters(const MeasuredDrawing& drawing) {
    std::vector<std::pair<ui::DrawText, Box>> out;
    // Font metrics come in pixels and positions in drawing units, so sizes go from pixels to twips
    // to units. The factor depends on the drawing's scale, which must be set before this is
    // called.
    double u = drawing.UnitsPerTwip();
    for (const auto& command : drawing.Commands()) {
      const auto* t = std::get_if<ui::DrawText>(&command);
      if (t == nullptr || t->font.name != common::kGlyphFace) continue;
      QFontMetricsF metrics(qtfront::ToQtFont(t->font));
      double twips = qtfront::TwipsPerPixel();
      double w = metrics.horizontalAdvance(qtfront::TextFor(t->font, t->text)) * twips * u;
      double h = metrics.height() * twips * u;
      // A text's position is its top left corner, so the height is subtracted to reach the bottom.
      out.push_back({*t, {t->x, t->y, t->x + w, t->y - h}});
    }
    return out;
  }

  // One ring of the wheel drawn on its own, as the dispatcher draws it.
  MeasuredDrawing Ring(bool printer, int ringSelector, double width, double height) {
    // The whole wheel is drawn first because the window's scale box is known only from that
    // painter. A second, empty drawing then gets the same scale and just the one ring, so no cusp
    // label mixes with the ring's characters.
    const wheels::State& w = app->wheels;
    const int k = printer ? wheels::PrinterHalfExtent(w.WheelChartType == 1 && w.WheelCount == 1) : w.WheelHalfExtent;
    const wheels::WheelForm form = printer ? wheels::WheelForm::Printer : wheels::WheelForm::Window;
    const wheels::WheelStyle style = printer ? wheels::ReadPrinterWheelStyle(app->shell.OptionValues)
                                             : wheels::ReadWindowWheelStyle(app->shell.OptionValues);
    const wheels::WheelInput input = wheels::ReadWheelInput(*app, k);
    MeasuredDrawing full(width, height);
    wheels::WheelPainter whole(full, form, style, input);
    whole.Draw(width, height);
    MeasuredDrawing ring(width, height);
    const wheels::ScaleBox& scale = printer ? wheels::FitBox(wheels::PrinterBox(k), width, height) : whole.Box();
    ring.Scale(scale.left, scale.top, scale.right, scale.bottom);
    wheels::WheelPainter painter(ring, form, style, input);
    painter.ComputeHouseSizes();
    // The body glyph font must be set before the cells are measured, and the cells before the ring
    // is laid out.
    ring.font = ui::Font{common::kGlyphFace, painter.Style().bodyGlyph.size};
    painter.MeasureCells();
    painter.LayoutBodyRing(ringSelector == 1);
    // Kept for CheckRing, which compares glyphs by the cell the layout itself used.
    glyphCell_ = painter.Drawing().glyphCell;
    return ring;
  }

  // Checks that no two body glyph cells overlap and, for an outer ring, that the corners of each
  // character lie between innerRadius and 217 units from the centre. With outer false the radius
  // is ignored.
  void CheckRing(const MeasuredDrawing& ring, double innerRadius, bool outer, const std::string& what) {
    auto characters = Characters(ring);
    // Guards against an empty or partly drawn ring, which would pass the loops below without
    // testing anything.
    ASSERT_GE(characters.size(), 13u * 6) << what;
    const int gw = glyphCell_.width, gh = glyphCell_.height;
    std::vector<ui::DrawText> glyphs;
    for (const auto& [text, box] : characters) {
      auto code = static_cast<unsigned char>(text.text[0]);
      if (code >= common::BodyGlyphCode(1) && code <= common::BodyGlyphCode(15)) glyphs.push_back(text);
      if (!outer) continue;
      for (auto [x, y] : {std::pair{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom},
                          {box.right, box.bottom}}) {
        // The point of a box farthest from the centre is a corner. A corner at 130, 170 has a
        // radius of about 214 and passes the limit of 217.
        double r = std::hypot(x, y);
        EXPECT_LE(r, 217.0) << what << ": code " << int(code) << " at " << text.x << "," << text.y;
        EXPECT_GE(r, innerRadius) << what << ": code " << int(code) << " at " << text.x << "," << text.y;
      }
    }
    ASSERT_GE(glyphs.size(), 13u) << what;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      for (size_t j = i + 1; j < glyphs.size(); ++j) {
        // Two cells are apart when one ends before the other starts, sideways or vertically;
        // touching counts as apart. With a cell 12 wide, glyphs at x 0 and 12 pass, while 0 and 11
        // need a vertical gap.
        bool apart = glyphs[i].x + gw <= glyphs[j].x || glyphs[j].x + gw <= glyphs[i].x ||
                     glyphs[i].y - gh >= glyphs[j].y || glyphs[j].y - gh >= glyphs[i].y;
        EXPECT_TRUE(apart) << what << ": body glyph cells overlap at " << glyphs[i].x << "," << glyphs[i].y << " and "
                           << glyphs[j].x << "," << glyphs[j].y;
      }
    }
  }

  // The body-glyph cell the last ring drawn on its own was measured with.
  wheels::CellSize glyphCell_;

  // The wheel window's client area at its first size, and an A4 page's printable area.
  static constexpr double kWindowWidth = 14050 - 240, kWindowHeight = 11505 - 690;
  // There are 1440 twips to the inch, so the page is about 11189 by 16114 twips.
  static constexpr double kPageWidth = 7.77 * 1440, kPageHeight = 11.19 * 1440;
};

TEST_F(WheelPictureTest, SingleAndDualWheelsKeepTheirGlyphsApartAndInsideTheRing) {
  for (bool printer : {false, true}) {
    const double w = printer ? kPageWidth : kWindowWidth, h = printer ? kPageHeight : kWindowHeight;
    std::string target = printer ? "printer" : "window";
    wheels::SingleNatalWheelCommand(*app);
    CheckRing(Ring(printer, 1, w, h), 120, true, target + " single");
    wheels::DualWheelCommand(*app);
    CheckRing(Ring(printer, 1, w, h), 138, true, target + " dual outer");
    CheckRing(Ring(printer, 0, w, h), 0, false, target + " dual inner");
  }
  // And the whole window renders offscreen.
  wheels::DualWheelCommand(*app);
  // The size is the window's client area at 15 twips per pixel: 13810 by 10815 twips give 920 by
  // 721.
  QImage image = qtfront::RenderDrawing(app->wheelsWindow.canvas().Commands(), 920, 721, true, ui::kWhite);
  EXPECT_FALSE(image.isNull());
  // Column 460 is the middle, and row 12 lies 348 pixels above the middle row 360.
  EXPECT_NE(image.pixel(460, 360 - 348), QColor(Qt::white).rgb()) << "the rim at the top of the wheel";
}

class WheelWindowKeysTest : public AppTest {};

TEST_F(WheelWindowKeysTest, F12InTheWheelWindowEditsTheOrbFileAndDoesNotExit) {
  shell::ReadOptionsFile(*app);
  qtfront::FormRenderer renderer(app->desktop);
  app->mainWindow.Show();
  wheels::SingleNatalWheelCommand(*app);
  qtfront::FormWindow* wheel = renderer.WindowOf(app->wheelsWindow);
  ASSERT_NE(wheel, nullptr);
  wheel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(wheel));
  QTest::keyClick(wheel, Qt::Key_F12);
  EXPECT_TRUE(app->orbEditor.Visible()) << "the wheel window's Edit orb file";
  EXPECT_FALSE(app->shell.ShuttingDown) << "the main window's Exit key does not fire";
  // The editor is closed first, so that Esc is judged with the wheel and main windows alone.
  app->orbEditor.Unload();
  QTest::keyClick(wheel, Qt::Key_Escape);
  EXPECT_EQ(app->desktop.ActiveForm(), &app->mainWindow) << "Esc gives the main window the focus";
}

TEST_F(WheelPictureTest, TheAspectListShowsTheGlyphTablesCharacters) {
  qtfront::FormRenderer renderer(app->desktop);
  OpenNatalAspectList();
  qtfront::FormWindow* window = renderer.WindowOf(app->aspectList);
  ASSERT_NE(window, nullptr);
  auto* edit = qobject_cast<QPlainTextEdit*>(window->WidgetOf(app->aspectList.Text1));
  ASSERT_NE(edit, nullptr);
  std::string codes = app->aspectList.Text1.Text();
  ASSERT_GT(codes.size(), 2u);
  // The widget's plain text separates lines with a bare line feed, so each carriage return is
  // dropped before comparing. The search resumes at the same index, which now holds the line feed.
  for (size_t at = codes.find("\r\n"); at != std::string::npos; at = codes.find("\r\n", at)) codes.erase(at, 1);
  EXPECT_EQ(edit->toPlainText(), QString::fromStdString(common::GlyphTextToUtf8(codes)));
  EXPECT_TRUE(edit->toPlainText().contains(QString::fromUtf8("\u2609"))) << "the Sun's glyph, not the letter a-grave";
  EXPECT_EQ(edit->font().family(), QString::fromLatin1(common::kListGlyphFace));
  EXPECT_TRUE(edit->isReadOnly());
}

// The rows of an image that hold ink (a pixel darker than the background), between
// two columns.
int InkHeight(const QImage& image, int fromX, int toX) {
  // The result spans the first to the last row with ink, blank rows between them included: ink in
  // rows 5 to 14 gives 10, and no ink gives 0. The fixed grey limit expects dark text on a light
  // background.
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = fromX; x < toX && x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST_F(WheelPictureTest, TheAspectListFitsItsWidestLineStaysInFrontAndShowsATallConjunction) {
  // Set before the list opens, so that sizes measured while it opens come from the same metrics as
  // the checks below.
  platform.measureText = testing_support::MeasureOnScreen;
  qtfront::FormRenderer renderer(app->desktop);
  OpenNatalAspectList();
  qtfront::FormWindow* window = renderer.WindowOf(app->aspectList);
  qtfront::FormWindow* wheel = renderer.WindowOf(app->wheelsWindow);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(wheel, nullptr);
  auto* edit = qobject_cast<QPlainTextEdit*>(window->WidgetOf(app->aspectList.Text1));
  ASSERT_NE(edit, nullptr);

  // The window system keeps the list in front of the wheel, also when the wheel is
  // drawn again or clicked.
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), wheel->windowHandle());
  // Changing the chart type from the menu must leave the list attached to the same wheel window.
  app->wheelsWindow.mnuCTEuropean.UserClick();
  QApplication::processEvents();
  EXPECT_EQ(window->windowHandle()->transientParent(), wheel->windowHandle());

  // The widest line there can be, and the caption, fit beside the scroll bar.
  std::string widest;
  QFontMetricsF metrics(edit->font());
  for (int a = common::BodyGlyphCode(1); a <= common::BodyGlyphCode(15); ++a) {
    for (int c = common::AspectGlyphCode(2); c <= common::kContraParallelGlyphCode; ++c) {
      std::string line = {' ', ' ', static_cast<char>(a), ' ', static_cast<char>(c), ' ', static_cast<char>(a)};
      // Widths are taken from the mapped text, since the raw codes would measure as other
      // characters. Using one body on both sides is enough, because the widest body makes the
      // widest line when it stands twice.
      if (widest.empty() || metrics.horizontalAdvance(qtfront::TextFor(app->aspectList.Text1.GetFont(), line)) >
                                metrics.horizontalAdvance(qtfront::TextFor(app->aspectList.Text1.GetFont(), widest)))
        widest = line;
    }
  }
  app->aspectList.Text1.SetText("\r\n" + widest + "\r\n" + widest + "\r\n");
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // as a long list shows it
  QApplication::processEvents();
  const QString line = qtfront::TextFor(app->aspectList.Text1.GetFont(), widest);
  const double margins = 2 * edit->document()->documentMargin();
  // The viewport's width already leaves out the scroll bar, while the document's margin takes room
  // on both sides of the line.
  EXPECT_LE(metrics.horizontalAdvance(line) + margins, edit->viewport()->width()) << line.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1("Aspects")) + margins, edit->viewport()->width());
  EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0) << "no sideways scroll bar";

  // In the list's face the conjunction is as tall as the square, at the list's size.
  auto picture = [&](int aspect) {
    // Replaces the list's text with one glyph, so the picture holds that glyph's ink alone. This
    // must follow the width checks, which need the long lines.
    std::string codes = std::string(1, static_cast<char>(common::AspectGlyphCode(aspect)));
    app->aspectList.Text1.SetText(codes);
    QApplication::processEvents();
    return edit->viewport()->grab().toImage();
  };
  const QImage conjunction = picture(AspectCode::Conjunction);
  const QImage square = picture(AspectCode::Square);
  const int width = edit->viewport()->width();
  EXPECT_GE(InkHeight(conjunction, 0, width), InkHeight(square, 0, width) - 1) << "as tall, to a pixel of smoothing";
  // Without a least height, two blank pictures would pass the comparison above, as 0 is not less
  // than -1.
  EXPECT_GT(InkHeight(square, 0, width), 8);
}

}  // namespace
