#pragma once
// Graph1: the graph of a day list as a running total over a date axis, with a mouse
// read-out, a cross-hair while a button is held, and notes typed onto the picture.
// It reads the day list once when it loads and draws everything again at every
// resize.

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Line.h"
#include "ui/MenuItem.h"
#include "ui/Static.h"
#include "wheels/GraphData.h"

class App;

namespace wheels {

class GraphWindow : public ui::Form {
 public:
  explicit GraphWindow(App& app);

  ui::Label Label1;  // the left-button read-out
  ui::Label Label2;  // the right-button read-out
  ui::Label Label3;  // the difference of the two
  ui::Label Label4;  // the title
  ui::Label Label5;  // the date-axis caption
  ui::Line HLine1;
  ui::Line VLine1;
  // The File menu is kept hidden and does nothing.
  ui::MenuItem mnuFile;
  ui::MenuItem mnuFileLoad;
  ui::MenuItem mnuFileExit;

  // Shows the window and draws the graph at the size it is shown at (the window
  // draws only in Resize, which showing alone does not raise).
  void ShowGraph();

  // Whether the last drawing plotted a graph (a run of two days or more).
  bool HasGraph() const;
  const GraphData& Data() const { return data_; }
  const GraphAxis& Axis() const { return axis_; }

 private:
  void Form_Load();
  void Form_Resize();
  void DrawGraphAxes();
  void SetGraphCaption();
  void Form_MouseMove(const ui::MouseEvent& event);
  void Form_MouseUp();
  void Form_KeyPress(int keyAscii);
  void HideHairs();
  // User units of the graph's scale into twips of the client area.
  double TwipsX(double units) const;
  double TwipsY(double units) const;

  App& app_;
  GraphData data_;
  GraphAxis axis_;
  int lastX_ = 0;
  int lastY_ = 0;
  double firstClickHeight_ = 0;
  double secondClickHeight_ = 0;
};

}  // namespace wheels
