#pragma once
// OutputD1, the Data window: shows every report page as plain text in a
// monospaced font. Its commands (save, fonts, clear, print, help) hang off its menus.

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

  static constexpr const char* kFontMissingMessage =
      "You must have the COURIER NEW font installed in Windows. Please add this font through "
      "CONTROL PANEL - FONTS.";

 private:
  void Form_Load();
  void Form_Resize();
  void RichText1_KeyPress(int& keyAscii);
  void RichText1_MouseUp(ui::MouseButton button);

  App& app_;
};

}  // namespace shell
