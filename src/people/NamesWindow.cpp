/*
 * Shows the people of the current names file in a sorted list and turns a selected row into the
 * data of an input window. Loading the window reads the file into NameRecords and the list, then
 * may select the locked row again. A selection goes through SelectedRecord, which maps the row to
 * its record, and Pick, which loads that record. The state in app.people outlives a load: the file
 * path, the lock and its row, and NamesJustSaved, which holds the lock back after a save. The text
 * editor works on the same path.
 */
#include "people/NamesWindow.h"

#include <cctype>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "common/TextFile.h"
#include "comparison/BatchRuns.h"
#include "cosmodynes/Scans.h"
#include "search/DayListRuns.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "people/NamesFile.h"
#include "people/RecordLineChecks.h"
#include "search/ParamsWindow.h"
#include "shell/FileChooser.h"
#include "shell/ValueFiles.h"

namespace people {

NamesWindow::NamesWindow(App& app)
    : ui::Form(app.desktop, "Names"),
      Command1(*this, "Command1"),
      lblNamesOnFile(*this, "lblNamesOnFile"),
      NamesOnFile(*this, "NamesOnFile"),
      cmdNewFileList(*this, "cmdNewFileList"),
      cmdEditList(*this, "cmdEditList"),
      Check1(*this, "Check1"),
      cmdParams(*this, "cmdParams"),
      Batch(*this, "Batch"),
      Batch1(*this, "Batch1"),
      Check2(*this, "Check2"),
      Check3(*this, "Check3"),
      Command2(*this, "Command2"),
      Command3(*this, "Command3"),
      Command5(*this, "Command5"),
      Command4(*this, "Command4"),
      Label2(*this, "Label2"),
      Text2(*this, "Text2"),
      Label1(*this, "Label1"),
      Text1(*this, "Text1"),
      app_(app) {
  MakeFixedDialog();
  SetCaption("Names");
  SetGeometry({3645, 345, 2385, 6795});
  Command1.SetCaption("Click here for cities");
  Command1.SetGeometry({60, 60, 2175, 330});
  lblNamesOnFile.SetGeometry({60, 420, 2175, 255});
  lblNamesOnFile.SetAlignment(ui::Alignment::Center);
  NamesOnFile.SetSorted(true);
  NamesOnFile.SetGeometry({60, 690, 2175, 2700});
  cmdNewFileList.SetCaption("Change List");
  cmdNewFileList.SetGeometry({60, 3420, 1065, 330});
  cmdEditList.SetCaption("Edit this List");
  cmdEditList.SetGeometry({1170, 3420, 1065, 330});
  SetDefaultButton(&cmdNewFileList);
  Check1.SetCaption("Lock list");
  Check1.SetGeometry({60, 3780, 1065, 255});
  cmdParams.SetCaption("Params");
  cmdParams.SetGeometry({1170, 3750, 1065, 330});
  Batch.SetCaption("All vs All");
  Batch.SetGeometry({60, 4110, 1065, 330});
  Batch1.SetCaption("One vs All");
  Batch1.SetGeometry({1170, 4110, 1065, 330});
  Check2.SetCaption("1 to 1");
  Check2.SetGeometry({60, 4470, 1065, 255});
  Check3.SetCaption("incl MR");
  Check3.SetValue(1);
  Check3.SetGeometry({1170, 4470, 1065, 255});
  Command2.SetCaption("Best Days");
  Command2.SetGeometry({60, 4770, 1065, 330});
  // The one-letter graphs share a row beside "Best Days", which leaves the row
  // below whole for "Best Days for You".
  Command5.SetCaption("T");
  Command5.SetGeometry({1170, 4770, 510, 330});
  Command4.SetCaption("G");
  Command4.SetGeometry({1725, 4770, 510, 330});
  Command3.SetCaption("Best Days for You");
  Command3.SetGeometry({60, 5130, 2175, 330});
  Label2.SetCaption("Yrs difference  <= +/-");
  Label2.SetGeometry({60, 5520, 1560, 255});
  Text2.SetText("99");
  Text2.SetGeometry({1680, 5490, 555, 285});
  Label1.SetCaption("Display results >= +/-");
  Label1.SetGeometry({60, 5880, 1560, 255});
  Text1.SetText("0");
  Text1.SetMaxLength(2);
  Text1.SetGeometry({1680, 5850, 555, 285});

  // The key is passed by reference, so setting it to 0 drops it: '7' and backspace go through, 'a'
  // becomes 0.
  Text1.onKeyPress = [](int& key) {
    if (key != ui::kKeyBackspace && (key < '0' || key > '9')) key = 0;
  };
  // The handler captures the pointer by value, because the loop variable is gone by the time the
  // box gets the focus.
  for (ui::TextBox* box : {&Text1, &Text2}) {
    box->onGotFocus = [box] { box->SelectAll(); };
  }
  cmdParams.onClick = [this] { app_.params.Show(); };
  Batch.onClick = [this] { comparison::RunAllVsAll(app_); };
  Batch1.onClick = [this] { comparison::RunOneVsAll(app_); };
  Command2.onClick = [this] { cosmodynes::RunBestDays(app_); };
  Command3.onClick = [this] { search::RunBestDaysForYou(app_); };
  Command4.onClick = [this] { search::RunGraphRun(app_, false); };
  Command5.onClick = [this] { search::RunGraphRun(app_, true); };
  onLoad = [this] { Form_Load(); };
  NamesOnFile.onClick = [this] { NamesOnFile_Click(); };
  NamesOnFile.onDblClick = [this] { NamesOnFile_DblClick(); };
  Check1.onClick = [this] { Check1_Click(); };
  cmdNewFileList.onClick = [this] { cmdNewFileList_Click(); };
  cmdEditList.onClick = [this] { app_.namesEditor.Show(); };
  Command1.onClick = [this] {
    Unload();
    ShowCitiesWindowAfresh(app_);
  };
}

namespace {

constexpr const char* kFormatErrorMessage =
    "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
    "Edit this List command button in the Names window and editing the data associated with your chosen "
    "name.";

std::filesystem::path DefaultNamesFile(App& app) { return app.ProgramFile("NAMES.FIL"); }

}  // namespace

// Both separators count, and the last one wins: "lists/friends.fil" gives "FRIENDS.FIL". A path
// without a separator is shown whole, and an empty path leaves the caption empty. The cast to
// unsigned char matters because toupper is undefined for negative char values.
void ShowNamesFileName(App& app) {
  std::string path = app.people.NamesFilePath;
  size_t separator = path.find_last_of("/\\");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  app.names.lblNamesOnFile.SetCaption(name);
}

// Only a failed read leads to the default file; a file that is empty but readable counts as read.
// Rows are added to whatever the list already holds, so the list should be empty when this is
// called.
void ReadCurrentNamesFile(App& app) {
  State& s = app.people;
  std::optional<std::string> text;
  if (!s.NamesFilePath.empty()) text = common::ReadWholeFile(s.NamesFilePath);
  // Clearing the path marks the default file as the one in use, and NamesEditor::FileToOpen
  // follows the same rule.
  if (!text) {
    // The default file in its place, without a word; when that cannot be read either
    // the list stays empty and the user is told, once for this load.
    s.NamesFilePath.clear();
    text = common::ReadWholeFile(DefaultNamesFile(app));
  }
  ShowNamesFileName(app);
  if (!text) {
    ui::ShowMessage(app.platform, "The names file " + DefaultNamesFile(app).string() + " could not be read.",
                    ui::MsgIcon::Critical, "Error!");
  }
  // Runs even when nothing could be read: the empty text still clears the records of the file
  // before.
  ReadNamesFile(app, text.value_or(""));
}

void NamesWindow::Form_Load() {
  State& s = app_.people;
  // While this flag is 1, Check1_Click returns at once. A click raised by SetValue would otherwise
  // toggle the very state being restored.
  s.LockListRestoring = 1;
  Check1.SetValue(s.LockListState);
  s.LockListRestoring = 0;
  ReadCurrentNamesFile(app_);
  RestoreLockedSelection(!LoadingToShow());
}

void NamesWindow::RestoreLockedSelection(bool quiet) {
  State& s = app_.people;
  // After a save of the natal person the lock is skipped, since selecting the locked row would
  // load its person over the one just entered.
  if (Check1.Value() != 1 || s.NamesJustSaved == 1 || NamesOnFile.ListCount() == 0) return;
  int count = s.NameRecords.Count();
  // The new list may be shorter than the one the row was locked in: row 20 of a list that now has
  // 8 records becomes row 7.
  if (s.LockedListIndex >= count) s.LockedListIndex = count - 1;
  // Keeps up to twelve rows in view above the locked one: row 30 puts row 18 on top, row 5 puts
  // row 0 there. This runs before the next line, so the test also covers -1, which is stored when
  // the list was locked with nothing selected.
  NamesOnFile.SetTopIndex(s.LockedListIndex < 12 ? 0 : s.LockedListIndex - 12);
  if (s.LockedListIndex < 0) s.LockedListIndex = 0;
  int row = s.LockedListIndex;
  if (quiet) {
    // The flag must enclose the selection: NamesOnFile_Click checks it and then skips Pick.
    quietRestore_ = true;
    NamesOnFile.SetListIndex(row);
    quietRestore_ = false;
  } else if (NamesOnFile.ListIndex() == row) {
    NamesOnFile_Click();  // selecting the row it already has still counts as a click
  } else {
    NamesOnFile.SetListIndex(row);
  }
}

// Toggles the stored state instead of reading the box, so the two agree only while each user click
// arrives here exactly once.
void NamesWindow::Check1_Click() {
  State& s = app_.people;
  if (s.LockListRestoring == 1) return;
  if (s.LockListState == 1) {
    s.LockListState = 0;
  } else {
    s.LockListState = 1;
    s.LockedListIndex = NamesOnFile.ListIndex();
  }
}

// Row and record numbers differ as soon as sorting moves a row: with Zoe as record 0 and Adam as
// record 1, Adam stands in row 0 and the result is 1.
int NamesWindow::SelectedRecord() const {
  const int row = NamesOnFile.ListIndex();
  if (row < 0) return -1;
  const long k = NamesOnFile.ItemData(row);
  const auto& names = app_.people.NameRecords.NamesFileNames;
  if (k < 0 || k >= static_cast<long>(names.size())) return -1;
  return names[static_cast<size_t>(k)] == NamesOnFile.List(row) ? static_cast<int>(k) : -1;
}

bool NamesWindow::Pick() {
  State& s = app_.people;
  app_.chart.CompositeLatitudeText.clear();
  // Picking a person ends the hold that a save put on the lock, so the next load restores the
  // locked row again.
  s.NamesJustSaved = 0;
  const auto& names = s.NameRecords.NamesFileNames;
  const int k = SelectedRecord();
  // What is stored is the row, not the record number k, because RestoreLockedSelection selects by
  // row.
  if (Check1.Value() == 1) s.LockedListIndex = NamesOnFile.ListIndex();
  bool loaded = false;
  if (k >= 0 && app_.inputD1.chk2ndPerson.Value() == 1) {
    // The person's name goes up only once the person is loaded: a record that cannot
    // be read leaves the second chart as it was.
    loaded = LoadNameRecordIntoDiurnalInput(app_, k);
    if (loaded) {
      app_.inputD1.chk2ndPerson.SetCaption(names[static_cast<size_t>(k)]);
      s.SecondPersonName = names[static_cast<size_t>(k)];
    }
  } else if (k >= 0) {
    loaded = LoadNameRecordIntoNatalInput(app_, k);
  }
  // Also reached when SelectedRecord gave -1, as nothing was loaded then either.
  if (!loaded) ui::ShowMessage(app_.platform, kFormatErrorMessage, ui::MsgIcon::Critical, "Error!");
  return loaded;
}

void NamesWindow::NamesOnFile_Click() {
  if (!quietRestore_ && NamesOnFile.ListIndex() >= 0) Pick();
}

// Does nothing while the second person's box is ticked. Otherwise the person is loaded first, so a
// failed Pick leaves this window open; the chart is computed last, from the inputs just filled.
void NamesWindow::NamesOnFile_DblClick() {
  if (app_.inputD1.chk2ndPerson.Value() == 1) return;
  app_.people.NamesJustSaved = 0;
  if (!Pick()) return;
  Unload();
  app_.inputD.Show();
  app_.inputD.txtName.SetFocus();
  chart::ComputeIntoEmptyReport(app_);
}

void NamesWindow::cmdNewFileList_Click() {
  std::string chosen = shell::ChooseNamesFile(app_, "*.FIL");
  if (chosen.empty()) return;
  State& s = app_.people;
  // Must be cleared before RestoreLockedSelection below, which returns early while it is 1.
  s.NamesJustSaved = 0;
  std::optional<std::string> text = common::ReadWholeFile(chosen);
  s.NamesFilePath = chosen;
  // The old row belonged to the old list; with the lock on, the first person of the new list is
  // selected.
  s.LockedListIndex = 0;
  ShowNamesFileName(app_);
  // ReadNamesFile clears the records but not the rows. Old rows left here would carry numbers that
  // now point into the new file's records.
  NamesOnFile.Clear();
  ReadNamesFile(app_, text.value_or(""));
  RestoreLockedSelection();
}

NamesEditor::NamesEditor(App& app) : TextFileEditor(app, "NameEdit"), Label1(*this, "Label1") {
  SetGeometry({60, 345, 9480, 6795});
  txtContent.SetGeometry({120, 120, 9120, 5640});
  btnSave.SetGeometry({120, 5880, 1215, 375});
  btnQuit.SetGeometry({8025, 5880, 1215, 375});
  Label1.SetCaption("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
  Label1.SetGeometry({1500, 5940, 6300, 255});
}

void NamesEditor::CloseAsQuit() {
  Unload();
  app_.names.Unload();
  app_.names.Show();
}

std::filesystem::path NamesEditor::FileToOpen() const {
  // With no current file the window shows the default one, so that is what is edited.
  if (app_.people.NamesFilePath.empty()) return app_.ProgramFile("NAMES.FIL");
  return app_.people.NamesFilePath;
}

bool NamesEditor::CheckBeforeSave() {
  // What Save would write is what the names window will read.
  std::optional<FaultyLine> faulty =
      FirstFaultyNamesLine(shell::EditorFileContent(txtContent.Text()), app_.shell.DateOrder);
  if (!faulty) return true;
  ui::ShowMessage(app_.platform, RefusedSaveText(*faulty), ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

// A save from the editor lifts the hold on the lock, unlike a save of the natal person, which sets
// it.
void NamesEditor::AfterSave() { app_.people.NamesJustSaved = 0; }

}  // namespace people
