// The chart wheel as the shipped files and sizes draw it with the real fonts (the
// offscreen platform's metrics), over real charts and the window sizes a user gives
// it: the cusp labels stay inside the area every window shape shares and off the
// bodies, the body glyphs of neighbouring slots and the outer ring's stacks keep
// apart, and the overlaps that the ring layout itself makes are counted.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "ScreenMeasuredDrawing.h"
#include "chart/ChartDriver.h"
#include "common/GlyphTable.h"
#include "people/InputWindows.h"
#include "qt/Text.h"
#include "shell/OptionsFiles.h"
#include "support/InputFixture.h"
#include "wheels/Layout.h"
#include "wheels/Painter.h"
#include "wheels/WheelCommands.h"

namespace {

using testing_support::Birth;
using testing_support::kNatalBirth;

// A character cell in the wheel's units (y grows upward: top > bottom).
struct Cell {
  double left, top, right, bottom;
};

bool Overlap(const Cell& a, const Cell& b) {
  constexpr double kTouch = 0.01;  // cells that only touch do not overlap
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.bottom < b.top - kTouch &&
         b.bottom < a.top - kTouch;
}

std::string Describe(const Cell& c) {
  std::ostringstream out;
  out << "(" << c.left << "," << c.top << ")-(" << c.right << "," << c.bottom << ")";
  return out.str();
}

// A drawing measured on the screen whose glyph characters can be read back as cells.
class GlyphCellDrawing : public testing_support::MeasuredDrawing {
 public:
  using testing_support::MeasuredDrawing::MeasuredDrawing;

  // The cells of the glyph-face characters drawn from command `from` on.
  std::vector<std::pair<ui::DrawText, Cell>> Characters(size_t from) const {
    std::vector<std::pair<ui::DrawText, Cell>> out;
    const double u = UnitsPerTwip();
    for (size_t i = from; i < Commands().size(); ++i) {
      const auto* t = std::get_if<ui::DrawText>(&Commands()[i]);
      if (t == nullptr || t->font.name != common::kGlyphFace) continue;
      const ui::TextExtent size = testing_support::MeasureOnScreen(t->font, t->text);
      const double w = size.width * u;
      const double h = size.height * u;
      out.push_back({*t, {t->x, t->y, t->x + w, t->y - h}});
    }
    return out;
  }
};

// The births of the table. Crowded: seven bodies in Aquarius; polar: the houses of a
// high latitude; the dual wheel: a natal chart against the transits of a day.
constexpr Birth kCrowded{"2", "4", "1962", "12", "0", false, "0", "0", "7", false, "51", "30", false};
constexpr Birth kPolar{"12", "21", "1985", "11", "30", true, "0", "21", "56", false, "64", "8", false};
constexpr Birth kTransits{"12", "16", "2026", "12", "0", false, "5", "74", "0", false, "40", "43", false};

struct ChartCase {
  const char* what;
  Birth natal;
  Birth second;
  bool dual;
};

constexpr ChartCase kCharts[] = {
    {"crowded 4 Feb 1962", kCrowded, kTransits, false},
    {"polar 21 Dec 1985", kPolar, kTransits, false},
    {"natal 14 Mar 1960 against 16 Dec 2026", kNatalBirth, kTransits, true},
};

// The window sizes a user gives the wheel window, in pixels, with its menu bar.
struct WindowSize {
  int width, height;
};
constexpr WindowSize kSizes[] = {{921, 741}, {780, 760}, {700, 900}, {600, 500}};
constexpr WindowSize kFirstSize = kSizes[0];

// The table labels keep inside the square that every window shape shows.
constexpr double kSharedHalfExtent = 225;
// The most room between two digits of one figure, in units (about two pixels at the
// first window size).
constexpr double kDigitGap = 1.6;

// Overlapping cell pairs of neighbouring bodies that the layout leaves (the stacks of
// the narrow inner ring, a body run past its house's last slot, the European layout's
// clamp at a house's end), by chart, wheel type and ring, at the first window size.
// A rise is a fault of the shipped sizes.
struct Recorded {
  const char* chart;
  int type;
  const char* ring;
  int pairs;
};
constexpr Recorded kRecordedOverlaps[] = {
    {"crowded 4 Feb 1962", 0, "outer", 0},
    {"crowded 4 Feb 1962", 1, "outer", 0},
    {"polar 21 Dec 1985", 0, "outer", 0},
    {"polar 21 Dec 1985", 1, "outer", 0},
    {"natal 14 Mar 1960 against 16 Dec 2026", 0, "outer", 0},
    {"natal 14 Mar 1960 against 16 Dec 2026", 0, "inner", 5},
    {"natal 14 Mar 1960 against 16 Dec 2026", 1, "outer", 0},
    {"natal 14 Mar 1960 against 16 Dec 2026", 1, "inner", 5},
};

class WheelFitTest : public testing_support::AppTest {
 protected:
  WheelFitTest() {
    shell::ReadOptionsFile(*app);
    shell::LoadWheelLayoutTables(*app);
  }

  void Compute(const ChartCase& c) {
    app->inputD.Show();
    app->inputD.txtName.SetText("Ann");
    testing_support::TypeBirth(c.natal, app->inputD.Birth());
    testing_support::TypeBirth(c.second, app->inputD1.Birth());
    chart::CalcNatalAndDiurnalCharts(*app);
    ASSERT_EQ(app->chart.InputErrorFlag, 0) << c.what;
    if (c.dual) {
      wheels::DualWheelCommand(*app);
    } else {
      wheels::SingleNatalWheelCommand(*app);
    }
  }

  // One body's stack: its glyph's cell as the ring layout measures it, and the cell of
  // every character of the stack.
  struct Stack {
    wheels::RingPlacement body;
    Cell glyph;
    std::vector<Cell> characters;
  };
  struct Ring {
    std::string name;
    std::vector<Stack> stacks;
    int slotsPerHouse = 7;
  };
  struct Picture {
    wheels::ScaleBox area;
    std::vector<std::vector<Cell>> labels;  // 12 labels of 5 characters, cusp-slot order
    std::vector<bool> tableLabel;           // placed from the label table
    std::vector<Ring> rings;
  };

  // The wheel drawn as the window draws it at a drawing area of the given pixels, taken
  // apart into its cusp labels and its rings.
  Picture Draw(WindowSize size) {
    const double tw = qtfront::TwipsPerPixel();
    const double w = size.width * tw, h = size.height * tw - ui::Form::kMenuHeightTwips;
    wheels::State& s = app->wheels;
    s.WheelHalfExtent = static_cast<std::int16_t>(wheels::WindowHalfExtent(w, h));
    const wheels::WheelInput input = wheels::ReadWheelInput(*app, s.WheelHalfExtent);
    const wheels::WheelStyle style = wheels::ReadWindowWheelStyle(app->shell.OptionValues);
    GlyphCellDrawing whole(w, h);
    wheels::WheelPainter full(whole, wheels::WheelForm::Window, style, input);
    full.Draw(w, h);

    Picture p;
    p.area = full.Box();
    GlyphCellDrawing parts(w, h);
    parts.Scale(p.area.left, p.area.top, p.area.right, p.area.bottom);
    wheels::WheelPainter painter(parts, wheels::WheelForm::Window, style, input);
    painter.ComputeHouseSizes();
    painter.DrawCuspLabels();
    auto labelCharacters = parts.Characters(0);
    EXPECT_EQ(labelCharacters.size(), 60u);
    const bool europeanSingle = s.WheelChartType == 1 && s.WheelCount == 1;
    for (int i = 0; i < 12 && labelCharacters.size() == 60; ++i) {
      std::vector<Cell> label;
      for (int n = 0; n < 5; ++n) label.push_back(labelCharacters[static_cast<size_t>(5 * i + n)].second);
      p.labels.push_back(label);
      p.tableLabel.push_back(!europeanSingle || i == 3 || i == 9);
    }
    painter.UseGlyphFont(painter.Style().bodyGlyph.size);
    painter.MeasureCells();
    const double gw = painter.Drawing().glyphCell.width, gh = painter.Drawing().glyphCell.height;
    for (int selector : s.WheelRingMode == 1 ? std::vector<int>{1, 0} : std::vector<int>{1}) {
      size_t from = parts.Commands().size();
      painter.LayoutBodyRing(selector == 1);
      Ring ring;
      ring.name = selector == 1 ? "outer" : "inner";
      ring.slotsPerHouse = wheels::RingSettingsFor(selector == 1).slotsPerHouse;
      auto characters = parts.Characters(from);
      size_t at = 0;
      for (const wheels::RingPlacement& body : painter.LastRing()) {
        Stack stack{body, {}, {}};
        const int code = common::BodyGlyphCode(body.body);
        EXPECT_LT(at, characters.size());
        if (at >= characters.size()) break;
        const ui::DrawText& glyph = characters[at].first;
        EXPECT_EQ(static_cast<unsigned char>(glyph.text[0]), code);
        stack.glyph = {glyph.x, glyph.y, glyph.x + gw, glyph.y - gh};
        do {
          stack.characters.push_back(characters[at].second);
          ++at;
        } while (at < characters.size() && !IsBodyGlyph(characters[at].first));
        ring.stacks.push_back(stack);
      }
      p.rings.push_back(ring);
    }
    return p;
  }

  static bool IsBodyGlyph(const ui::DrawText& t) {
    auto code = static_cast<unsigned char>(t.text[0]);
    return code >= common::BodyGlyphCode(1) && code <= common::BodyGlyphCode(15);
  }
};

std::string SizeText(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

TEST_F(WheelFitTest, LabelsStayInsideAndOffTheBodiesAndNeighbouringBodiesKeepApart) {
  std::map<std::string, int> overlaps;
  for (const ChartCase& c : kCharts) {
    Compute(c);
    for (int type : {0, 1}) {
      app->wheels.WheelChartType = static_cast<std::int16_t>(type);
      for (WindowSize size : kSizes) {
        const std::string what = std::string(c.what) + (type == 0 ? " American " : " European ") + SizeText(size);
        Picture p = Draw(size);
        ASSERT_EQ(p.labels.size(), 12u) << what;
        for (size_t i = 0; i < 12; ++i) {
          for (size_t n = 0; n < 5; ++n) {
            const Cell& cell = p.labels[i][n];
            const std::string where = what + ": label " + std::to_string(i + 1) + " character " + std::to_string(n + 1) +
                                      " " + Describe(cell);
            for (size_t j = i + 1; j < 12; ++j) {
              for (const Cell& other : p.labels[j])
                EXPECT_FALSE(Overlap(cell, other)) << where << " runs into label " << j + 1 << " " << Describe(other);
            }
            // A European label at the rim stands where the rim's formula puts it.
            if (!p.tableLabel[i]) continue;
            // Inside the drawing area, and inside the square every window shape shares.
            const double limit = kSharedHalfExtent;
            EXPECT_GE(cell.left, std::max(p.area.left, -limit)) << where;
            EXPECT_LE(cell.right, std::min(p.area.right, limit)) << where;
            EXPECT_LE(cell.top, std::min(p.area.top, limit)) << where;
            EXPECT_GE(cell.bottom, std::max(p.area.bottom, -limit)) << where;
            for (const Ring& ring : p.rings) {
              for (const Stack& stack : ring.stacks) {
                for (const Cell& body : stack.characters)
                  EXPECT_FALSE(Overlap(cell, body)) << where << " runs into the stack of body " << stack.body.body
                                                    << " on the " << ring.name << " ring at " << Describe(body);
              }
            }
          }
        }
        if (size.width != kFirstSize.width || size.height != kFirstSize.height) continue;
        // A table label reads as one figure: its degrees and its minutes each without a
        // blank between their digits, and no character over its neighbour.
        for (size_t i = 0; i < 12; ++i) {
          if (!p.tableLabel[i]) continue;
          const auto& l = p.labels[i];
          const std::string label = what + ": label " + std::to_string(i + 1);
          for (size_t n = 0; n + 1 < 5; ++n) EXPECT_LE(l[n].right, l[n + 1].left + 0.01) << label << " character " << n + 1;
          EXPECT_LE(l[1].left - l[0].right, kDigitGap) << label << ": the degrees' digits";
          EXPECT_LE(l[4].left - l[3].right, kDigitGap) << label << ": the minutes' digits";
        }
        // Neighbouring bodies of a ring, in the order the ring is laid out.
        for (const Ring& ring : p.rings) {
          const std::string key = std::string(c.what) + "|" + std::to_string(type) + "|" + ring.name;
          const bool european = type == 1 && !c.dual;
          const bool americanOuter = !european && ring.name == "outer";
          int& counted = overlaps[key];
          const size_t n = ring.stacks.size();
          for (size_t k = 0; k < n; ++k) {
            const Stack& a = ring.stacks[k];
            const Stack& b = ring.stacks[(k + 1) % n];
            const bool layoutMade = european || a.body.slot >= ring.slotsPerHouse || b.body.slot >= ring.slotsPerHouse;
            const std::string pair = what + " " + ring.name + " ring: bodies " + std::to_string(a.body.body) + " and " +
                                     std::to_string(b.body.body);
            if (Overlap(a.glyph, b.glyph)) {
              if (layoutMade) {
                ++counted;
              } else {
                ADD_FAILURE() << pair << ": glyph cells " << Describe(a.glyph) << " and " << Describe(b.glyph);
              }
            }
            for (const Cell& x : a.characters) {
              for (const Cell& y : b.characters) {
                if (!Overlap(x, y)) continue;
                if (layoutMade || !americanOuter) {
                  ++counted;
                } else {
                  ADD_FAILURE() << pair << ": stack cells " << Describe(x) << " and " << Describe(y);
                }
              }
            }
          }
        }
      }
    }
  }
  for (const Recorded& r : kRecordedOverlaps) {
    const std::string key = std::string(r.chart) + "|" + std::to_string(r.type) + "|" + r.ring;
    EXPECT_LE(overlaps[key], r.pairs) << key;
  }
}

}  // namespace
