#pragma once
// The application object: owns every subsystem's state, the windows and the
// desktop they live on, and knows the platform and the program folder. Procedures
// take it explicitly; there is no other program-wide state.

#include <filesystem>
#include <string_view>

#include "chart/Ephemeris.h"
#include "chart/State.h"
#include "comparison/State.h"
#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/State.h"
#include "people/TimeZoneList.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/FileChooser.h"
#include "shell/MainWindow.h"
#include "shell/PrintWindow.h"
#include "shell/SmallWindows.h"
#include "shell/State.h"
#include "shell/TextFileEditor.h"
#include "ui/Desktop.h"
#include "ui/Platform.h"
#include "wheels/State.h"

class App {
 public:
  App(ui::Platform& platform, std::filesystem::path programFolder);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // A file of the program folder, named as the program names it ("REPORTS\\LASTPAGE.TXT").
  std::filesystem::path ProgramFile(std::string_view name) const;

  ui::Platform& platform;
  const std::filesystem::path ProgramFolder;
  ui::Desktop desktop;

  shell::State shell;
  people::State people;
  chart::State chart;
  comparison::State comparison;
  wheels::State wheels;

  // The one door to the ephemeris library, set to read the program folder's files first.
  chart::Ephemeris ephemeris;

  shell::MainWindow mainWindow;
  shell::DataWindow dataWindow;
  shell::TitleWindow titleWindow;
  shell::AboutWindow aboutWindow;
  shell::TipWindow tipWindow;
  shell::ProgressWindow progressWindow;
  shell::WaitWindow waitWindow;
  shell::OptionsEditor optionsEditor;
  shell::OrbEditor orbEditor;
  shell::FileChooser fileChooser;
  people::NatalInputWindow inputD;
  people::DiurnalInputWindow inputD1;
  people::NamesWindow names;
  people::NamesEditor namesEditor;
  people::CitiesWindow geograph;
  people::CitiesEditor longLat;
  people::TimeZoneList timeZone;
  search::ParamsWindow params;
  shell::PrintWindow printWindow;
};
