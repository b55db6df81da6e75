#pragma once
// Names, the names window: the people of the current names file, the filters and
// buttons of the batch runs and day scans, and the ways to the other windows.

#include "shell/TextFileEditor.h"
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
  ui::CommandButton Batch;     // "All vs All"
  ui::CommandButton Batch1;    // "One vs All"
  ui::CheckBox Check2;         // "1 to 1"
  ui::CheckBox Check3;         // "incl MR"
  ui::CommandButton Command2;  // "Best Days"
  ui::CommandButton Command3;  // "Best Days for You"
  ui::CommandButton Command5;  // "T"
  ui::CommandButton Command4;  // "G"
  ui::Label Label2;
  ui::TextBox Text2;  // "Yrs difference  <= +/-"
  ui::Label Label1;
  ui::TextBox Text1;  // "Display results >= +/-"

  // The record of the selected row: the record number the row keeps (the sorted list
  // moves rows, not records), so that of two people of one name each row is its own.
  // -1 when no row is selected or that record no longer holds the row's name.
  int SelectedRecord() const;

 private:
  void Form_Load();
  void NamesOnFile_Click();
  void NamesOnFile_DblClick();
  void Check1_Click();
  void cmdNewFileList_Click();
  // Loads the person of the selected row; false (after the message) when that fails.
  bool Pick();
  // Selects the locked row again; that selection loads the person as a pick does,
  // unless quiet (a load made because code touched the window, not to show it, must
  // never overwrite what stands in the input windows).
  void RestoreLockedSelection(bool quiet = false);
  App& app_;
  bool quietRestore_ = false;
};

// The part of the names file's path after its last folder separator, upper-cased.
void ShowNamesFileName(App& app);
// Reads the current names file (the default one when it cannot be opened) into the list.
void ReadCurrentNamesFile(App& app);

// NameEdit: the names file in use when it opens, as plain text; Change List changes the
// file in use, not the one being edited.
class NamesEditor : public shell::TextFileEditor {
 public:
  explicit NamesEditor(App& app);

  ui::Label Label1;

 protected:
  std::filesystem::path FileToOpen() const override;
  // A line that holds no whole record, or a date or time the names window cannot read
  // as it shows, is refused, naming the line.
  bool CheckBeforeSave() override;
  void AfterSave() override;
  // Quit shows the names window afresh, so it lists the file as last saved.
  void CloseAsQuit() override;
};

}  // namespace people
