#pragma once
// A window that edits a whole text file as plain text: the file is read into one
// multi-line box, Save writes the box back (through a temporary file, so that a
// failed write never leaves the file half-written), and Quit and the close box ask
// whether to save a text that differs from what was loaded or last saved. The editor
// keeps to the file it read at its load: Save writes there, and the caption and the
// question name it, even when the program has put another file in use meanwhile.
// The options and orb editors are two of them; the names and cities editors reuse it.

#include <filesystem>
#include <string>

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

class App;

namespace shell {

class TextFileEditor : public ui::Form {
 public:
  TextFileEditor(App& app, std::string name);

  ui::TextBox txtContent;
  ui::CommandButton btnSave;
  ui::CommandButton btnQuit;

  // True while the editor is loaded and its box differs from what was loaded or last saved.
  bool HoldsChanges() const;
  // When the box holds changes, asks "Save the changes to <file name>?" (Yes, No, Cancel),
  // naming the file the editor read.
  // True when the editor may close: nothing to save, Yes with a save that went through, or
  // No; false on Cancel or when the save was refused.
  bool AskToSaveChanges();
  // What Save does: the check, the write and what follows it; false when nothing was saved.
  bool Save();

 protected:
  // The file the editor reads when it loads: the one in use at that moment.
  virtual std::filesystem::path FileToOpen() const = 0;
  // The file this editor works on: the one it read at its load (before its load, the
  // one it would read).
  std::filesystem::path FilePath() const;
  // What its caption says: "Edit: " and the path of that file.
  virtual std::string CaptionText() const;
  // Runs after a successful Save.
  virtual void AfterSave() {}
  // Runs before Save writes anything; false (after saying why) refuses the save.
  virtual bool CheckBeforeSave() { return true; }
  // What Quit does once the changes are dealt with: closes the window.
  virtual void CloseAsQuit() { Unload(); }

  // Reads the file into the box (each line followed by CR LF); false when it cannot be read.
  bool LoadFileIntoBox();
  // Writes the box to the file; false (after a warning) when it could not be written.
  [[nodiscard]] bool SaveBoxToFile();

  App& app_;

 private:
  // Quit and the close box: ask about the changes, then close as Quit does.
  void Quit();

  std::filesystem::path openedFile_;  // the file read at the last load
  std::string savedText_;  // the box's text as loaded or last saved
};

// Options: edits "OPTIONS.OPT"; Save reads the options again; the factory copy
// "OPTIONS.MAS" can be restored.
class OptionsEditor : public TextFileEditor {
 public:
  explicit OptionsEditor(App& app);

  ui::CommandButton cmdRestoreDefault;

 protected:
  std::filesystem::path FileToOpen() const override;
  std::string CaptionText() const override { return "Edit: OPTIONS.OPT"; }
  void AfterSave() override;
  // Every slot the program reads must keep a number within its range.
  bool CheckBeforeSave() override;

 private:
  void cmdRestoreDefault_Click();
};

// OrbsEdit: edits the orb file in use when it opens; the wheel commands and the choice of
// another orb file change the file in use, not the one being edited.
class OrbEditor : public TextFileEditor {
 public:
  explicit OrbEditor(App& app);

 protected:
  std::filesystem::path FileToOpen() const override;
  // Every orb line must keep a number.
  bool CheckBeforeSave() override;
};

// File, Exit: asks about the changes of every editor holding some; false when the user
// cancelled or a save was refused, and the program goes on.
bool EditorsAllowExit(App& app);

// The Options menu: opens the options editor, or says "File Not Found".
void OpenOptionsEditor(App& app);

}  // namespace shell
