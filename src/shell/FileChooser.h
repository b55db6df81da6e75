#pragma once
// SelectFIle, the file chooser: a list of starting places, the folders of the
// current folder and its files that match a pattern (compared without regard to
// case), opened on the current file's folder (else the program folder) with the
// current file selected.

#include <filesystem>
#include <string>

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Static.h"

class App;

namespace shell {

// Whether Select empties the names window's and the cities window's lists (the names
// and cities choosers) or leaves them as they are (the wheel window's orb files).
enum class ChooserLists { Empty, Keep };

class FileChooser : public ui::Form {
 public:
  explicit FileChooser(App& app);

  ui::ListBox drvList;  // starting places: the file system's root and the home folder
  ui::Label lblFolder;  // the folder shown
  ui::ListBox dirList;  // ".." and the folders of the folder shown
  ui::ListBox filList;  // the files of the folder shown that match the pattern
  ui::CommandButton cmdSelect;
  ui::CommandButton cmdCancel;

  // Shows a folder: its subfolders and its files matching the pattern.
  void ShowFolder(const std::filesystem::path& folder);
  void SetPattern(const std::string& pattern);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  void Accept();
  App& app_;
  std::filesystem::path folder_;
  std::string pattern_ = "*.*";

 public:
  // What Select does with the two lists; ChooseFile sets it for every choice.
  ChooserLists lists = ChooserLists::Empty;
};

// Whether a file name matches a pattern such as "*.FIL", without regard to case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The choice with the names file or the cities file as the current file: the chosen
// path, or "" after Cancel.
std::string ChooseNamesFile(App& app, const std::string& pattern);
std::string ChooseCitiesFile(App& app, const std::string& pattern);
// The same protocol for any current file (the wheel window's orb files use it).
std::string ChooseFile(App& app, const std::string& current, const std::string& pattern,
                       ChooserLists lists = ChooserLists::Empty);

}  // namespace shell
