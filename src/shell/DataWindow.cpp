/*
 * Shows the report page in a text box and carries out the menu commands on it: saving, font
 * changes, clearing and printing. The constructor wires the menu items and events to methods, and
 * Form_Load then applies the stored geometry and font. The settings and the report buffer live in
 * app_.shell, so a change made here is written back there at once. Page commands work on PageLines
 * and data commands on DataLines, each guarded by its own line count. Saving goes through
 * WriteReportFile, and both print commands go through SendToPrintWindow.
 */
#include "shell/DataWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>

#include "app/App.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "shell/HelpPages.h"
#include "shell/LeftoverFiles.h"
#include "shell/MainWindow.h"
#include "shell/PrintWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportFile.h"
#include "shell/ReportOutput.h"

namespace shell {

namespace {

// A twips value as the 16-bit integer the settings keep, rounded.
std::int16_t ToTwips16(double value) {
  // With the default rounding mode halves go to the even neighbour, so 100.5 gives 100. The clamp
  // comes before the cast because converting a value outside the 16-bit range is undefined; 40000
  // is kept as 32767.
  double rounded = std::nearbyint(value);
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

}  // namespace

// Submenu items take the address of their parent menu, so each parent must be declared before its
// items in the class. The handlers capture this, so the window must stay at one address for as
// long as they can fire.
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
  mnuFileSave.onClick = [this] { Save(); };
  mnuFileSaveAs.onClick = [this] { SaveAs(); };
  mnuFontsIncrease.onClick = [this] { StepFontSize(true); };
  mnuFontsDecrease.onClick = [this] { StepFontSize(false); };
  mnuFontsBold.onClick = [this] { ToggleBold(); };
  mnuFontsItalic.onClick = [this] { ToggleItalic(); };
  mnuClearBuffer.onClick = [this] { ClearBuffer(); };
  mnuPrint.onClick = [this] { PrintPage(); };
  mnuPrintData.onClick = [this] { PrintData(); };
  mnuHelp.onClick = [this] { ShowHelpPage(app_, "\\OUTPUTD1.HLP"); };
}

void DataWindow::Form_Load() {
  State& s = app_.shell;
  // While this is 1, Form_Resize does not store the geometry. Otherwise a resize event raised by
  // SetHeight would write the window's old width, top and left over the settings that the next
  // three lines still have to read.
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
  // Done during loading too, so the text box fills the window even when the geometry is not being
  // stored.
  RichText1.SetGeometry({0, 0, ScaleWidth(), ScaleHeight()});
}

void DataWindow::RichText1_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyEscape) {
    app_.mainWindow.SetFocus();
    // The key is passed by reference; setting it to 0 marks it as used up, so the text box does
    // not act on Escape as well.
    keyAscii = 0;
  }
}

void DataWindow::RichText1_MouseUp(ui::MouseButton button) {
  if (button == ui::MouseButton::Right) app_.mainWindow.SetFocus();
}

// Builds the whole text first and then replaces the file in one step. There are three outcomes: a
// failed write is reported and the remembered path dropped, a write that could not be confirmed is
// reported but the path kept, and a plain success says nothing.
void DataWindow::WriteReportFile(const std::string& path) {
  const common::ReportBuffer& report = app_.shell.Report;
  std::string text =
      BuildReportFileText(report, ReportPagePeriod(app_.shell.OptionValues[Slot::SavedPageLines]));
  // Start-up clears only the program's own folders: what a save killed here earlier
  // left beside this file goes now.
  // A save into a link leaves them beside the file the link points to.
  RemoveLeftoversOf(common::SaveTarget(path), std::filesystem::file_time_type::clock::now());
  const common::SaveResult saved = common::WriteFileAtomically(path, text);
  if (!saved) {
    ui::ShowMessage(app_.platform, "The file " + path + " could not be saved.", ui::MsgIcon::Exclamation,
                    "Warning!");
    // A path that could not be written is not tried again: the next Save asks for a name.
    // (path may be that remembered path itself, so it is forgotten last.)
    app_.shell.LastSaveAsPath.clear();
  } else if (saved.NotConfirmed()) {
    ui::ShowMessage(app_.platform, common::NotConfirmedMessage(path), ui::MsgIcon::Exclamation, "Warning!");
  }
}

void DataWindow::Save() {
  State& s = app_.shell;
  // An empty buffer is refused before the remembered path is looked at, so an existing report file
  // is never overwritten with nothing.
  if (s.Report.DataLineCount == 0) {
    ui::ShowMessage(app_.platform, kNoDataToWriteMessage, ui::MsgIcon::Exclamation, "Information");
  } else if (!s.LastSaveAsPath.empty()) {
    WriteReportFile(s.LastSaveAsPath);
  } else {
    SaveAs();
  }
}

void DataWindow::SaveAs() {
  State& s = app_.shell;
  // Tested here as well because the menu calls this directly, without passing through Save.
  if (s.Report.DataLineCount == 0) {
    ui::ShowMessage(app_.platform, kNoDataToWriteMessage, ui::MsgIcon::Exclamation, "Information");
    return;
  }
  ui::SaveFileRequest request;
  request.title = "Save As";
  request.initialFolder = app_.ProgramFolder;
  request.fileName = ProposedReportFileName(app_.chart.NatalName);
  request.filter = "Data Files (*.DOC) | *.DOC";
  request.defaultExtension = "doc";
  request.askBeforeOverwrite = true;
  request.folderMustExist = true;
  std::optional<std::filesystem::path> chosen = app_.platform.SaveFileDialog(request);
  // Cancelling leaves the earlier remembered path in place, so the next Save still writes to it.
  if (!chosen) return;
  // Remembered before writing, because WriteReportFile clears it again if the write fails.
  s.LastSaveAsPath = chosen->string();
  WriteReportFile(s.LastSaveAsPath);
}

// Moves the size by half of DataFontStep, as long as it is below 12 when increasing or above 8
// when decreasing. With a step of 2, size 11 becomes 12, and a further increase changes nothing.
// The page is refreshed either way.
void DataWindow::StepFontSize(bool increase) {
  State& s = app_.shell;
  double half = s.WheelWindowLayout.DataFontStep / 2;
  bool room = increase ? s.DataFontSize < 12 : s.DataFontSize > 8;
  if (room) {
    ui::Font font = RichText1.GetFont();
    font.size = increase ? s.DataFontSize + half : s.DataFontSize - half;
    RichText1.SetFont(font);
    s.DataFontSize = font.size;
  }
  RefreshDataPage();
}

void DataWindow::ToggleBold() { ToggleFontStyle(&ui::Font::bold, app_.shell.DataFontBold, mnuFontsBold); }

void DataWindow::ToggleItalic() {
  ToggleFontStyle(&ui::Font::italic, app_.shell.DataFontItalic, mnuFontsItalic);
}

// The pointer to member lets bold and italic share one routine. The new state is the inverse of
// what the control's font has now, not of the stored setting, and both the setting and the check
// mark are then brought into line with it.
void DataWindow::ToggleFontStyle(bool ui::Font::*style, double& setting, ui::MenuItem& item) {
  ui::Font font = RichText1.GetFont();
  font.*style = !(font.*style);
  RichText1.SetFont(font);
  setting = font.*style ? -1 : 0;
  item.SetChecked(font.*style);
  RefreshDataPage();
}

void DataWindow::RefreshDataPage() {
  State& s = app_.shell;
  // With no page there is nothing to show again, and the two font items keep their enabled state.
  if (s.Report.PageLineCount == 0) return;
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  ShowOutputPage(app_);
  // At either end of the range the item that would go past it is greyed: at 12 Increase is off, at
  // 8 Decrease is off.
  mnuFontsDecrease.SetEnabled(s.DataFontSize > 8);
  mnuFontsIncrease.SetEnabled(s.DataFontSize < 12);
  app_.platform.SetPointer(ui::Pointer::Default);
}

// Works on the buffer; this method does not itself change the text shown in RichText1.
void DataWindow::ClearBuffer() {
  EmptyDataBuffer(app_.shell.Report);
  ui::ShowMessage(app_.platform, kClearedMessage, ui::MsgIcon::Exclamation, "Information!");
}

void DataWindow::SendToPrintWindow(const std::vector<std::string>& lines, int count) {
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  // The count refers to the last line's index, so one more element is taken to include index 0: a
  // count of 50 passes elements 0 to 50. The smaller of the two keeps the range inside a vector
  // that holds fewer elements.
  size_t end = std::min(lines.size(), static_cast<size_t>(count) + 1);
  // The print window reads its text from this file, which is replaced whole, as the
  // print window itself writes it, so that a kill leaves the old or the new text; the
  // program names it, so a link standing under its name is replaced, never written
  // through. When it cannot be written, whatever stands under its name is not this report: the
  // window then takes the report's lines from the buffer (its Print prints what the
  // window holds), and the user is told.
  const std::filesystem::path printFile = app_.ProgramFile("PRNTFILE.XXX");
  if (!common::WriteScratchFileAtomically(
          printFile, common::JoinCrLf(lines.begin(), lines.begin() + static_cast<long>(end)))) {
    // The span is a view of the report buffer and copies no lines.
    app_.printWindow.ShowLines(std::span<const std::string>(lines.data(), end));
    // The pointer goes back to normal before the message, so the user does not answer it under an
    // hourglass.
    app_.platform.SetPointer(ui::Pointer::Default);
    ui::ShowMessage(app_.platform,
                    "The file " + printFile.string() +
                        " could not be written. The report is shown in the Print window from memory.",
                    ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  app_.printWindow.ShowPrintFile();
  app_.platform.SetPointer(ui::Pointer::Default);
}

void DataWindow::PrintPage() {
  const common::ReportBuffer& report = app_.shell.Report;
  // An empty page is passed over silently, whereas PrintData tells the user.
  if (report.PageLineCount == 0) return;
  SendToPrintWindow(report.PageLines, report.PageLineCount);
}

void DataWindow::PrintData() {
  const common::ReportBuffer& report = app_.shell.Report;
  if (report.DataLineCount == 0) {
    ui::ShowMessage(app_.platform, kNoDataToPrintMessage, ui::MsgIcon::Exclamation, "Information");
    return;
  }
  SendToPrintWindow(report.DataLines, report.DataLineCount);
}

}  // namespace shell
