#include "shell/DataWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/App.h"

namespace shell {

namespace {

// A twips value as the 16-bit integer the settings keep, rounded.
std::int16_t ToTwips16(double value) {
  double rounded = std::nearbyint(value);
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

}  // namespace

DataWindow::DataWindow(App& app)
    : ui::Form(app.desktop, "OutputD1"),
      RichText1(*this, "RichText1"),
      mnuFile(*this, "mnuFile"),
      mnuFileSave(*this, "mnuFileSave", &mnuFile),
      mnuFileSaveAs(*this, "mnuFileSaveAs", &mnuFile),
      mnuFonts(*this, "mnuFonts"),
      mnuFontsIncrease(*this, "mnuFontsIncrease", &mnuFonts),
      mnuFontsDecrease(*this, "mnuFontsDecrease", &mnuFonts),
      mnuFontsBold(*this, "mnuFontsBold", &mnuFonts),
      mnuFontsItalic(*this, "mnuFontsItalic", &mnuFonts),
      mnuClearBuffer(*this, "mnuClearBuffer"),
      mnuPrint(*this, "mnuPrint"),
      mnuPrintData(*this, "mnuPrintData"),
      mnuHelp(*this, "mnuHelp"),
      mnuMore(*this, "mnuMore"),
      mnuMoreForward(*this, "mnuMoreForward", &mnuMore),
      mnuMoreBackward(*this, "mnuMoreBackward", &mnuMore),
      mnuMoreNewDate(*this, "mnuMoreNewDate", &mnuMore),
      app_(app) {
  showInTaskbar = false;
  minButton = false;
  SetCaption("Data");

  RichText1.SetMultiLine(true);

  mnuFile.SetCaption("&File");
  mnuFileSave.SetCaption("&Save");
  mnuFileSave.SetShortcut("F5");
  mnuFileSaveAs.SetCaption("Save &As");
  mnuFileSaveAs.SetShortcut("F6");
  mnuFonts.SetCaption("F&ont");
  mnuFontsIncrease.SetCaption("&Increase");
  mnuFontsIncrease.SetShortcut("F7");
  mnuFontsDecrease.SetCaption("&Decrease");
  mnuFontsDecrease.SetShortcut("F8");
  mnuFontsBold.SetCaption("&Bold");
  mnuFontsBold.SetShortcut("F11");
  mnuFontsItalic.SetCaption("I&talic");
  mnuFontsItalic.SetShortcut("F12");
  mnuClearBuffer.SetCaption("&Clear all data");
  mnuPrint.SetCaption("&Print page");
  mnuPrintData.SetCaption("Print &data");
  mnuHelp.SetCaption("&Help");
  mnuMore.SetCaption("&More");
  mnuMoreForward.SetCaption("&Forward");
  mnuMoreForward.SetShortcut("F2");
  mnuMoreBackward.SetCaption("&Backward");
  mnuMoreBackward.SetShortcut("F3");
  mnuMoreNewDate.SetCaption("&New Date");
  mnuMoreNewDate.SetShortcut("F4");

  onLoad = [this] { Form_Load(); };
  onResize = [this] { Form_Resize(); };
  RichText1.onKeyPress = [this](int& keyAscii) { RichText1_KeyPress(keyAscii); };
  RichText1.onMouseUp = [this](ui::MouseButton button) { RichText1_MouseUp(button); };
}

void DataWindow::Form_Load() {
  State& s = app_.shell;
  s.RestoringWindowGeometry = 1;
  SetHeight(s.DataWindowHeight);
  SetWidth(s.DataWindowWidth);
  SetTop(s.DataWindowTop);
  SetLeft(s.DataWindowLeft);
  s.RestoringWindowGeometry = 0;

  mnuMore.SetVisible(false);

  // Each font step that fails says so and loading goes on with the next.
  ui::Font font = RichText1.GetFont();
  if (app_.platform.FontAvailable(s.DataWindowFontName)) {
    font.name = s.DataWindowFontName;
  } else {
    ui::ShowMessage(app_.platform, kFontMissingMessage, ui::MsgIcon::Exclamation, "Information!");
  }
  font.size = s.DataFontSize;
  font.bold = s.DataFontBold != 0;
  font.italic = s.DataFontItalic != 0;
  RichText1.SetFont(font);
  mnuFontsBold.SetChecked(s.DataFontBold != 0);
  mnuFontsItalic.SetChecked(s.DataFontItalic != 0);
  RichText1.SetText("");
}

void DataWindow::Form_Resize() {
  State& s = app_.shell;
  if (s.RestoringWindowGeometry != 1) {
    ui::Rect outer = Geometry();
    s.DataWindowWidth = ToTwips16(outer.width);
    s.DataWindowHeight = ToTwips16(outer.height);
    s.DataWindowTop = ToTwips16(outer.top);
    s.DataWindowLeft = ToTwips16(outer.left);
  }
  RichText1.SetGeometry({0, 0, ScaleWidth(), ScaleHeight()});
}

void DataWindow::RichText1_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyEscape) {
    app_.mainWindow.SetFocus();
    keyAscii = 0;
  }
}

void DataWindow::RichText1_MouseUp(ui::MouseButton button) {
  if (button == ui::MouseButton::Right) app_.mainWindow.SetFocus();
}

}  // namespace shell
