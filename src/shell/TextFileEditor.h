#pragma once
// A window that edits a whole text file as plain text: the file is read into one
// multi-line box, Save writes the box back (through a temporary file, so that a
// failed write never leaves the file half-written) and Quit drops unsaved edits.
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

 protected:
  // The file this editor works on, and what its caption says.
  virtual std::filesystem::path FilePath() const = 0;
  virtual std::string CaptionText() const = 0;
  // Runs after a successful Save.
  virtual void AfterSave() {}

  // Reads the file into the box (each line followed by CR LF); false when it cannot be read.
  bool LoadFileIntoBox();
  // Writes the box to the file; false (after a warning) when it could not be written.
  [[nodiscard]] bool SaveBoxToFile();

  App& app_;
};

// Options: edits "OPTIONS.OPT"; Save reads the options again; the factory copy
// "OPTIONS.MAS" can be restored.
class OptionsEditor : public TextFileEditor {
 public:
  explicit OptionsEditor(App& app);

  ui::CommandButton cmdRestoreDefault;

 protected:
  std::filesystem::path FilePath() const override;
  std::string CaptionText() const override { return "Edit: OPTIONS.OPT"; }
  void AfterSave() override;

 private:
  void cmdRestoreDefault_Click();
};

// OrbsEdit: edits the current orb file.
class OrbEditor : public TextFileEditor {
 public:
  explicit OrbEditor(App& app);

 protected:
  std::filesystem::path FilePath() const override;
  std::string CaptionText() const override;
};

// The Options menu: opens the options editor, or says "File Not Found".
void OpenOptionsEditor(App& app);

}  // namespace shell
