#pragma once
// The shell's small windows: the title window start-up waits on, the about
// window, the tip of the day, the progress window of long runs and the sort wait.

#include <string>
#include <vector>

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Picture.h"
#include "ui/Static.h"

class App;

namespace shell {

// TITLE: shown during start-up; its OK ends the start-up wait.
class TitleWindow : public ui::Form {
 public:
  explicit TitleWindow(App& app);

  ui::Label Label1;
  ui::Label Label2;
  ui::Label Label6;
  ui::Label lblNotice1;
  ui::Label lblNotice2;
  ui::Label lblNotice3;
  ui::Picture Image1;
  ui::CommandButton cmdOK;

 private:
  App& app_;
};

// About: the drawn title over the version and notice labels; a click anywhere on it
// or Esc closes it.
class AboutWindow : public ui::Form {
 public:
  explicit AboutWindow(App& app);

  ui::Label Label1;
  ui::Label lblNotice1;
  ui::Label lblNotice2;

 private:
  void DrawTitle();
  App& app_;
};

// frmTip: one tip of "TIPOFDAY.TXT" at a time.
class TipWindow : public ui::Form {
 public:
  explicit TipWindow(App& app);

  ui::Picture Picture1;
  ui::Label Label1;
  ui::Label lblTipText;
  ui::CommandButton cmdOK;
  ui::CommandButton cmdNextTip;
  ui::CommandButton Command1;
  ui::Label lblLabel2;

  // Reads the tips file and shows the first tip; false when there is no such file.
  bool LoadTips(const std::string& fileName);
  void ShowNextTip();
  void GoBackTip();
  void DisplayCurrentTip();

  const std::vector<std::string>& TipTexts() const { return tipTexts_; }
  long CurrentTip() const { return currentTip_; }

 private:
  App& app_;
  std::vector<std::string> tipTexts_;
  long currentTip_ = 0;
};

// StatusDlg: the progress bar of a long run; the user cannot close it.
class ProgressWindow : public ui::Form {
 public:
  explicit ProgressWindow(App& app);

  ui::Picture Picture2;

  // Widens the red bar to this many twips in the bar's box (Picture2's geometry, as
  // read already); a narrower bar leaves the wider one standing.
  void DrawBar(double width, const ui::Rect& box);
  // The bar for the share done / total of its box, drawn by DrawBar. A long run reports
  // every item, and the bar grows by a twip only every so many items: a report before
  // the first done at which the bar can grow again returns at once.
  void ShowShare(long done, long total);

 private:
  // The bar's width for done of total in the box.
  static double ShareWidth(long done, long total, const ui::Rect& box);
  // Whether DrawBar would draw a bar this wide.
  bool Grows(double width, const ui::Rect& box) const;
  // The first done past this one at which the bar would grow (the width only grows
  // with done); none past the share's end, where the width stays as it is.
  long FirstGrowth(long done, long total, const ui::Rect& box) const;

  double drawnWidth_ = 0;
  long shareTotal_ = 0;
  long growsAt_ = 0;  // for shareTotal_: below it the bar stays as drawn
};

// WAIT: a note that shows itself when loaded.
class WaitWindow : public ui::Form {
 public:
  explicit WaitWindow(App& app);

  ui::Label Label1;
};

// Fills the share done / total of the progress window's bar from the left (at most
// all of it), showing the window when it is not open.
void UpdateProgressBar(App& app, long done, long total);

}  // namespace shell
