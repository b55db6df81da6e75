#pragma once
// PrntFile, "Data To Be Printed": shows the print file in an editable box and
// prints the box's text, line by line, in Courier New.

#include <cstddef>
#include <string>

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

class App;

namespace shell {

class PrintWindow : public ui::Form {
 public:
  explicit PrintWindow(App& app);

  ui::TextBox RichtxtContent;
  ui::CommandButton btnPrint;
  ui::CommandButton btnCancel;
  ui::Label Label1;

  static constexpr const char* kOutOfMemoryMessage =
      "Out of memory. I will print what I can. The remainder will be lost.";

  // Brings the window forward showing the print file as it is now: a window
  // already open reads the file again, so a new print never shows an old text.
  void ShowPrintFile();
  // Reads the print file into the box and decides the printed font size.
  void LoadPrintFile();

  // 1 when a line of the file, as loaded, is longer than the 12-point limit.
  int PrintHasLongLine = 0;
  // The most text the box takes, in bytes; more is an out-of-memory failure.
  std::size_t textCapacity = std::size_t{64} << 20;

 private:
  void btnPrint_Click();
  // Puts the text into the box; false when the box cannot take it.
  bool PutText(const std::string& text);
  App& app_;
};

}  // namespace shell
