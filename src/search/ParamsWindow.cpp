/*
 * Builds the window where criteria are ticked and print thresholds typed, and starts the search
 * runs from its buttons. The constructor turns the layout table into check boxes once, and from
 * then on a box is reached by its number. Table and lookup depend on each other: row i must hold
 * box i + 1, or a number would reach the wrong box. A button passes the App to its run function,
 * which reads the thresholds back from this window's controls before it does anything else.
 * TickedBoxes hands out the ticks of the moment as one value.
 */
#include "search/ParamsWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "search/ParamsRuns.h"
#include "ui/Desktop.h"
#include "ui/Platform.h"

namespace search {

// Upper part: four columns (Composite, Synastry, Magi, Other) of boxes 240 twips apart
// from y 285; lower part: the synastry and natal exclusions, the cosmodynes boxes.
const std::array<ParamsCheckLayout, kParamsCheckCount> kParamsCheckLayout = {{
    {1, "Sun-Moon", {120, 285, 1575, 255}, false},
    {2, "Sun-Venus", {120, 525, 1575, 255}, false},
    {3, "Sun-Jupiter", {120, 765, 1575, 255}, false},
    {4, "Moon-Venus", {120, 1005, 1575, 255}, false},
    {5, "Moon-Jupiter", {120, 1245, 1575, 255}, false},
    {6, "Venus-Mars conj", {120, 1485, 1575, 255}, false},
    {7, "Venus-Mars", {120, 1725, 1575, 255}, false},
    {8, "Venus-Jupiter", {120, 1965, 1575, 255}, false},
    {9, "Sun-Moon", {2020, 285, 1525, 255}, false},
    {10, "Sun-Venus", {2020, 525, 1525, 255}, true},
    {11, "Sun-Jupiter", {2020, 765, 1525, 255}, true},
    {12, "Moon-Moon", {2020, 1005, 1525, 255}, false},
    {13, "Moon-Mercury", {2020, 1245, 1525, 255}, false},
    {14, "Moon-Venus", {2020, 1485, 1525, 255}, false},
    {15, "Mercury-Mercury", {3920, 525, 1525, 255}, true},
    {16, "Venus-Mars conj", {2020, 1965, 1525, 255}, true},
    {17, "Venus-Mars", {3920, 765, 1525, 255}, true},
    {18, "Venus-Jupiter", {2020, 2445, 1525, 255}, true},
    {19, "Venus-Chiron", {120, 2205, 1575, 255}, false},
    {20, "Cosmodynes?", {150, 4200, 1575, 255}, true},
    {21, "Cosmodynes put in natal chart?", {150, 5310, 1575, 495}, false},
    {22, "Venus-Uranus", {2020, 2685, 1525, 255}, false},
    {23, "Venus-Neptune", {3920, 1005, 1525, 255}, true},
    {24, "Venus-Pluto", {3920, 1245, 1525, 255}, true},
    {25, "Jupiter-Sun", {3920, 1725, 1525, 255}, true},
    {26, "Mars-Pluto", {3920, 1485, 1525, 255}, true},
    {27, "Chiron-Sun", {5820, 2205, 1830, 255}, false},
    {28, "Chiron-Venus", {5820, 2445, 1830, 255}, true},
    {29, "Jupiter-Chiron", {3920, 2685, 1525, 255}, true},
    {30, "Chiron-Neptune", {5820, 2685, 1830, 255}, true},
    {31, "Chiron-Pluto", {5820, 2925, 1830, 255}, false},
    {32, "Venus-Venus", {2020, 2205, 1525, 255}, false},
    {33, "Pluto-Sun", {2020, 5790, 1525, 255}, true},
    {34, "F. Mars in M Sun-sign", {5820, 285, 1830, 255}, false},
    {35, "Lilith on Descendant", {5820, 525, 1830, 255}, false},
    {36, "Sun on Descendant", {5820, 765, 1830, 255}, false},
    {37, "Venus on Ascendant", {5820, 1005, 1830, 255}, false},
    {38, "Venus on Desc", {5820, 1245, 1830, 255}, false},
    {39, "Venus on MC", {5820, 1485, 1830, 255}, false},
    {40, "Jupiter-Uranus", {2020, 2925, 1525, 255}, false},
    {41, "Jupiter-Neptune", {3920, 2205, 1525, 255}, true},
    {42, "Jupiter-Pluto", {3920, 2445, 1525, 255}, true},
    {43, "Jupiter-Mercury", {3920, 1965, 1525, 255}, true},
    {44, "Sun-Mercury", {3920, 285, 1525, 255}, true},
    {45, "Neptune-Sun", {3920, 2925, 1525, 255}, true},
    {46, "Saturn-Jupiter", {2020, 4560, 1525, 255}, true},
    {47, "Saturn-Sun", {2020, 3840, 1525, 255}, true},
    {48, "Saturn-Mercury", {2020, 4080, 1525, 255}, true},
    {49, "Saturn-Venus", {2020, 4320, 1525, 255}, true},
    {50, "Saturn-Neptune", {2020, 5040, 1525, 255}, true},
    {51, "Saturn-Chiron", {2020, 5520, 1525, 255}, true},
    {52, "Pluto-Venus", {2020, 6030, 1525, 255}, true},
    {53, "Pluto-Sun", {3920, 5040, 1525, 255}, true},
    {54, "Pluto-Venus", {3920, 5280, 1525, 255}, true},
    {55, "Saturn-Jupiter", {3920, 4320, 1525, 255}, true},
    {56, "Saturn-Chiron", {3920, 4560, 1525, 255}, true},
    {57, "Saturn-Sun", {3920, 4800, 1525, 255}, true},
    {58, "Mercury-Mercury", {2020, 1725, 1525, 255}, false},
    {59, "Saturn-Uranus", {2020, 4800, 1525, 255}, true},
    {60, "Saturn-Pluto", {2020, 5280, 1525, 255}, true},
    {61, "Juno-Venus", {5820, 3165, 1830, 255}, false},
    {62, "Juno-Chiron", {5820, 3405, 1830, 255}, false},
    {63, "Saturn-Venus", {3920, 4080, 1525, 255}, true},
}};

namespace {

// The name is made from the number because captions repeat: "Sun-Moon" is the caption of both box
// 1 and box 9. Each box lives on the heap under its own pointer, so references to it stay good
// when the array of pointers is moved into the window.
std::unique_ptr<ui::CheckBox> MakeCheck(ui::Form& form, const ParamsCheckLayout& layout) {
  auto box = std::make_unique<ui::CheckBox>(form, "Check" + std::to_string(layout.number));
  box->SetCaption(layout.caption);
  box->SetGeometry(layout.geometry);
  box->SetValue(layout.ticked ? 1 : 0);
  return box;
}

}  // namespace

namespace {

// The high byte is blue in this order, so FF there with zero green and red gives pure blue; read
// as RRGGBB the same number would be red.
constexpr ui::Color kHeadingBlue = 0xFF0000;  // 0x00BBGGRR

void Heading(ui::Label& label, const char* caption, const ui::Rect& where, ui::Alignment alignment) {
  label.SetCaption(caption);
  label.SetGeometry(where);
  label.SetAlignment(alignment);
  label.SetForeColor(kHeadingBlue);
}

}  // namespace

// Initialisation follows the order of declaration in the class, and several members rely on it.
// The boxes must exist before Check21 and Check20, which are references fetched through Check(n),
// and the frame comes before the option buttons that take its address as their parent. The button
// handlers capture the window and read app_ when clicked, after construction is over.
ParamsWindow::ParamsWindow(App& app)
    : ui::Form(app.desktop, "Params"),
      checks_([this] {
        std::array<std::unique_ptr<ui::CheckBox>, kParamsCheckCount> boxes;
        // Position in the array comes from the row's place in the table, not from its number
        // field: row 20 has to be the one numbered 21 for Check(21) to find it.
        for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = MakeCheck(*this, kParamsCheckLayout[i]);
        return boxes;
      }()),
      Check21(Check(21)),
      Check20(Check(20)),
      lblComposite(*this, "lblComposite"),
      lblSynastry(*this, "lblSynastry"),
      lblMagi(*this, "lblMagi"),
      lblOther(*this, "lblOther"),
      lblMoreMagi(*this, "lblMoreMagi"),
      linSeparator(*this, "linSeparator"),
      lblExclusionsSynastry(*this, "lblExclusionsSynastry"),
      lblExclusionsNatal(*this, "lblExclusionsNatal"),
      txtHarmonyNeeded(*this, "txtHarmonyNeeded"),
      lblHarmonyNeeded(*this, "lblHarmonyNeeded"),
      Text1(*this, "Text1"),
      lblCriteriaNeeded(*this, "lblCriteriaNeeded"),
      Command1(*this, "Command1"),
      Command3(*this, "Command3"),
      Command2(*this, "Command2"),
      fraSexes(*this, "fraSexes"),
      optSame(*this, "optSame", &fraSexes),
      optOpposite(*this, "optOpposite", &fraSexes),
      optAll(*this, "optAll", &fraSexes),
      app_(app) {
  MakeFixedDialog();
  closeBoxHides = true;  // the ticks stay for as long as the window is loaded
  SetCaption("Parameters");
  // The outer size holds the client area and the window's thin frame and title bar.
  SetGeometry({3645, 345, kParamsClientWidth + 6 * ui::kTwipsPerPixelAt96Dpi,
               kParamsClientHeight + kFrameHeightTwips});

  // Column headings above the four columns of boxes.
  Heading(lblComposite, "Composite Astrology", {120, 30, 1575, 255}, ui::Alignment::Center);
  // Left edge and width repeat those of the boxes in the table's column, here 2020 and 1525, so
  // moving a column means changing both places.
  Heading(lblSynastry, "Synastry Astrology", {2020, 30, 1525, 255}, ui::Alignment::Center);
  Heading(lblMagi, "Magi Astrology", {3920, 30, 1525, 255}, ui::Alignment::Center);
  Heading(lblOther, "Other", {5820, 30, 1830, 255}, ui::Alignment::Center);
  // Seven steps of 240 below 285 gives 1965, one step above box 27 at 2205. The column's upper
  // group ends with box 39 at 1485, which leaves the step at 1725 empty as a gap.
  Heading(lblMoreMagi, "More Magi Astrology", {5820, 285 + 240 * 7, 1830, 255}, ui::Alignment::Center);

  // The lower part: exclusions, the print thresholds and the runs.
  linSeparator.SetEnds(0, 3735, kParamsClientWidth, 3735);
  linSeparator.SetBorderColor(ui::kWhite);
  // This heading stands to the left of its boxes, ending at 360 + 1620 = 1980 just short of the
  // column at 2020, so the first of them, box 47, shares its height of 3840. The natal heading
  // stands above its column instead, whose first box, 63, is at 4080.
  Heading(lblExclusionsSynastry, "Exclusions - synastry:", {360, 3840, 1620, 255}, ui::Alignment::Left);
  Heading(lblExclusionsNatal, "Exclusions - natal:", {3915, 3840, 1530, 255}, ui::Alignment::Center);

  txtHarmonyNeeded.SetText("10");
  // Limits the length, not the kind of characters: letters can still be typed, and the runs refuse
  // a threshold that holds no number before they start.
  txtHarmonyNeeded.SetMaxLength(3);
  txtHarmonyNeeded.SetAlignment(ui::Alignment::Center);
  txtHarmonyNeeded.SetGeometry({30, 4650, 495, 285});
  // "Above" means box 20, "Cosmodynes?", placed at 4200 over this threshold; the caption is true
  // only while that box stays there.
  lblHarmonyNeeded.SetCaption("Cosmodyne harmony needed to print day if above is checked");
  lblHarmonyNeeded.SetGeometry({570, 4500, 1410, 780});
  Text1.SetText("5");
  Text1.SetMaxLength(2);
  Text1.SetAlignment(ui::Alignment::Center);
  Text1.SetGeometry({30, 5940, 495, 285});
  lblCriteriaNeeded.SetCaption("# of criteria needed to print day");
  lblCriteriaNeeded.SetGeometry({570, 5850, 1410, 480});

  const ui::Font buttonFont{"MS Sans Serif", 8.25, true, false, false};
  Command1.SetCaption("Search");
  Command1.SetGeometry({3920, 5820, 1525, 450});
  Command3.SetCaption("One vs All");
  Command3.SetGeometry({6330, 3840, 1305, 295});
  Command2.SetCaption("All vs All");
  Command2.SetGeometry({6330, 4500, 1305, 295});
  for (ui::CommandButton* button : {&Command1, &Command3, &Command2}) button->SetFont(buttonFont);
  SetDefaultButton(&Command1);
  // Each handler calls its run with default options. The numbers don't follow the layout:
  // Command3, "One vs All", is placed above Command2, "All vs All".
  Command1.onClick = [this] { RunParamsSearch(app_); };
  Command2.onClick = [this] { RunParamsAllVsAll(app_); };
  Command3.onClick = [this] { RunParamsOneVsAll(app_); };

  fraSexes.SetCaption("Sexes");
  fraSexes.SetGeometry({6330, 5250, 1305, 1000});
  fraSexes.SetFont(buttonFont);
  optSame.SetCaption("Same");
  // Measured from the frame's corner, not the window's: the last button ends at 720 + 240 = 960,
  // inside the frame's height of 1000.
  optSame.SetGeometry({120, 240, 1065, 240});
  optOpposite.SetCaption("Opposite");
  optOpposite.SetGeometry({120, 480, 1065, 240});
  optAll.SetCaption("All");
  optAll.SetGeometry({120, 720, 1065, 240});
  // Gives the choice a definite starting state, so a batch run started without touching the frame
  // finds "All" selected.
  optAll.SetValue(true);

  // Typing into a threshold box replaces what it held.
  for (ui::TextBox* box : {&txtHarmonyNeeded, &Text1}) {
    // The pointer is captured by copy, since the loop variable is gone when focus arrives; the box
    // it points to is a member and lasts as long as the window.
    box->onGotFocus = [box] { box->SelectAll(); };
  }
  onLoad = [this] {
    // Centred on the screen.
    ui::ScreenMetrics screen = desktop().platform().Screen();
    ui::Rect own = Geometry();
    // Replaces the left position set in the constructor. A window 7890 twips wide on a screen of
    // 15360 gets (15360 - 7890) / 2 = 3735. On a screen narrower than the window the result would
    // be negative, and the floor of 0 keeps the left edge in view; the top is treated alike.
    SetLeft(std::max(0.0, (screen.widthTwips - own.width) / 2));
    SetTop(std::max(0.0, (screen.heightTwips - own.height) / 2));
  };
}

// Goes through the numbers 1 to 63, not array positions, so the set is numbered like the boxes.
// Only the value 1 counts as ticked. The result is a snapshot: later clicks don't change it.
CheckedBoxes ParamsWindow::TickedBoxes() const {
  CheckedBoxes boxes;
  for (int n = 1; n <= kParamsCheckCount; ++n) boxes.Set(n, Check(n).Value() == 1);
  return boxes;
}

// Borrows the const overload so that the range check exists once. The cast to const picks that
// overload; without it the call would come back here endlessly. Casting const away again is sound
// because this overload runs only on a window that is not const.
ui::CheckBox& ParamsWindow::Check(int n) {
  return const_cast<ui::CheckBox&>(static_cast<const ParamsWindow&>(*this).Check(n));
}

const ui::CheckBox& ParamsWindow::Check(int n) const {
  // Tested before the subtraction below: 0 would otherwise become -1 and then a huge unsigned
  // index. Box 63 maps to index 62, while 0 and 64 both throw.
  if (n < 1 || n > kParamsCheckCount) throw std::out_of_range("Params has no Check" + std::to_string(n));
  return *checks_[static_cast<std::size_t>(n - 1)];
}

}  // namespace search
