#pragma once
// The application object: owns every subsystem's state, the windows and the
// desktop they live on, and knows the platform and the program folder. Procedures
// take it explicitly; there is no other program-wide state.

#include <filesystem>
#include <string_view>

#include "people/State.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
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
  wheels::State wheels;

  shell::MainWindow mainWindow;
  shell::DataWindow dataWindow;
  shell::TitleWindow titleWindow;
  shell::AboutWindow aboutWindow;
  shell::TipWindow tipWindow;
  shell::ProgressWindow progressWindow;
  shell::WaitWindow waitWindow;
  shell::OptionsEditor optionsEditor;
  shell::OrbEditor orbEditor;
};
