#pragma once
// LongLat, the cities editor: the current cities file as plain text. Save replaces
// the file and leaves the editor open; Quit (after asking about unsaved edits) shows
// the cities window afresh, so it lists the file as last saved. Save refuses, naming
// the line, a text that the cities window would read wrong (RecordLineChecks.h).

#include <filesystem>

#include "shell/TextFileEditor.h"
#include "ui/Static.h"

namespace people {

class CitiesEditor : public shell::TextFileEditor {
 public:
  explicit CitiesEditor(App& app);

  ui::Label Label1;

  // Shows the editor on a cities file. An editor open on another file asks about its
  // unsaved edits first, as Quit does, and is closed; on Cancel (or a refused save) it
  // stays open on its file.
  void OpenOn(const std::filesystem::path& file);

 protected:
  // The file OpenOn asked for, else the current cities file.
  std::filesystem::path FileToOpen() const override;
  // A line that holds no whole record, or a place the cities window cannot fill as it
  // reads, is refused, naming the line.
  bool CheckBeforeSave() override;
  void CloseAsQuit() override;

 private:
  std::filesystem::path file_;
};

}  // namespace people
