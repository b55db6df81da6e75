#include "shell/Startup.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "app/App.h"
#include "chart/Ephemeris.h"
#include "common/DateText.h"
#include "common/OptionReads.h"
#include "common/ScreenClass.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/LeftoverFiles.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/RegionalFormat.h"
#include "shell/ReportBufferRules.h"
#include "shell/Settings.h"
#include "shell/SmallWindows.h"

namespace shell {

void SetCaptionPrefix(App& app) {
  app.shell.CaptionPrefix = std::string("KoupLera ") + "(Tropical zodiac) - ";
}

void UpdateClockCaption(App& app) {
  common::DateTime now = app.platform.Now();
  app.mainWindow.SetCaption(app.shell.CaptionPrefix + common::FormatDateTime(now, "dd mmm yyyy") + "     " +
                            app.platform.TimeOfDayText(now));
}

void CheckHouseSystemFromOptions(App& app) {
  // Slot 27: 2 Regiomontanus ... 10 Antique in menu order; anything else Placidus.
  const std::optional<int> code = Slot::WholeNumber(app.shell.OptionValues, Slot::HouseSystem);
  auto items = app.mainWindow.HouseSystemItems();
  size_t index = 0;
  if (code && *code >= 2 && *code <= 10) index = static_cast<size_t>(*code - 1);
  items[index]->SetChecked(true);
}

void ReadRegionalDateTimeFormat(App& app) {
  ui::Platform& platform = app.platform;
  RegionalFormat format = shell::ReadRegionalDateTimeFormat(
      platform.SystemSettingsFileLines(),
      [&platform](const std::string& name) { return platform.InternationalSetting(name); });
  app.shell.DateOrder = format.DateOrder;
  app.shell.TwentyFourHourClock = format.TwentyFourHourClock;
}

void StartUp(App& app) {
  State& s = app.shell;
  ui::Platform& platform = app.platform;

  // One copy at a time.
  if (!platform.AcquireSingleInstance(app.ProgramFolder)) {
    ui::ShowMessage(platform, kAlreadyRunningMessage, ui::MsgIcon::Critical, "WARNING!");
    s.ProgramEnded = true;
    platform.EndProgram();
    return;
  }

  // The ephemeris files and the glyph font live in the program folder.
  chart::SetEphemerisPath(app.ProgramFolder);
  std::filesystem::path glyphFont = app.ProgramFile(kGlyphFontFileName);
  if (std::filesystem::exists(glyphFont)) platform.AddFontFile(glyphFont);

  // The options, and the caption prefix of every window.
  ReadOptionsAtStartUp(app);
  SetCaptionPrefix(app);

  // The title window shows while the wheel tables load; its OK ends the wait.
  s.TitleAcknowledged = 0;
  app.titleWindow.Touch();
  // A damaged table is named, and the wheels draw with what it gave.
  if (const std::string damaged = LoadWheelLayoutTables(app); !damaged.empty())
    ui::ShowMessage(platform, damaged, ui::MsgIcon::Critical, "Error!");
  app.titleWindow.cmdOK.SetVisible(true);
  platform.WaitUntil([&s] { return s.TitleAcknowledged == 1; });

  // The saved settings, the regional formats and the run-time state start fresh
  // (two run flags survive); the wheel layout follows the screen.
  platform.SetPointer(ui::Pointer::Hourglass);
  s.DataWindowFontName = "COURIER NEW";
  LoadSettingsFile(app);
  ReadRegionalDateTimeFormat(app);
  int fullDetails = s.RunMode.BatchFullDetails;
  int compositePerson = s.RunMode.CompositePersonNumber;
  s.RunMode = {};
  s.RunMode.BatchFullDetails = fullDetails;
  s.RunMode.CompositePersonNumber = compositePerson;
  ui::Font mainFont = app.mainWindow.GetFont();
  s.MainWindowFontSize = mainFont.size;
  s.MainWindowFontName = mainFont.name;
  s.Report.DataLineCount = 0;
  app.wheels.DualChartsSwapped = 0;
  app.people.NamesJustSaved = 0;
  app.people.LockListState = 0;
  app.people.LockListRestoring = 0;
  ui::ScreenMetrics screen = platform.Screen();
  s.WheelWindowLayout = common::ClassifyScreen(screen.widthTwips, screen.twipsPerPixelX);
  s.OrbFilePath = app.ProgramFile("NATAL.ORB").string();
  s.LastSaveAsPath.clear();

  // The constant tables are built into the program; the menus follow the options.
  CheckHouseSystemFromOptions(app);
  app.mainWindow.mnuWheelsSingleComposite.SetEnabled(false);
  app.mainWindow.mnuDataComposite.SetEnabled(false);
  app.mainWindow.mnuDataCompositeDC.SetEnabled(false);

  // The main window and the input windows, with the focus in the names window.
  app.mainWindow.Show();
  app.people.NamesJustSaved = 1;
  app.inputD.Show();
  app.inputD1.Show();
  app.names.SetFocus();
  platform.SetPointer(ui::Pointer::Default);
  std::error_code ignored;
  std::filesystem::create_directory(app.ProgramFile("REPORTS"), ignored);
  // A save cut short by a kill leaves its temporary file behind.
  RemoveLeftoverFiles(app);
}

void ShutDown(App& app) {
  State& s = app.shell;
  if (s.ShuttingDown) return;
  s.ShuttingDown = true;
  app.platform.RemoveFontFile(app.ProgramFile(kGlyphFontFileName));
  SaveSettingsFile(app);
  ui::Font font = app.mainWindow.GetFont();
  font.name = s.MainWindowFontName;
  font.size = s.MainWindowFontSize;
  app.mainWindow.SetFont(font);
  s.ProgramEnded = true;
  app.platform.EndProgram();
}

void AbandonStartUp(App& app) {
  app.shell.ShuttingDown = true;
  app.shell.ProgramEnded = true;
}

}  // namespace shell
