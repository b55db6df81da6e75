#pragma once
// LongLat, the cities editor: the current cities file as plain text. Save replaces
// the file and leaves the editor open; Quit (after asking about unsaved edits) shows
// the cities window afresh, so it lists the file as last saved.

#include <filesystem>

#include "shell/TextFileEditor.h"
#include "ui/Static.h"

namespace people {

class CitiesEditor : public shell::TextFileEditor {
 public:
  explicit CitiesEditor(App& app);

  ui::Label Label1;

  // Shows the editor on a cities file; an editor open on another file is closed first.
  void OpenOn(const std::filesystem::path& file);

 protected:
  // The file read at the editor's load: Save writes back to that file even when the
  // cities window has changed to another one meanwhile.
  std::filesystem::path FilePath() const override { return file_; }
  std::string CaptionText() const override { return "Edit: " + file_.string(); }
  void CloseAsQuit() override;

 private:
  std::filesystem::path file_;
};

}  // namespace people
