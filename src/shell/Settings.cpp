#include "shell/Settings.h"

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"

namespace shell {

void LoadSettingsFile(App& app) {
  SettingsValues values;
  values.DataFile = app.ProgramFile("NAMES.FIL").string();
  values.GeoDataFile = app.ProgramFile("GA_MA.LL").string();
  values.AtlasDir = app.people.AtlasFolder;
  if (auto lines = common::ReadTextLines(app.ProgramFile(kSettingsFileName)))
    ParseSettingsLines(*lines, values);

  State& s = app.shell;
  s.DataFontSize = values.FontSize;
  s.DataFontBold = values.FontBold;
  s.DataFontItalic = values.FontItalic;
  app.mainWindow.SetGeometry({values.MainLeft, values.MainTop, values.MainWidth, values.MainHeight});
  s.DataWindowTop = values.DataTop;
  s.DataWindowLeft = values.DataLeft;
  s.DataWindowHeight = values.DataHeight;
  s.DataWindowWidth = values.DataWidth;
  app.people.NamesFilePath = values.DataFile;
  app.people.CitiesFilePath = values.GeoDataFile;
  app.people.AtlasFolder = values.AtlasDir;
  app.wheels.WheelHalfExtent = values.StartScale;
  app.wheels.WheelChartType = values.TypeChart;
}

void SaveSettingsFile(App& app) {
  const State& s = app.shell;
  ui::Rect main = app.mainWindow.Geometry();
  SettingsValues values;
  values.FontSize = s.DataFontSize;
  values.FontBold = s.DataFontBold;
  values.FontItalic = s.DataFontItalic;
  values.MainTop = static_cast<float>(main.top);
  values.MainLeft = static_cast<float>(main.left);
  values.MainHeight = static_cast<float>(main.height);
  values.MainWidth = static_cast<float>(main.width);
  values.DataTop = s.DataWindowTop;
  values.DataLeft = s.DataWindowLeft;
  values.DataHeight = s.DataWindowHeight;
  values.DataWidth = s.DataWindowWidth;
  values.DataFile = app.people.NamesFilePath;
  values.GeoDataFile = app.people.CitiesFilePath;
  values.AtlasDir = app.people.AtlasFolder;
  values.StartScale = app.wheels.WheelHalfExtent;
  values.TypeChart = app.wheels.WheelChartType;
  // Written through a temporary file: a failed exit never leaves half a settings file.
  // The program is ending and has no one to tell; the old settings file then stays.
  // The program names the file, so whatever stands under its name is replaced, never
  // written through.
  static_cast<void>(common::WriteProgramFileAtomically(app.ProgramFile(kSettingsFileName),
                                                       common::JoinCrLf(SettingsFileLines(values))));
}

}  // namespace shell
