#pragma once
// Geograph, the cities window: the places of the current cities file in a sorted
// list; a click fills the place and zone of the natal window, or of the second-chart
// window when "2nd Person" is ticked. It changes to another cities file, opens the
// cities editor and hands over to the names window.

#include <filesystem>
#include <string>

#include "people/CitiesFile.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Static.h"

class App;

namespace people {

class CitiesWindow : public ui::Form {
 public:
  explicit CitiesWindow(App& app);

  ui::CommandButton Command1;  // "Click here for names"
  ui::Label lblCitiesOnFile;
  ui::ListBox CitiesOnFile;
  ui::CommandButton cmdNewFileList;  // "Change List"
  ui::CommandButton cmdEditList;     // "Edit this List"

  // The places listed, in file order.
  CityRecord Cities;

  // The label: the file name of the current cities file, in capitals.
  void ShowCitiesFileName();
  // Reads a cities file into Cities and the list; false when it cannot be read (the
  // list and Cities are then left as they were).
  bool ReadCitiesFile(const std::filesystem::path& file);

 private:
  void Form_Load();
  // Cities and the list from a cities file's text; the damage message when a record is cut short.
  void FillList(std::string text);
  void CitiesOnFile_Click();
  void cmdNewFileList_Click();
  void cmdEditList_Click();
  void Command1_Click();
  App& app_;
};

// The cities file in use: CitiesFilePath, or GA_MA.LL of the program folder when none is set.
std::filesystem::path CurrentCitiesFile(const App& app);

// Record k of the cities window written into the input window that takes places
// (the second-chart window when "2nd Person" is ticked); false, after the format
// message, when the record is missing or malformed, and then nothing is written.
bool FillPlaceFromCity(App& app, int k);

// Closes the cities window when it is loaded, loads it afresh and shows it, so that
// it lists the cities file as last saved.
void ShowCitiesWindowAfresh(App& app);

// The file name part of a path (after its last "\" or "/"), in capitals.
std::string FileNameInCapitals(const std::string& path);

}  // namespace people
