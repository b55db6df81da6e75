/*
 * Lists the places of the current cities file and writes a clicked one into an input window. The
 * file's text goes through ParseCitiesFile into Cities, which holds the records, and from there
 * into the sorted list, which holds their names alone. A click goes back from the name to the
 * record and on to FillPlaceFromCity, which picks the window to fill. The path in the people state
 * decides which file the label, the list and the editor work on.
 */
#include "people/CitiesWindow.h"

#include <cctype>

#include "app/App.h"
#include "common/TextFile.h"
#include "people/CitiesEditor.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/RecordLineChecks.h"
#include "shell/FileChooser.h"

namespace people {

namespace {

// The damaged file's message, naming the first line that holds no whole record: the
// reader counts fields, not lines, so that line is where the damage starts, even when
// the reader meets it only at the end.
void ShowCitiesFileError(App& app, const std::string& text) {
  std::string message =
      "You have an error in the current cities file. You need to check and see if "
      "you have entered the data correctly and in the proper amount. Please correct the data by "
      "clicking on the Edit this List command button in the Cities window and edit the incorrect data.";
  if (std::optional<FaultyLine> faulty = FirstLineWithoutItsRecord(text, kCitiesRecord)) {
    message += " " + FaultyLineText(*faulty) + ".";
  }
  ui::ShowMessage(app.platform, message, ui::MsgIcon::Critical, "Error!");
}

void ShowCityFormatError(App& app) {
  ui::ShowMessage(app.platform,
                  "Format error or typographical error in selected data. Please correct this data entry by "
                  "clicking on the Edit this List command button in the Cities window and editing the data "
                  "associated with your chosen city.",
                  ui::MsgIcon::Critical, "Error!");
}

void ShowUnreadableFile(App& app, const std::filesystem::path& file) {
  ui::ShowMessage(app.platform, "The cities file " + file.string() + " could not be read.",
                  ui::MsgIcon::Critical, "Error!");
}

}  // namespace

std::filesystem::path CurrentCitiesFile(const App& app) {
  if (app.people.CitiesFilePath.empty()) return app.ProgramFile("GA_MA.LL");
  return app.people.CitiesFilePath;
}

std::string FileNameInCapitals(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name) {
    // Only the ASCII letters are changed, so the bytes of other characters in a name pass through
    // as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

CitiesWindow::CitiesWindow(App& app)
    : ui::Form(app.desktop, "Geograph"),
      Command1(*this, "Command1"),
      lblCitiesOnFile(*this, "lblCitiesOnFile"),
      CitiesOnFile(*this, "CitiesOnFile"),
      cmdNewFileList(*this, "cmdNewFileList"),
      cmdEditList(*this, "cmdEditList"),
      app_(app) {
  MakeFixedDialog();
  backColor = ui::kGray;
  SetCaption("Cities");
  // The names window's place and width: the cities window takes its turn there,
  // clear of the second-chart window on its right.
  SetGeometry({3645, 345, 2385, 5175});
  Command1.SetCaption("Click here for names");
  Command1.SetGeometry({60, 60, 2175, 330});
  lblCitiesOnFile.SetGeometry({60, 420, 2175, 255});
  lblCitiesOnFile.SetAlignment(ui::Alignment::Center);
  lblCitiesOnFile.SetForeColor(ui::kDarkBlue);
  // The sorted list does not follow the order of Cities, so a row number is no record number; a
  // click looks the record up by its text.
  CitiesOnFile.SetSorted(true);
  CitiesOnFile.SetGeometry({60, 690, 2175, 3510});
  cmdNewFileList.SetCaption("Change List");
  cmdNewFileList.SetGeometry({60, 4260, 1065, 330});
  cmdEditList.SetCaption("Edit this List");
  cmdEditList.SetGeometry({1170, 4260, 1065, 330});
  SetDefaultButton(&cmdNewFileList);

  onLoad = [this] { Form_Load(); };
  CitiesOnFile.onClick = [this] { CitiesOnFile_Click(); };
  cmdNewFileList.onClick = [this] { cmdNewFileList_Click(); };
  cmdEditList.onClick = [this] { cmdEditList_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void CitiesWindow::Form_Load() {
  // Emptied first, so that no city of an earlier load stays behind when the file cannot be read.
  Cities.Clear();
  ShowCitiesFileName();
  std::filesystem::path file = CurrentCitiesFile(app_);
  if (!ReadCitiesFile(file)) ShowUnreadableFile(app_, file);
}

void CitiesWindow::ShowCitiesFileName() {
  lblCitiesOnFile.SetCaption(FileNameInCapitals(CurrentCitiesFile(app_).string()));
}

bool CitiesWindow::ReadCitiesFile(const std::filesystem::path& file) {
  std::optional<std::string> text = common::ReadWholeFile(file);
  if (!text) return false;
  FillList(std::move(*text));
  return true;
}

void CitiesWindow::FillList(std::string text) {
  // The parser gets a copy, for the damage message below needs the whole text again to find the
  // faulty line.
  CitiesFileContent content = ParseCitiesFile(text);
  Cities = std::move(content.records);
  CitiesOnFile.SetRedraw(false);
  CitiesOnFile.Clear();
  std::vector<ui::ListRow> rows;
  rows.reserve(Cities.CityNames.size());
  for (const std::string& name : Cities.CityNames) rows.push_back({name, 0});
  CitiesOnFile.AddItems(std::move(rows));
  CitiesOnFile.SetRedraw(true);
  // Shown last, when the whole records before the damage are already listed and can be used.
  if (content.damaged) ShowCitiesFileError(app_, text);
}

void CitiesWindow::CitiesOnFile_Click() {
  if (CitiesOnFile.ListIndex() < 0) return;
  // With two rows of the same text, Find gives the first record in file order whichever row was
  // clicked. A text that is not found gives -1, which ends in the format message.
  FillPlaceFromCity(app_, Cities.Find(CitiesOnFile.SelectedText()));
}

void CitiesWindow::cmdNewFileList_Click() {
  std::string chosen = shell::ChooseCitiesFile(app_, "*.LL");
  if (chosen.empty()) return;
  std::optional<std::string> text = common::ReadWholeFile(chosen);
  if (!text) {
    // The current file stays in use; the chooser has emptied the list, so it is read again.
    ShowUnreadableFile(app_, chosen);
    ReadCitiesFile(CurrentCitiesFile(app_));
    return;
  }
  // The path changes only once the new file has been read, and before the label is written, since
  // the label takes its name from this path.
  app_.people.CitiesFilePath = chosen;
  ShowCitiesFileName();
  FillList(std::move(*text));
}

void CitiesWindow::cmdEditList_Click() {
  std::filesystem::path file = CurrentCitiesFile(app_);
  // The text is thrown away; this read only tests that the file opens, so that the editor is not
  // shown on one that does not.
  if (!common::ReadWholeFile(file)) {
    ShowUnreadableFile(app_, file);
    return;
  }
  app_.longLat.OpenOn(file);
}

void CitiesWindow::Command1_Click() {
  Unload();
  // Unloading first makes Show load the names window afresh instead of bringing back the one that
  // stands.
  app_.names.Unload();
  app_.names.Show();
}

bool FillPlaceFromCity(App& app, int k) {
  // The record is read in full before the first box is written, so a malformed latitude cannot
  // leave a new longitude behind.
  std::optional<CityPlace> place = ReadCityPlace(app.geograph.Cities, k);
  if (!place) {
    ShowCityFormatError(app);
    return false;
  }
  bool second = app.inputD1.chk2ndPerson.Value() == 1;
  BirthDataControls c = second ? app.inputD1.Birth() : app.inputD.Birth();
  // The side is chosen before the zone is written, so the zone sign rule acts on the
  // old zone and the file's zone then stands as written.
  c.longDeg.SetText(place->longitude.degrees);
  (place->longitude.negativeSide ? c.east : c.west).SetValue(true);
  c.longMin.SetText(place->longitude.minutes);
  c.zone.SetText(place->zone);
  c.latDeg.SetText(place->latitude.degrees);
  (place->latitude.negativeSide ? c.south : c.north).SetValue(true);
  c.latMin.SetText(place->latitude.minutes);
  // The second-chart window was written directly. Going on would copy the natal place over it
  // while "Use natal data" is ticked, or set it back to now when it is not.
  if (second) return true;
  ApplyUseNatalData(app);
  return true;
}

void ShowCitiesWindowAfresh(App& app) {
  app.geograph.Unload();
  app.geograph.Show();
}

}  // namespace people
