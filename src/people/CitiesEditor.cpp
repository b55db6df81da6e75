/*
 * Edits a cities file as plain text on top of the general text file editor. OpenOn picks the file,
 * the load reads it, a save is first checked against what the cities window can read, and quitting
 * loads that window again.
 */
#include "people/CitiesEditor.h"

#include "app/App.h"
#include "people/CitiesWindow.h"
#include "people/RecordLineChecks.h"
#include "shell/ValueFiles.h"

namespace people {

CitiesEditor::CitiesEditor(App& app) : shell::TextFileEditor(app, "LongLat"), Label1(*this, "Label1") {
  Label1.SetCaption("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
  Label1.SetGeometry({1440, 6060, 6480, 255});
  Label1.SetAlignment(ui::Alignment::Center);

  // The base class's own load handler is kept and called inside the new one; simply assigning over
  // it would lose the base class's loading.
  std::function<void()> load = onLoad;
  onLoad = [this, load] {
    if (file_.empty()) file_ = CurrentCitiesFile(app_);
    app_.platform.SetPointer(ui::Pointer::Hourglass);
    load();
    app_.platform.SetPointer(ui::Pointer::Default);
  };
  onUnload = [this](int&) { file_.clear(); };
}

std::filesystem::path CitiesEditor::FileToOpen() const {
  return file_.empty() ? CurrentCitiesFile(app_) : file_;
}

void CitiesEditor::CloseAsQuit() {
  Unload();
  ShowCitiesWindowAfresh(app_);
}

void CitiesEditor::OpenOn(const std::filesystem::path& file) {
  if (IsLoaded() && file_ != file) {
    if (!AskToSaveChanges()) return;
    Unload();
  }
  // Set after Unload, whose handler clears file_; in the other order the editor would open on the
  // current cities file instead.
  file_ = file;
  Show();
}

bool CitiesEditor::CheckBeforeSave() {
  // What Save would write is what the cities window will read.
  std::optional<FaultyLine> faulty = FirstFaultyCitiesLine(shell::EditorFileContent(txtContent.Text()));
  if (!faulty) return true;
  ui::ShowMessage(app_.platform, RefusedSaveText(*faulty), ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

}  // namespace people
