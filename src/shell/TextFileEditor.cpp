#include "shell/TextFileEditor.h"

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/OptionsFiles.h"
#include "shell/Startup.h"
#include "shell/ValueFiles.h"

namespace shell {

TextFileEditor::TextFileEditor(App& app, std::string name)
    : ui::Form(app.desktop, std::move(name)),
      txtContent(*this, "txtContent"),
      btnSave(*this, "btnSave"),
      btnQuit(*this, "btnQuit"),
      app_(app) {
  MakeFixedDialog();
  SetGeometry({1200, 900, 9600, 7200});
  txtContent.SetMultiLine(true);
  txtContent.SetFont({"Courier New", 9, false, false, false});
  txtContent.SetGeometry({120, 120, 9120, 5760});
  btnSave.SetCaption("Save");
  btnSave.SetGeometry({120, 6000, 1215, 375});
  btnQuit.SetCaption("Quit");
  btnQuit.SetGeometry({8025, 6000, 1215, 375});

  onLoad = [this] {
    LoadFileIntoBox();
    SetCaption(CaptionText());
  };
  btnSave.onClick = [this] {
    if (SaveBoxToFile()) AfterSave();
  };
  btnQuit.onClick = [this] { Unload(); };
}

bool TextFileEditor::LoadFileIntoBox() {
  auto lines = common::ReadTextLines(FilePath());
  if (!lines) return false;
  txtContent.SetText(EditorText(*lines));
  return true;
}

bool TextFileEditor::SaveBoxToFile() {
  if (common::WriteFileAtomically(FilePath(), EditorFileContent(txtContent.Text()))) return true;
  ui::ShowMessage(app_.platform,
                  "The file " + FilePath().string() + " could not be saved. It was left as it was.",
                  ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

OptionsEditor::OptionsEditor(App& app)
    : TextFileEditor(app, "Options"), cmdRestoreDefault(*this, "cmdRestoreDefault") {
  cmdRestoreDefault.SetCaption("Restore Default Settings");
  cmdRestoreDefault.SetGeometry({3600, 6000, 2400, 375});
  cmdRestoreDefault.onClick = [this] { cmdRestoreDefault_Click(); };
}

std::filesystem::path OptionsEditor::FilePath() const { return app_.ProgramFile(kOptionsFileName); }

void OptionsEditor::AfterSave() {
  ReadOptionsFile(app_);
  SetCaptionPrefix(app_);
}

void OptionsEditor::cmdRestoreDefault_Click() {
  // The factory copy replaces the options file; the values in use stay until Save.
  auto factory = common::ReadWholeFile(app_.ProgramFile(kDefaultOptionsFileName));
  bool copied = factory && common::WriteFileAtomically(FilePath(), *factory);
  if (copied) {
    txtContent.SetText("");
    copied = LoadFileIntoBox();
  }
  if (!copied) {
    ui::ShowMessage(app_.platform, "Error in operation. Cannot do what is requested.",
                    ui::MsgIcon::Information, "Warning!");
  }
}

OrbEditor::OrbEditor(App& app) : TextFileEditor(app, "OrbsEdit") {}

std::filesystem::path OrbEditor::FilePath() const { return app_.shell.OrbFilePath; }

std::string OrbEditor::CaptionText() const { return "Edit: " + app_.shell.OrbFilePath; }

void OpenOptionsEditor(App& app) {
  if (!common::ReadTextLines(app.ProgramFile(kOptionsFileName))) {
    ui::ShowMessage(app.platform, "File Not Found", ui::MsgIcon::Information, "Warning!");
    return;
  }
  app.optionsEditor.Show();
}

}  // namespace shell
