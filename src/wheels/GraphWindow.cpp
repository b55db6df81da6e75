/*
 * Plots a run's day list on a canvas and answers the mouse and typed notes over it. Form_Load
 * parses the day lines into data_ and axis_; Form_Resize then sets the canvas scale, places the
 * labels and redraws everything from those two. The mouse handlers turn pointer positions into
 * read-outs and hairs, and leave the last position for Form_KeyPress. Labels and hairs are placed
 * in twips while the graph uses canvas units, so TwipsX and TwipsY convert between the two.
 */
#include "wheels/GraphWindow.h"

#include <cmath>

#include "app/App.h"
#include "common/NumberText.h"

namespace wheels {

namespace {

constexpr double kLabelHeightTwips = 255;
// Where the design puts the horizontal hair's left end: 960 twips into the client.
constexpr double kHairLeftTwips = 960;

}  // namespace

GraphWindow::GraphWindow(App& app)
    : ui::Form(app.desktop, "Graph1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      HLine1(*this, "HLine1"),
      VLine1(*this, "VLine1"),
      mnuFile(*this, "mnuFile"),
      mnuFileLoad(*this, "mnuFileLoad", &mnuFile),
      mnuFileExit(*this, "mnuFileExit", &mnuFile),
      app_(app) {
  SetCaption("KoupLera: Y_AxisTitle - Daily");
  backColor = ui::kWhite;
  mnuFile.SetCaption("&File");
  mnuFileLoad.SetCaption("&Load data");
  mnuFileLoad.SetShortcut("F2");
  mnuFileExit.SetCaption("E&xit");
  mnuFileExit.SetShortcut("F12");
  mnuFile.SetVisible(false);
  mnuFile.SetEnabled(false);
  Label3.SetAlignment(ui::Alignment::Right);
  for (ui::Line* hair : {&HLine1, &VLine1}) {
    hair->SetVisible(false);
    hair->SetBorderColor(ui::kBlack);
  }
  onLoad = [this] { Form_Load(); };
  onResize = [this] { Form_Resize(); };
  onMouseDown = [this](const ui::MouseEvent& e) { Form_MouseMove(e); };
  onMouseMove = [this](const ui::MouseEvent& e) { Form_MouseMove(e); };
  onMouseUp = [this](ui::MouseButton) { Form_MouseUp(); };
  onKeyPress = [this](int& key) { Form_KeyPress(key); };
}

// Takes the share of the canvas scale that lies left of the point and applies it to the client
// width. With a left edge of -20 and a width of 680, x = 320 gives 340 / 680, the middle of the
// client. A scale of no width returns the value unconverted instead of dividing by zero.
double GraphWindow::TwipsX(double units) const {
  const ui::RetainedCanvas& c = const_cast<GraphWindow*>(this)->canvas();
  return c.ScaleWidth() == 0 ? units : (units - c.ScaleLeft()) * ScaleWidth() / c.ScaleWidth();
}

double GraphWindow::TwipsY(double units) const {
  const ui::RetainedCanvas& c = const_cast<GraphWindow*>(this)->canvas();
  return c.ScaleHeight() == 0 ? units : (units - c.ScaleTop()) * ScaleHeight() / c.ScaleHeight();
}

void GraphWindow::Form_Load() {
  shell::State& shell = app_.shell;
  // Form_Resize returns at once while this is 1, so a resize raised by SetGeometry cannot draw
  // before data_ and axis_ are filled.
  shell.RestoringWindowGeometry = 1;
  SetGeometry({0, 500, 11963.75, 8975});
  const double bottom = ScaleHeight() - kLabelHeightTwips;
  const double third = ScaleWidth() / 3;
  Label1.SetGeometry({0, bottom, third, kLabelHeightTwips});
  Label2.SetGeometry({third, bottom, third, kLabelHeightTwips});
  Label3.SetGeometry({2 * third, bottom, third, kLabelHeightTwips});
  canvas().Scale(0, 0, 640, 480);
  shell.RestoringWindowGeometry = 0;

  const State::GraphRunSettings& run = app_.wheels.GraphRun;
  const comparison::ResultList& list = app_.comparison.Results;
  // The day lines the run counted itself: the sorted list lowers ResultLineCount.
  std::vector<std::string> lines(list.ResultLines.begin(),
                                 list.ResultLines.begin() + std::min<std::ptrdiff_t>(
                                                                static_cast<std::ptrdiff_t>(list.ResultLines.size()),
                                                                std::max<int>(run.DayLineCount, 0)));
  // A negative DayLineCount passes no lines, and one larger than the list stops at the list's end.
  data_ = ParseGraphDataLines(lines, run.ScanDayCount);
  axis_ = ScaleGraphData(data_);
}

bool GraphWindow::HasGraph() const { return app_.wheels.GraphRun.DayLineCount >= 2; }

void GraphWindow::ShowGraph() {
  Show();
  Form_Resize();
}

void GraphWindow::Form_Resize() {
  if (app_.shell.RestoringWindowGeometry == 1) return;
  if (ScaleWidth() <= 0 || ScaleHeight() <= 0) return;
  const State::GraphRunSettings& run = app_.wheels.GraphRun;
  ui::RetainedCanvas& c = canvas();
  c.Scale(-20, -30, 639, 479);
  c.SetScaleSize(run.WideGraphScale != 0 ? 700 : 680, 510);

  // The label height in canvas units. A client 8670 twips high gives 255 * 510 / 8670 = 15, so
  // labelTop is 510 - 15 - 30 = 465, one label above the bottom edge at 480.
  const double labelUnits = kLabelHeightTwips * c.ScaleHeight() / ScaleHeight();
  const double labelTop = c.ScaleHeight() - labelUnits - 30;
  for (ui::Label* label : {&Label1, &Label2, &Label3}) {
    // Only the top follows the window; left and width stay the thirds set in Form_Load.
    ui::Rect g = label->Geometry();
    g.top = TwipsY(labelTop);
    label->SetGeometry(g);
  }
  auto centre = [&](ui::Label& label, const std::string& caption, double top) {
    label.SetCaption(caption);
    double width = c.TextWidth(caption);
    double left = (640 - 10 - width) / 2;
    // The width is a length, so it is scaled without the origin offset that TwipsX takes off a
    // position. A caption 130 units wide starts at (630 - 130) / 2 = 250.
    label.SetGeometry({TwipsX(left), TwipsY(top), width * ScaleWidth() / c.ScaleWidth() + 30, kLabelHeightTwips});
  };
  // A run of fewer than two days has nothing to join into a line.
  const bool nothing = run.DayLineCount < 2;
  centre(Label4, nothing ? "Nothing to plot" : "Rhythmaura Chart for " + app_.chart.NatalName, -23);
  centre(Label5, "D A T E", c.ScaleHeight() - 2 * labelUnits - 30);

  c.Cls();
  c.backColor = ui::kWhite;
  c.foreColor = ui::kBlack;
  for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5}) {
    label->SetBackColor(ui::kWhite);
    label->SetForeColor(ui::kBlack);
  }
  if (!nothing) DrawGraphAxes();
}

void GraphWindow::DrawGraphAxes() {
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  SetGraphCaption();
  DrawGraph(canvas(), data_, axis_, app_.wheels.GraphRun.GraphXShift);
  app_.platform.SetPointer(ui::Pointer::Default);
}

void GraphWindow::SetGraphCaption() { SetCaption("KoupLera: " + data_.Title + " - Daily"); }

// Also handles the press, so a click without movement fills a read-out. With no button held it
// only records the position and refreshes Label3.
void GraphWindow::Form_MouseMove(const ui::MouseEvent& event) {
  const int s = app_.wheels.GraphRun.GraphXShift;
  lastX_ = static_cast<int>(std::nearbyint(event.x));
  lastY_ = static_cast<int>(std::nearbyint(event.y));
  std::string readout = GraphReadout(data_, axis_, lastX_, lastY_, s);
  if (event.button == ui::MouseButton::Left) {
    Label1.SetCaption(readout);
    firstClickHeight_ = event.y;
  } else if (event.button == ui::MouseButton::Right) {
    Label2.SetCaption(readout);
    secondClickHeight_ = event.y;
  }
  if (!Label1.Caption().empty() && !Label2.Caption().empty())
    Label3.SetCaption(GraphDifference(axis_, firstClickHeight_, secondClickHeight_));
  if (event.button == ui::MouseButton::None) return;

  // The plot's limits move left with the shift: x runs from 59 to 639 for s = 0 and from 39 to 619
  // for s = 20. A drag beyond them drops the hairs and the dated caption.
  if (event.x < 59 - s || event.x > 639 - s || event.y < 3 || event.y > 403) {
    HideHairs();
    SetGraphCaption();
    return;
  }
  HLine1.SetEnds(kHairLeftTwips, TwipsY(event.y), TwipsX(639 - s), TwipsY(event.y));
  VLine1.SetEnds(TwipsX(event.x), 0, TwipsX(event.x), TwipsY(403));
  HLine1.SetVisible(true);
  VLine1.SetVisible(true);
  int n = GraphPointAt(data_, axis_, lastX_, s);
  // The arrays are indexed only for points 1 to kGraphMaxPoints; elsewhere the caption shows no
  // date and the value 0.
  bool inside = n >= 1 && n <= kGraphMaxPoints;
  SetCaption("KoupLera: " + data_.Title + " on " + (inside ? data_.DateLabels[static_cast<std::size_t>(n)] : "") +
             ", C - " + common::PlainNumberText(inside ? data_.Series[static_cast<std::size_t>(n)] : 0.0));
}

void GraphWindow::HideHairs() {
  HLine1.SetVisible(false);
  VLine1.SetVisible(false);
}

void GraphWindow::Form_MouseUp() {
  HideHairs();
  SetGraphCaption();
}

// Prints at the last pointer position and moves lastX_ on by the character's width, so typing runs
// along a line until the mouse moves. The text is not kept in a member, so the Cls in Form_Resize
// removes it. Control codes such as Enter (13) are ignored.
void GraphWindow::Form_KeyPress(int keyAscii) {
  if (keyAscii < 32 || keyAscii > 255) return;
  ui::RetainedCanvas& c = canvas();
  std::string character(1, static_cast<char>(keyAscii));
  c.currentX = lastX_;
  c.currentY = lastY_ - 8;
  double width = c.TextWidth(character);
  c.Print(character);
  lastX_ = static_cast<int>(std::nearbyint(lastX_ + width));
}

}  // namespace wheels
