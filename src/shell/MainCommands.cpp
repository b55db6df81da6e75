#include "shell/MainCommands.h"

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "shell/ReportBuffer.h"

namespace shell {

void InputCommand(App& app) {
  app.shell.Report.DataLineCount = 0;
  if (app.chart.NatalName != "Now") app.people.NamesJustSaved = 0;
  app.shell.LastSaveAsPath.clear();
  if (app.inputD1.chk2ndPerson.Value() != 1) app.wheels.DualWheelSwitched = 0;
  app.chart.CompositeLatitudeText.clear();
  app.dataWindow.Unload();
  app.inputD.Show();
  app.inputD1.Show();
  app.names.Show();

  people::NatalInputWindow& w = app.inputD;
  if (w.txtName.Text() != "Now") return;
  common::DateTime now = app.platform.Now();
  people::WriteNowDateAndTime(w.Birth(), now);
  w.optAM.SetValue(true);
  bool afternoon = people::IsAfternoon(app, now);
  if (afternoon) w.optPM.SetValue(true);
}

void UncheckHouseSystemItems(App& app) {
  for (ui::MenuItem* item : app.mainWindow.HouseSystemItems()) item->SetChecked(false);
}

void PickHouseSystem(App& app, int itemIndex) {
  UncheckHouseSystemItems(app);
  app.mainWindow.HouseSystemItems()[static_cast<size_t>(itemIndex)]->SetChecked(true);
  InputCommand(app);
  app.inputD.Hide();
  app.inputD1.Hide();
  app.names.Hide();
  app.geograph.Hide();
  app.params.Hide();
  app.timeZone.Unload();
  app.tipWindow.Unload();
  EmptyDataBuffer(app.shell.Report);
  EmptyPageBuffer(app.shell.Report);
  chart::CalcNatalAndDiurnalCharts(app);
}

}  // namespace shell
