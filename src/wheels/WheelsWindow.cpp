#include "wheels/WheelsWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/App.h"
#include "common/OptionReads.h"
#include "common/TextFile.h"
#include "shell/FileChooser.h"
#include "shell/HelpPages.h"
#include "shell/MainWindow.h"
#include "shell/TextFileEditor.h"
#include "ui/CanvasReplay.h"
#include "ui/Print.h"
#include "wheels/AspectListWindow.h"
#include "wheels/Layout.h"
#include "wheels/Painter.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelStyle.h"

namespace wheels {

namespace {

constexpr const char* kNinetyDegreeWheel = "90 degree wheel";
constexpr const char* kPrintFailed = "The printout could not be finished.";

// A retained drawing of its own size, measured with the screen's metrics.
class OffscreenDrawing : public ui::RetainedCanvas {
 public:
  OffscreenDrawing(ui::Platform& platform, double widthTwips, double heightTwips) {
    Attach([] {}, [&platform](const ui::Font& font, const std::string& text) { return platform.MeasureText(font, text); });
    SetSurfaceSize(widthTwips, heightTwips);
  }
};

}  // namespace

WheelsWindow::WheelsWindow(App& app)
    : ui::Form(app.desktop, "Wheels"),
      mnuAspects(*this, "mnuAspects"),
      mnuOrbs(*this, "mnuOrbs"),
      mnuOrbsChange(*this, "mnuOrbsChange", &mnuOrbs),
      mnuOrbsEdit(*this, "mnuOrbsEdit", &mnuOrbs),
      mnuPrintChartwheel(*this, "mnuPrintChartwheel"),
      mnuSwitch(*this, "mnuSwitch"),
      mnuChartType(*this, "mnuChartType"),
      mnuCTAmerican(*this, "mnuCTAmerican", &mnuChartType),
      mnuCTEuropean(*this, "mnuCTEuropean", &mnuChartType),
      mnuHelp(*this, "mnuHelp"),
      app_(app) {
  SetCaption("Chartwheels");
  minButton = false;
  showInTaskbar = false;
  keepsClearOfMainMenu = false;  // its Load puts it beside the menu titles when the screen has room
  backColor = ui::kWhite;
  mnuAspects.SetCaption("&Aspects");
  mnuOrbs.SetCaption("&Orbs");
  mnuOrbsChange.SetCaption("&Select new orb file");
  mnuOrbsChange.SetShortcut("F11");
  mnuOrbsEdit.SetCaption("&Edit orb file");
  mnuOrbsEdit.SetShortcut("F12");
  mnuPrintChartwheel.SetCaption("&Print");
  mnuSwitch.SetCaption("S&witch");
  mnuChartType.SetCaption("&Type");
  mnuCTAmerican.SetCaption("&American");
  mnuCTAmerican.SetShortcut("F7");
  mnuCTAmerican.SetChecked(true);
  mnuCTEuropean.SetCaption("&European");
  mnuCTEuropean.SetShortcut("F8");
  mnuHelp.SetCaption("&Help");

  onLoad = [this] { Form_Load(); };
  // However the window goes (its close box, Alt+F4, the Input command), its aspect
  // list goes with it: an open list never describes a wheel that is gone.
  onUnload = [this](int&) { app_.aspectList.Unload(); };
  onResize = [this] { Form_Resize(); };
  onKeyPress = [this](int& key) {
    if (key != 27) return;
    key = 0;
    app_.mainWindow.SetFocus();
  };
  onMouseUp = [this](ui::MouseButton button) {
    if (button == ui::MouseButton::Right) app_.mainWindow.SetFocus();
  };
  mnuAspects.onClick = [this] { ReopenAspectList(app_); };
  mnuOrbsChange.onClick = [this] { mnuOrbsChange_Click(); };
  mnuOrbsEdit.onClick = [this] { app_.orbEditor.Show(); };
  mnuPrintChartwheel.onClick = [this] { mnuPrintChartwheel_Click(); };
  mnuSwitch.onClick = [this] { mnuSwitch_Click(); };
  mnuCTAmerican.onClick = [this] { SetChartType(0); };
  mnuCTEuropean.onClick = [this] {
    if (app_.wheels.WheelLegendLines[1].ends_with(kNinetyDegreeWheel)) return;
    SetChartType(1);
  };
  mnuHelp.onClick = [this] {
    app_.shell.HelpFileName = "\\WHEELS.HLP";
    shell::ShowHelpTextFile(app_);
  };
}

void WheelsWindow::Form_Load() {
  State& w = app_.wheels;
  const common::ChartSet& current = app_.chart.CurrentChart;
  for (size_t i = 1; i <= 15; ++i) w.WheelLongitudes[i] = current.Longitudes[i];
  for (size_t i = 1; i <= 12; ++i) w.WheelCusps[i] = current.Cusps[i];
  w.WheelRetrogradeFlags = current.RetrogradeFlags;
  w.DualChartsSwapped = 0;
  // The layout's size, or, on a screen too small for it, a window shrunk to the
  // available area and standing inside it, so that its title and menu bar can be
  // reached and the whole wheel is seen.
  const common::WheelWindowLayout& layout = app_.shell.WheelWindowLayout;
  const ui::Rect area = app_.platform.Screen().availableTwips;
  const WindowExtent own{layout.WheelWindowWidth, layout.WheelWindowHeight};
  const WindowExtent size = WheelWindowExtent(own, {area.width, area.height});
  const bool shrunk = size != own;
  SetTop(shrunk ? area.top : 0);
  w.WheelRedrawSuppressed = 1;
  SetWidth(size.width);
  SetHeight(size.height);
  w.WheelRedrawSuppressed = 0;
  double left = LeftClearOfMainMenu();
  if (shrunk) left = std::max(area.left, std::min(left, area.left + area.width - size.width));
  SetLeft(left);

  bool switchable = w.WheelCount == 2 && SecondPersonTicked(app_);
  if (!switchable) w.DualWheelSwitched = 0;
  mnuSwitch.SetVisible(switchable);
  if (w.WheelLegendLines[1].ends_with(kNinetyDegreeWheel)) {
    mnuSwitch.SetVisible(false);
    w.WheelChartType = 0;
  }
  mnuChartType.SetVisible(w.WheelCount == 1);
  mnuCTEuropean.SetChecked(w.WheelChartType != 0);
  mnuCTAmerican.SetChecked(w.WheelChartType == 0);
  // An open list would describe another wheel.
  app_.aspectList.Unload();
}

double WheelsWindow::LeftClearOfMainMenu() {
  ui::Form& main = app_.mainWindow;
  if (!main.IsShown()) return 0;
  double barLeft = main.Geometry().left;
  double barRight = barLeft + main.MenuBarWidth();
  double width = Geometry().width;
  if (width <= barLeft) return 0;
  if (barRight + width <= app_.platform.Screen().widthTwips) return barRight;
  return 0;
}

void WheelsWindow::Form_Resize() {
  State& w = app_.wheels;
  w.WheelHalfExtent = static_cast<std::int16_t>(WindowHalfExtent(ScaleWidth(), ScaleHeight()));
  if (w.WheelRedrawSuppressed != 1) Redraw();
}

void WheelsWindow::Redraw() {
  if (!IsLoaded()) return;
  State& w = app_.wheels;
  w.WheelHalfExtent = static_cast<std::int16_t>(WindowHalfExtent(ScaleWidth(), ScaleHeight()));
  canvas().Cls();
  DrawWindowWheel(canvas(), ReadWindowWheelStyle(app_.shell.OptionValues), ScaleWidth(), ScaleHeight(),
                  w.WheelHalfExtent);
  SetCaption(app_.shell.CaptionPrefix + "Chartwheels");
}

namespace {

// Puts the transits on the outer ring of a transits dual wheel when the options ask
// for them there: once a showing, before the first drawing. The cusps stay chart 1's.
void PutTransitsOutside(App& app) {
  State& w = app.wheels;
  if (!Slot::On(app.shell.OptionValues, Slot::Switch::TransitsOutside) || w.DualChartsSwapped != 0) return;
  if (w.WheelRingMode != 1 || SecondPersonTicked(app)) return;
  w.DualChartsSwapped = 1;
  for (size_t i = 1; i <= 15; ++i) std::swap(w.WheelLongitudes[i], w.DiurnalWheelLongitudes[i]);
  std::swap(w.WheelRetrogradeFlags, w.DiurnalWheelRetrogradeFlags);
}

}  // namespace

ScaleBox WheelsWindow::DrawWindowWheel(ui::Canvas& canvas, const WheelStyle& style, double width, double height,
                                       int halfExtent) {
  if (width > 0 && height > 0) PutTransitsOutside(app_);
  WheelPainter painter(canvas, WheelForm::Window, style, ReadWheelInput(app_, halfExtent));
  Keep(painter.Draw(width, height));
  return painter.Box();
}

void WheelsWindow::Keep(WheelDrawing drawing) {
  lastDrawing_ = std::move(drawing);
  app_.chart.CurrentChart = lastDrawing_.chart;
}

void WheelsWindow::mnuOrbsChange_Click() {
  // The orb chooser leaves the names and cities lists as they are.
  std::string chosen = shell::ChooseFile(app_, app_.shell.OrbFilePath, "*.ORB", shell::ChooserLists::Keep);
  if (chosen.empty()) return;
  app_.shell.OrbFilePath = chosen;
  ReopenAspectList(app_);
}

void WheelsWindow::mnuPrintChartwheel_Click() {
  ui::MsgAnswer answer = app_.platform.MessageBox(
      {"Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.",
       "Full page or half page chartwheel", ui::MsgButtons::YesNoCancel, ui::MsgIcon::Question,
       ui::MsgAnswer::Cancel});
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  if (answer == ui::MsgAnswer::Yes) {
    PrintFullPage();
  } else if (answer == ui::MsgAnswer::No) {
    PrintHalfPage();
  }
  Redraw();
  app_.platform.SetPointer(ui::Pointer::Default);
}

namespace {

// A print job with a page to draw on, in twips; nothing, after a "Warning!", when the
// printer cannot start one or its page has no size.
std::unique_ptr<ui::PrintJob> StartWheelPrint(App& app) {
  const ui::PrintRequest request{"Chartwheel", app.ProgramFile("REPORTS")};
  ui::PrintStart start = app.platform.StartPrintJob(request);
  if (!start.job) {
    ui::TellPrintNotStarted(app.platform, request, start);
    return nullptr;
  }
  ui::Canvas& page = start.job->Page();
  page.Scale(0, 0, 0, 0);
  if (page.ScaleWidth() > 0 && page.ScaleHeight() > 0) return std::move(start.job);
  ui::ShowMessage(app.platform, kPrintFailed, ui::MsgIcon::Exclamation, "Warning!");
  return nullptr;
}

// What the full page draws: the window's wheel and, when the style asks for them, the
// address block's lines (left out silently when the file cannot be read) and the orbs
// of the current orb file for the grid (without them the page gets no grid at all).
WheelInput PageInput(App& app, const WheelStyle& style) {
  const State& w = app.wheels;
  WheelInput input = ReadWheelInput(app, w.WheelHalfExtent);
  if (style.addressBlock) input.addressLines = common::ReadTextLines(app.ProgramFile("PERSONAL.NAM"));
  if (style.aspectGrid && (w.WheelCount == 1 || w.WheelCount == 2) &&
      ReadOrbFileOrWarn(app, "The aspect grid is not printed.")) {
    input.gridOrbs = app.shell.OrbValues;
  }
  return input;
}

}  // namespace

void WheelsWindow::PrintFullPage() {
  State& w = app_.wheels;
  std::unique_ptr<ui::PrintJob> job = StartWheelPrint(app_);
  if (!job) return;
  w.WheelHalfExtent = static_cast<std::int16_t>(PrinterHalfExtent(w.WheelChartType == 1 && w.WheelCount == 1));
  // The full page: the printer's form on the printer's page (WheelPrinterMode).
  const WheelStyle style = ReadPrinterWheelStyle(app_.shell.OptionValues);
  WheelPainter painter(job->Page(), WheelForm::Printer, style, PageInput(app_, style));
  Keep(painter.Draw());
  ui::TellPrintOutcome(app_.platform, job->EndDocument());
}

void WheelsWindow::PrintHalfPage() {
  // The window's image as it stands maximised: the screen less the frame, the title
  // bar and the menu bar, drawn with the white background.
  ui::ScreenMetrics screen = app_.platform.Screen();
  double width = screen.widthTwips - kFrameWidthTwips;
  double height = screen.heightTwips - kFrameHeightTwips - kMenuHeightTwips;
  if (width <= 0 || height <= 0) {
    ui::ShowMessage(app_.platform, kPrintFailed, ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  // The window's form in the half-page print's style (WheelHalfPagePrint), for the
  // picture and for the legends that are drawn on the page beside it.
  const WheelStyle style = ReadWindowWheelStyle(app_.shell.OptionValues, true);
  OffscreenDrawing image(app_.platform, width, height);
  const int halfExtent = WindowHalfExtent(width, height);
  const ScaleBox box = DrawWindowWheel(image, style, width, height, halfExtent);

  if (image.Commands().empty()) {
    ui::ShowMessage(app_.platform, kPrintFailed, ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  std::unique_ptr<ui::PrintJob> job = StartWheelPrint(app_);
  if (!job) return;
  ui::Canvas& page = job->Page();
  ui::ReplayAtTopOfPage(image.Commands(), width, page, kLegendFace);
  WheelPainter legends(page, WheelForm::Window, style, ReadWheelInput(app_, halfExtent));
  legends.DrawHalfPageLegends(box);
  ui::TellPrintOutcome(app_.platform, job->EndDocument());
}

void WheelsWindow::mnuSwitch_Click() {
  State& w = app_.wheels;
  w.DualWheelSwitched = w.DualWheelSwitched == 0 ? 1 : 0;
  ShowDualWheel(app_);
}

void WheelsWindow::SetChartType(int type) {
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  mnuCTAmerican.SetChecked(type == 0);
  mnuCTEuropean.SetChecked(type != 0);
  app_.wheels.WheelChartType = static_cast<std::int16_t>(type);
  Redraw();
  app_.platform.SetPointer(ui::Pointer::Default);
}

}  // namespace wheels
