#pragma once
// OutputD1, the Data window: shows every report page as plain text in a
// monospaced font. Its commands (save, fonts, clear, print, help) hang off its menus.

#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/TextBox.h"

class App;

namespace shell {

class DataWindow : public ui::Form {
 public:
  explicit DataWindow(App& app);

  ui::TextBox RichText1;

  ui::MenuItem mnuFile;
  ui::MenuItem mnuFileSave;
  ui::MenuItem mnuFileSaveAs;
  ui::MenuItem mnuFonts;
  ui::MenuItem mnuFontsIncrease;
  ui::MenuItem mnuFontsDecrease;
  ui::MenuItem mnuFontsBold;
  ui::MenuItem mnuFontsItalic;
  ui::MenuItem mnuClearBuffer;
  ui::MenuItem mnuPrint;
  ui::MenuItem mnuPrintData;
  ui::MenuItem mnuHelp;
  ui::MenuItem mnuMore;
  ui::MenuItem mnuMoreForward;
  ui::MenuItem mnuMoreBackward;
  ui::MenuItem mnuMoreNewDate;

  // Save writes the remembered report file, or asks for one as Save As does.
  void Save();
  void SaveAs();
  // The font commands; each shows the page again in the new font.
  void StepFontSize(bool increase);
  void ToggleBold();
  void ToggleItalic();
  // Inverts bold or italic, stores it (-1 on, 0 off) and sets the item's check mark.
  void ToggleFontStyle(bool ui::Font::*style, double& setting, ui::MenuItem& item);
  void RefreshDataPage();
  void ClearBuffer();
  // Hands the page buffer (Print page) or the data buffer (Print data) to the
  // print window.
  void PrintPage();
  void PrintData();

  static constexpr const char* kNoDataToWriteMessage = "No data to write to file.";
  static constexpr const char* kNoDataToPrintMessage = "No data to print.";
  static constexpr const char* kClearedMessage = "All data cleared from buffer.";
  static constexpr const char* kFontMissingMessage =
      "You must have the COURIER NEW font installed in Windows. Please add this font through "
      "CONTROL PANEL - FONTS.";

 private:
  void Form_Load();
  void Form_Resize();
  void RichText1_KeyPress(int& keyAscii);
  void RichText1_MouseUp(ui::MouseButton button);
  // Writes the report file; a failure is reported naming the file, and the remembered
  // Save As path is forgotten.
  void WriteReportFile(const std::string& path);
  void SendToPrintWindow(const std::vector<std::string>& lines, int count);

  App& app_;
};

}  // namespace shell
