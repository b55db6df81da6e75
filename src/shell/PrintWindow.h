#pragma once
// PrntFile, "Data To Be Printed": shows the print file in an editable box and
// prints the box's text, line by line, in Courier New.

#include <cstddef>
#include <optional>
#include <span>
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
  // Brings the window forward showing these lines, as the print file would hold them:
  // the report whose print file could not be written. A window already open takes
  // them too, and no print file is read.
  void ShowLines(std::span<const std::string> lines);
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
  // Puts these lines into the box, each followed by CR LF, and decides the printed
  // font size, as a load of the print file does.
  void LoadLines(std::span<const std::string> lines);
  App& app_;
  // The lines the window's Load takes in place of the print file; set only while
  // ShowLines shows a window that was not loaded.
  std::optional<std::span<const std::string>> linesToLoad_;
};

}  // namespace shell
