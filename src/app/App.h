#pragma once
// The application object: owns every subsystem's state, the windows and the
// desktop they live on, and knows the platform and the program folder. Procedures
// take it explicitly; there is no other program-wide state.

#include <filesystem>
#include <memory>
#include <string_view>

#include "chart/Ephemeris.h"
#include "chart/State.h"
#include "common/Threads.h"
#include "comparison/State.h"
#include "cosmodynes/State.h"
#include "people/State.h"
#include "shell/State.h"
#include "ui/Desktop.h"
#include "ui/Platform.h"
#include "wheels/State.h"

namespace shell {
class MainWindow;
class DataWindow;
class TitleWindow;
class AboutWindow;
class TipWindow;
class ProgressWindow;
class WaitWindow;
class OptionsEditor;
class OrbEditor;
class FileChooser;
class PrintWindow;
}  // namespace shell
namespace people {
class NatalInputWindow;
class DiurnalInputWindow;
class NamesWindow;
class NamesEditor;
class CitiesWindow;
class CitiesEditor;
class TimeZoneList;
}  // namespace people
namespace search {
class ParamsWindow;
}  // namespace search
namespace wheels {
class GraphWindow;
class WheelsWindow;
class AspectListWindow;
}  // namespace wheels

class App {
 public:
  App(ui::Platform& platform, std::filesystem::path programFolder);
  ~App();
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
  cosmodynes::State cosmodynes;
  wheels::State wheels;

  // The one door to the ephemeris library, set to read the program folder's files first.
  chart::Ephemeris ephemeris;

  // How every run starts its threads (common/Threads.h): the system's, or in a test
  // one that refuses.
  common::ThreadStarter threads;

 private:
  // The windows are owned here and only forward-declared above, so that a change to
  // one window's header rebuilds only the files that use that window. The owners come
  // first and start empty; the constructor then creates the windows one by one, in
  // the order of the references below, each window finding the ones before it.
  std::unique_ptr<shell::MainWindow> mainWindow_;
  std::unique_ptr<shell::DataWindow> dataWindow_;
  std::unique_ptr<shell::TitleWindow> titleWindow_;
  std::unique_ptr<shell::AboutWindow> aboutWindow_;
  std::unique_ptr<shell::TipWindow> tipWindow_;
  std::unique_ptr<shell::ProgressWindow> progressWindow_;
  std::unique_ptr<shell::WaitWindow> waitWindow_;
  std::unique_ptr<shell::OptionsEditor> optionsEditor_;
  std::unique_ptr<shell::OrbEditor> orbEditor_;
  std::unique_ptr<shell::FileChooser> fileChooser_;
  std::unique_ptr<people::NatalInputWindow> inputD_;
  std::unique_ptr<people::DiurnalInputWindow> inputD1_;
  std::unique_ptr<people::NamesWindow> names_;
  std::unique_ptr<people::NamesEditor> namesEditor_;
  std::unique_ptr<people::CitiesWindow> geograph_;
  std::unique_ptr<people::CitiesEditor> longLat_;
  std::unique_ptr<people::TimeZoneList> timeZone_;
  std::unique_ptr<search::ParamsWindow> params_;
  std::unique_ptr<shell::PrintWindow> printWindow_;
  std::unique_ptr<wheels::GraphWindow> graphWindow_;
  std::unique_ptr<wheels::WheelsWindow> wheelsWindow_;
  std::unique_ptr<wheels::AspectListWindow> aspectList_;

 public:
  // Each window, as the procedures reach it (app.names, app.inputD, ...).
  shell::MainWindow& mainWindow;
  shell::DataWindow& dataWindow;
  shell::TitleWindow& titleWindow;
  shell::AboutWindow& aboutWindow;
  shell::TipWindow& tipWindow;
  shell::ProgressWindow& progressWindow;
  shell::WaitWindow& waitWindow;
  shell::OptionsEditor& optionsEditor;
  shell::OrbEditor& orbEditor;
  shell::FileChooser& fileChooser;
  people::NatalInputWindow& inputD;
  people::DiurnalInputWindow& inputD1;
  people::NamesWindow& names;
  people::NamesEditor& namesEditor;
  people::CitiesWindow& geograph;
  people::CitiesEditor& longLat;
  people::TimeZoneList& timeZone;
  search::ParamsWindow& params;
  shell::PrintWindow& printWindow;
  wheels::GraphWindow& graphWindow;
  wheels::WheelsWindow& wheelsWindow;
  wheels::AspectListWindow& aspectList;  // CWAspect
};
