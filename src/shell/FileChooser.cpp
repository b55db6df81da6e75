/*
 * Lets the user pick a file from a modal window with place, folder and file lists. ChooseFile
 * prepares the window, shows it and returns app.shell.SelectedFilePath, through which the window
 * hands back its result. ShowFolder refills both lists whenever the folder or pattern changes,
 * using MatchesPattern to choose the files. Accept stores the picked path, and Cancel empties it,
 * so an empty result means that nothing was chosen.
 */
#include "shell/FileChooser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/App.h"
#include "people/CitiesWindow.h"
#include "people/NamesWindow.h"

namespace shell {

// Walks both strings once and, on a mismatch, goes back to the last star instead of recursing. For
// "abcb" against "*b" the star first takes "a", then the b matches too early with "cb" left over,
// so the star grows to "abc" and the final b matches.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
  // "*" matches any run of characters, "?" any one; letters match in either case.
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star starts by matching nothing; mark remembers where in the name its run began.
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      // Let the last star take one more character and try the rest of the pattern again from
      // there.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so the pattern must be too, apart from stars, which can match nothing.
  return p == pattern.size();
}

FileChooser::FileChooser(App& app)
    : ui::Form(app.desktop, "SelectFIle"),
      drvList(*this, "drvList"),
      lblFolder(*this, "lblFolder"),
      dirList(*this, "dirList"),
      filList(*this, "filList"),
      cmdSelect(*this, "cmdSelect"),
      cmdCancel(*this, "cmdCancel"),
      app_(app) {
  MakeFixedDialog();
  controlBox = false;
  SetCaption("Select a File");
  SetFont({"Courier New", 9, true, false, false});
  SetGeometry({2400, 1800, 6600, 4200});
  drvList.SetGeometry({120, 120, 2400, 600});
  lblFolder.SetGeometry({120, 780, 6240, 255});
  dirList.SetGeometry({120, 1080, 2400, 2280});
  filList.SetGeometry({2640, 120, 3720, 3240});
  filList.SetSorted(true);
  cmdSelect.SetCaption("Select");
  cmdSelect.SetGeometry({2640, 3420, 1215, 375});
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetGeometry({5145, 3420, 1215, 375});
  SetDefaultButton(&cmdSelect);
  SetCancelButton(&cmdCancel);

  onLoad = [this] {
    drvList.Clear();
    drvList.AddItem("/");
    // getenv gives null when the variable is not set, so that is tested before the first character
    // is read.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') drvList.AddItem(home);
    ShowFolder(app_.ProgramFolder);
  };
  drvList.onClick = [this] { ShowFolder(drvList.SelectedText()); };
  dirList.onDblClick = [this] {
    std::string entry = dirList.SelectedText();
    ShowFolder(entry == ".." ? folder_.parent_path() : folder_ / entry);
  };
  filList.onDblClick = [this] { Accept(); };
  cmdSelect.onClick = [this] { Accept(); };
  cmdCancel.onClick = [this] {
    app_.shell.SelectedFilePath.clear();
    Unload();
  };
}

// Lists the current folder again at once, so a selection in the file list has to be made after
// this call.
void FileChooser::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  ShowFolder(folder_);
}

void FileChooser::ShowFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  lblFolder.SetCaption(folder_.string());
  std::vector<std::string> folders, files;
  std::error_code error;
  // The error_code forms keep an unreadable folder from throwing; its lists simply stay empty. A
  // failed is_directory does not end the listing, since increment sets error anew before the loop
  // tests it.
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (it->is_directory(error)) {
      folders.push_back(name);
    } else if (MatchesPattern(name, pattern_)) {
      files.push_back(name);
    }
  }
  // Folders are sorted here rather than by the list box, so that ".." can be added ahead of them;
  // the file list sorts itself.
  std::sort(folders.begin(), folders.end(), ui::ListTextLess);
  dirList.SetRedraw(false);
  dirList.Clear();
  if (folder_.has_parent_path() && folder_ != folder_.root_path()) dirList.AddItem("..");
  for (const std::string& name : folders) dirList.AddItem(name);
  dirList.SetRedraw(true);
  filList.SetRedraw(false);
  filList.Clear();
  for (const std::string& name : files) filList.AddItem(name);
  filList.SetRedraw(true);
}

void FileChooser::Accept() {
  // This happens even when no file is selected, since the lists are cleared before the selection
  // is looked at.
  if (lists == ChooserLists::Empty) {
    app_.names.NamesOnFile.Clear();
    app_.geograph.CitiesOnFile.Clear();
  }
  // Without a selection SelectedFilePath keeps the current file that ChooseFile put there.
  if (filList.ListIndex() >= 0) {
    std::filesystem::path chosen = folder_ / filList.SelectedText();
    std::error_code error;
    // The current file picked again is returned as it was named, not respelled.
    bool current = std::filesystem::equivalent(chosen, app_.shell.SelectedFilePath, error);
    if (!current) app_.shell.SelectedFilePath = chosen.string();
  }
  Unload();
}

std::string ChooseFile(App& app, const std::string& current, const std::string& pattern, ChooserLists lists) {
  FileChooser& chooser = app.fileChooser;
  // Loading the window shows the program folder, so it has to happen before the current file's
  // folder is shown below.
  chooser.Touch();
  chooser.lists = lists;
  // The folder of the current file when there is one, so that the file the user sees
  // selected is the current file itself.
  std::filesystem::path currentPath(current);
  std::error_code error;
  // A bare file name has an empty parent path, which is not a folder, so the chooser then stays
  // where it is.
  if (!current.empty() && std::filesystem::is_directory(currentPath.parent_path(), error)) {
    chooser.ShowFolder(currentPath.parent_path());
  }
  chooser.SetPattern(pattern);
  app.shell.SelectedFilePath = current;
  ui::ListBox& files = chooser.filList;
  // The first file is the fallback; the loop below replaces it when the current file's name is
  // listed.
  if (files.ListCount() > 0) files.SetListIndex(0);
  std::string name = currentPath.filename().string();
  for (int i = 0; i < files.ListCount(); ++i) {
    std::string entry = files.List(i);
    bool same =
        entry.size() == name.size() &&
        std::equal(entry.begin(), entry.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    if (same) {
      files.SetListIndex(i);
      break;
    }
  }
  chooser.ShowModal();
  return app.shell.SelectedFilePath;
}

// Returns the choice without storing it; NamesFilePath is left for the caller to change.
std::string ChooseNamesFile(App& app, const std::string& pattern) {
  return ChooseFile(app, app.people.NamesFilePath, pattern);
}

std::string ChooseCitiesFile(App& app, const std::string& pattern) {
  return ChooseFile(app, app.people.CitiesFilePath, pattern);
}

}  // namespace shell
