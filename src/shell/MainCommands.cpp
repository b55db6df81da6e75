/*
 * Carries out the Input and Houses menu commands by resetting shared report, chart and wheel state
 * and swapping the result windows for the input windows. A Houses pick runs the Input command
 * first and then computes, so it passes through the same reset.
 */
#include "shell/MainCommands.h"

#include <vector>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "wheels/AspectListWindow.h"
#include "wheels/GraphWindow.h"
#include "wheels/WheelsWindow.h"

namespace shell {

void InputCommand(App& app) {
  app.shell.Report.DataLineCount = 0;
  if (app.chart.NatalName != "Now") app.people.NamesJustSaved = 0;
  app.shell.LastSaveAsPath.clear();
  if (app.inputD1.chk2ndPerson.Value() != 1) app.wheels.DualWheelSwitched = 0;
  app.wheelsWindow.Unload();
  app.aspectList.Unload();
  app.chart.CompositeLatitudeText.clear();
  app.dataWindow.Unload();
  app.graphWindow.Unload();
  app.inputD.Show();
  app.inputD1.Show();
  app.names.Show();

  people::NatalInputWindow& w = app.inputD;
  if (w.txtName.Text() != "Now") return;
  common::DateTime now = app.platform.Now();
  people::WriteNowDateAndTime(w.Birth(), now);
  // AM is the starting choice, and only an afternoon time moves it to PM.
  w.optAM.SetValue(true);
  bool afternoon = people::IsAfternoon(app, now);
  if (afternoon) w.optPM.SetValue(true);
}

void UncheckHouseSystemItems(App& app) {
  for (ui::MenuItem* item : app.mainWindow.HouseSystemItems()) item->SetChecked(false);
}

void PickHouseSystem(App& app, int itemIndex) {
  // A pick that the computation refuses leaves the check mark where it was, on the
  // system of the charts that still stand.
  const auto items = app.mainWindow.HouseSystemItems();
  // Must be read before the items are unchecked; checked[i] belongs to items[i]. With item 0
  // checked and item 2 picked, a refusal gives 0 its mark back and clears 2.
  std::vector<bool> checked;
  for (const ui::MenuItem* item : items) checked.push_back(item->Checked());

  UncheckHouseSystemItems(app);
  app.mainWindow.HouseSystemItems()[static_cast<size_t>(itemIndex)]->SetChecked(true);
  InputCommand(app);
  chart::HideInputAndCompute(app);
  if (app.chart.InputErrorFlag == 1) {
    for (size_t i = 0; i < items.size(); ++i) items[i]->SetChecked(checked[i]);
  }
}

}  // namespace shell
