#pragma once
// Names, the names window: the people of the current names file, the filters and
// buttons of the batch runs and day scans, and the ways to the other windows.

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

class App;

namespace people {

class NamesWindow : public ui::Form {
 public:
  explicit NamesWindow(App& app);

  ui::CommandButton Command1;  // "Click here for cities"
  ui::Label lblNamesOnFile;
  ui::ListBox NamesOnFile;
  ui::CommandButton cmdNewFileList;  // "Change List"
  ui::CommandButton cmdEditList;     // "Edit this List"
  ui::CheckBox Check1;               // "Lock list"
  ui::CommandButton cmdParams;
  ui::CommandButton Batch;   // "All vs All"
  ui::CommandButton Batch1;  // "One vs All"
  ui::CheckBox Check2;       // "1 to 1"
  ui::CheckBox Check3;       // "incl MR"
  ui::CommandButton Command2;  // "Best Days"
  ui::CommandButton Command3;  // "Best Days for You"
  ui::CommandButton Command5;  // "T"
  ui::CommandButton Command4;  // "G"
  ui::Label Label2;
  ui::TextBox Text2;  // "Yrs difference  <= +/-"
  ui::Label Label1;
  ui::TextBox Text1;  // "Display results >= +/-"

 private:
  App& app_;
};

}  // namespace people
