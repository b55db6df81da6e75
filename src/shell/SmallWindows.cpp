/*
 * Builds the program's small windows and holds the logic behind them. Each constructor lays out
 * its controls and hooks up handlers; work that must start afresh sits in onLoad, so that it runs
 * at each load. The title window reports back through TitleAcknowledged in the shell state.
 * Progress takes the longest path: UpdateProgressBar hands the counts to ShowShare, which turns
 * them into a width, draws the bar and works out the next count worth drawing, so that calls in
 * between cost almost nothing.
 */
#include "shell/SmallWindows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/MainWindow.h"
#include "ui/TextBox.h"

namespace shell {

namespace {

ui::Font SansSerif(double size, bool bold = false, bool italic = false) {
  return {"MS Sans Serif", size, bold, italic, false};
}

void CentredLabel(ui::Label& label, const char* caption, const ui::Rect& where, const ui::Font& font,
                  ui::Color color = ui::kBlack) {
  label.SetCaption(caption);
  label.SetGeometry(where);
  label.SetFont(font);
  label.SetForeColor(color);
  label.SetAlignment(ui::Alignment::Center);
}

}  // namespace

TitleWindow::TitleWindow(App& app)
    : ui::Form(app.desktop, "TITLE"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label6(*this, "Label6"),
      lblNotice1(*this, "lblNotice1"),
      lblNotice2(*this, "lblNotice2"),
      lblNotice3(*this, "lblNotice3"),
      Image1(*this, "Image1"),
      cmdOK(*this, "cmdOK"),
      app_(app) {
  MakeFixedDialog();
  backColor = ui::kGray;
  SetCaption("KoupLera");
  SetGeometry({2400, 1800, 7200, 5400});
  CentredLabel(Label1, "KoupLera", {240, 240, 6480, 720}, SansSerif(24, true), ui::kRed);
  CentredLabel(Label2, "Version 1.55qe", {240, 960, 6480, 400}, SansSerif(12, true, true), ui::kBlue);
  CentredLabel(
      Label6,
      "For a listing of changes to the program, please see Revision History under HELP in the main "
      "KoupLera window.  Please review the many other categories under HELP, such as Hints, Shortcut "
      "Keys, and Upgrades.",
      {480, 1500, 6000, 900}, SansSerif(8.25));
  CentredLabel(lblNotice1, "This program is free software, without any warranty.",
               {240, 2520, 6480, 300}, SansSerif(8.25));
  CentredLabel(lblNotice2,
               "It is distributed under the GNU Affero General Public License version 3; see the License "
               "Agreement under HELP for the terms of use and copying.",
               {240, 2880, 6480, 500}, SansSerif(8.25));
  CentredLabel(lblNotice3, "The full text of the licence comes with the program's source code.",
               {240, 3420, 6480, 300}, SansSerif(8.25));
  Image1.SetGeometry({240, 240, 480, 480});
  Image1.SetBackColor(ui::kGray);
  cmdOK.SetCaption("OK");
  cmdOK.SetFont(SansSerif(12, true));
  cmdOK.SetGeometry({2880, 3960, 1200, 480});
  cmdOK.SetVisible(false);
  SetDefaultButton(&cmdOK);

  onLoad = [this] {
    // The program's picture: a small wheel.
    ui::Canvas& picture = Image1.canvas();
    picture.Circle(240, 240, 220, ui::kBlue);
    picture.Circle(240, 240, 120, ui::kRed);
    // The ends lie on the outer circle, 60 degrees apart: 350, 430 is 110 across and 190 down from
    // the centre, about 219.5 away against a radius of 220.
    for (int spoke = 0; spoke < 6; ++spoke) {
      static constexpr double kEnds[6][2] = {{460, 240}, {350, 430}, {130, 430},
                                             {20, 240},  {130, 50},  {350, 50}};
      picture.Line(240, 240, kEnds[spoke][0], kEnds[spoke][1], ui::kBlack);
    }
    Show();
    app_.platform.RepaintNow(*this);
  };
  cmdOK.onClick = [this] {
    Unload();
    app_.shell.TitleAcknowledged = 1;
  };
  // However the window goes (OK, its close box, the window system), start-up goes on.
  onUnload = [this](int&) { app_.shell.TitleAcknowledged = 1; };
}

AboutWindow::AboutWindow(App& app)
    : ui::Form(app.desktop, "About"),
      Label1(*this, "Label1"),
      lblNotice1(*this, "lblNotice1"),
      lblNotice2(*this, "lblNotice2"),
      app_(app) {
  MakeFixedDialog();
  maxButton = true;
  SetCaption("About");
  SetGeometry({3000, 2400, 6000, 3600});
  SetFont({"Courier New", 9, true, false, false});
  CentredLabel(Label1, "Version  1.55qe", {240, 1200, 5280, 300}, SansSerif(8.25, true, true), ui::kMagenta);
  CentredLabel(lblNotice1, "Free software under the GNU Affero General Public License version 3.",
               {240, 1680, 5280, 300}, SansSerif(8.25));
  CentredLabel(lblNotice2, "See the License Agreement under HELP.",
               {240, 2040, 5280, 300}, SansSerif(8.25));

  onLoad = [this] {
    // Centred on the main window.
    ui::Rect owner = app_.mainWindow.Geometry();
    ui::Rect own = Geometry();
    // Only the left edge follows the main window; the top stays as set. A main window at 0 and
    // 8550 wide puts this one, 6000 wide, at 1275.
    SetLeft(owner.left + (owner.width - own.width) / 2);
    Show();
    DrawTitle();
  };
  // A click anywhere on the window closes it, its text included, and so does Esc.
  onClick = [this] { Unload(); };
  for (ui::Label* label : {&Label1, &lblNotice1, &lblNotice2}) label->onClick = [this] { Unload(); };
  onKeyPress = [this](int& key) {
    if (key != ui::kKeyEscape) return;
    key = 0;
    Unload();
  };
}

void AboutWindow::DrawTitle() {
  // A black shadow of a hundred copies shifted one twip at a time, the yellow title on top.
  ui::Canvas& c = canvas();
  c.font = GetFont();
  double size = c.font.size;
  c.font.size = 24;
  c.foreColor = ui::kBlack;
  double x = 400;
  double y = 75;
  // The copies start at 400, 75 and end at 499, 174. The loop leaves x and y at 500, 175, which is
  // where the yellow title then goes, so changing the number of copies moves the title as well.
  for (int i = 0; i < 100; ++i) {
    c.currentX = x;
    c.currentY = y;
    c.Print("KOUPLERA");
    x += 1;
    y += 1;
  }
  c.foreColor = ui::kYellow;
  c.currentX = x;
  c.currentY = y;
  c.Print("KOUPLERA");
  c.font.size = size;
}

TipWindow::TipWindow(App& app)
    : ui::Form(app.desktop, "frmTip"),
      Picture1(*this, "Picture1"),
      Label1(*this, "Label1", &Picture1),
      lblTipText(*this, "lblTipText", &Picture1),
      cmdOK(*this, "cmdOK"),
      cmdNextTip(*this, "cmdNextTip"),
      Command1(*this, "Command1"),
      lblLabel2(*this, "lblLabel2"),
      app_(app) {
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  SetCaption("Tip of the Day");
  SetGeometry({2850, 2400, 6300, 3900});
  Picture1.SetGeometry({120, 120, 4560, 2640});
  Picture1.SetBackColor(ui::kWhite);
  Label1.SetCaption("Did you know...");
  Label1.SetGeometry({540, 180, 3840, 300});
  Label1.SetFont(SansSerif(9.75, true));
  lblTipText.SetGeometry({180, 600, 4200, 1920});
  cmdOK.SetCaption("OK");
  cmdOK.SetGeometry({4800, 120, 1215, 375});
  cmdNextTip.SetCaption("&Next Tip");
  cmdNextTip.SetGeometry({4800, 600, 1215, 375});
  Command1.SetCaption("Go &Back");
  Command1.SetGeometry({4800, 1080, 1215, 375});
  CentredLabel(lblLabel2, "Change option #40 to remove Tips at startup", {120, 2880, 4560, 300},
               SansSerif(8.25, true));
  SetDefaultButton(&cmdOK);
  // OK is the cancel button too, so Esc closes the tips just as Enter does.
  SetCancelButton(&cmdOK);

  // Loading reads the tips but does not show the window; that is left to the caller. The position
  // goes back to 0 so that the first step forward lands on tip 1.
  onLoad = [this] {
    tipTexts_.clear();
    currentTip_ = 0;
    if (!LoadTips(app_.ProgramFile("TIPOFDAY.TXT").string())) {
      lblTipText.SetCaption(std::string("that the ") + "TIPOFDAY.TXT" + " file was not found?");
    }
  };
  cmdOK.onClick = [this] { Unload(); };
  cmdNextTip.onClick = [this] { ShowNextTip(); };
  Command1.onClick = [this] { GoBackTip(); };
}

// False means that the file could not be read. A file without lines still counts as loaded, and
// the label then keeps the caption it had.
bool TipWindow::LoadTips(const std::string& fileName) {
  if (fileName.empty()) return false;
  auto lines = common::ReadTextLines(fileName);
  if (!lines) return false;
  tipTexts_ = std::move(*lines);
  ShowNextTip();
  return true;
}

// Tips are numbered from 1, and 0 means none shown yet. After the last of 3 tips the number
// becomes 4 and wraps to 1.
void TipWindow::ShowNextTip() {
  currentTip_ += 1;
  if (currentTip_ > static_cast<long>(tipTexts_.size())) currentTip_ = 1;
  DisplayCurrentTip();
}

// Going back from tip 1 gives 0, which wraps to the last tip. With no tips the number stays 0, and
// DisplayCurrentTip returns before using it as an index.
void TipWindow::GoBackTip() {
  currentTip_ -= 1;
  if (currentTip_ <= 0) currentTip_ = static_cast<long>(tipTexts_.size());
  DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip() {
  if (tipTexts_.empty()) return;
  lblTipText.SetCaption(tipTexts_[static_cast<size_t>(currentTip_ - 1)]);
}

ProgressWindow::ProgressWindow(App& app) : ui::Form(app.desktop, "StatusDlg"), Picture2(*this, "Picture2") {
  MakeFixedDialog();
  controlBox = false;
  activatesOnShow = false;  // the keys stay where they were while a run reports
  SetCaption("% Completed");
  SetGeometry({3500, 4000, 4935, 840});
  Picture2.SetGeometry({60, 60, 4575, 255});
  Picture2.SetAutoRedraw(true);
  onLoad = [this] {
    // Without this, a new run's bar would stay undrawn until it outgrew the one left by the last
    // run.
    drawnWidth_ = 0;
    Show();
  };
}

void ProgressWindow::DrawBar(double width, const ui::Rect& box) {
  ui::RetainedCanvas& bar = Picture2.canvas();
  // The canvas's command list tells whether the bar is still there. Once it has been emptied, the
  // remembered width describes nothing on the screen and would hold back the first narrow bars of
  // the next run.
  if (bar.Commands().empty()) drawnWidth_ = 0;  // the run cleared the box
  if (!Grows(width, box)) return;
  // Only the widest bar is ever visible, so it replaces the narrower ones.
  bar.Cls();
  bar.Box(0, 0, width, box.height, ui::kRed, true);
  drawnWidth_ = width;
}

// No handler here unloads the window, so whoever loads it also has to end it.
WaitWindow::WaitWindow(App& app) : ui::Form(app.desktop, "WAIT"), Label1(*this, "Label1") {
  controlBox = false;
  SetCaption("Wait for program to sort data");
  SetGeometry({3000, 3000, 4800, 1200});
  CentredLabel(Label1, "Wait for program to sort data files", {120, 240, 4440, 400}, SansSerif(12, true),
               ui::kRed);
  onLoad = [this] { Show(); };
}

// The first test keeps the bar from shrinking and from being redrawn once it is full. From a width
// of 100, 100.5 is not drawn but 101 is.
bool ProgressWindow::Grows(double width, const ui::Rect& box) const {
  // A bar that grows by less than a twip (a fifteenth of a pixel) looks the same: it
  // is drawn again once it grows by a twip or fills the box.
  return width > drawnWidth_ && (width >= drawnWidth_ + 1 || width >= box.width);
}

// Done 50 of 200 is 25 percent, so a box 4575 wide gets a bar of 1143.75. With no total the bar is
// empty at 0 and full from the first step on; a done beyond the total counts as 100 percent.
double ProgressWindow::ShareWidth(long done, long total, const ui::Rect& box) {
  float percent =
      total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100.0f : (done > 0 ? 100.0f : 0.0f);
  percent = std::clamp(percent, 0.0f, 100.0f);
  return box.width / 100.0 * percent;
}

// Gives the smallest later done at which DrawBar would draw again, or kNever. It measures from
// drawnWidth_, so the bar for this done must have been drawn first.
long ProgressWindow::FirstGrowth(long done, long total, const ui::Rect& box) const {
  constexpr long kNever = std::numeric_limits<long>::max();
  // Keeps done + 1 below kNever, so that it neither overflows nor passes for the marker.
  if (done >= kNever - 1) return kNever;
  // From the share's end on the width no longer changes.
  const long last = std::max(total, done + 1);
  auto grows = [&](long d) { return Grows(ShareWidth(d, total, box), box); };
  // If even the widest bar still to come would not be drawn, no later call needs to draw. This
  // also catches a box without width, so the division by box.width below is sound.
  if (!grows(last)) return kNever;
  // Without a total, last can only have passed the test above as done + 1, so that is the answer.
  if (total <= 0) return done + 1;
  // Near where the next twip (or the full box) falls: a done at which the bar does
  // not grow (this one: the bar stands as drawn for it) and one at which it does,
  // found in steps that double away from the estimate, then the first between them.
  const double target = std::min(drawnWidth_ + 1, box.width);
  // With 200 of 10000 drawn at 91.5 in a box of 4575, the target is 92.5 and the estimate 202.2,
  // rounded up to 203. ShareWidth rounds through float, so the estimate may be slightly off and is
  // checked below.
  const double estimate = std::ceil(target / box.width * static_cast<double>(total));
  long hi = static_cast<long>(std::clamp(estimate, static_cast<double>(done + 1), static_cast<double>(last)));
  long lo = done;
  if (grows(hi)) {
    // Here hi always grows the bar. If the steps reach done without finding a count that does not,
    // lo stays at done, which is known not to grow it.
    for (long step = 1; hi - step > done; step *= 2) {
      if (!grows(hi - step)) {
        lo = hi - step;
        break;
      }
      hi -= step;
    }
  } else {
    lo = hi;
    // This ends at last at the latest, since last was found to grow the bar.
    for (long step = 1;; step *= 2) {
      hi = std::min(last, lo + step);
      if (grows(hi)) break;
      lo = hi;
    }
  }
  // The width never falls as done rises, so halving is valid: lo never grows the bar, hi always
  // does, and when they are neighbours hi is the first that does. In the example 202 gives 92.4
  // and 203 gives 92.9, so 203 is returned.
  while (hi - lo > 1) {
    const long mid = lo + (hi - lo) / 2;
    (grows(mid) ? hi : lo) = mid;
  }
  return hi;
}

void ProgressWindow::ShowShare(long done, long total) {
  // Skips the work while the same total is running, the next growth is not reached and the bar is
  // still on the canvas. A changed total makes growsAt_ meaningless, and a cleared canvas needs
  // its bar again.
  if (total == shareTotal_ && done < growsAt_ && !Picture2.canvas().Commands().empty()) return;
  const ui::Rect box = Picture2.Geometry();
  // Drawing comes first because FirstGrowth reads the width that DrawBar has just stored.
  DrawBar(ShareWidth(done, total, box), box);
  shareTotal_ = total;
  growsAt_ = FirstGrowth(done, total, box);
}

// The window is repainted at every call, even when ShowShare had nothing to draw.
void UpdateProgressBar(App& app, long done, long total) {
  ProgressWindow& window = app.progressWindow;
  if (!window.IsShown()) window.Show();
  window.ShowShare(done, total);
  app.platform.RepaintNow(window);
}

}  // namespace shell
