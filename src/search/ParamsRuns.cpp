#include "search/ParamsRuns.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "shell/ControlValues.h"
#include "shell/ReportBufferRules.h"
#include "shell/ScopedFlag.h"

namespace search {

namespace {

// One search pass per compared pair, through the chart slots or given directly.
class SearchPass : public comparison::PairPass {
 public:
  void PassOnCharts(App& app) override {
    shell::ScopedFlag pairMode(app.shell.RunMode, &common::RunModeFlags::PairSearchMode);
    PrepareSearchRun(app);
    RunCriteriaSearch(app);
  }
  Judge MakeJudge(App& app) override { return MakePairJudge(app); }
  void KeepPass(App& app, JudgedPass judged) override { KeepPairPass(app, std::move(judged)); }
  void AfterLastPass(App& app) override { SettleAfterPairPasses(app); }
};

}  // namespace

void AskStartingYear(App& app, const std::string& defaultYear) {
  std::string year = app.platform.InputBox(kStartingYearPrompt, kStartingYearTitle, defaultYear);
  if (year.empty()) return;
  people::DiurnalInputWindow& d1 = app.inputD1;
  d1.txtDiurnalMonth.SetText(app.inputD.txtMonth.Text());
  d1.txtDiurnalDay.SetText(app.inputD.txtDay.Text());
  d1.txtDiurnalYear.SetText(year);
}

bool StartDayRun(App& app) {
  chart::HideInputAndCompute(app);
  return app.chart.InputErrorFlag == 0;
}

void RunParamsSearch(App& app, const SearchRunOptions& options) {
  // "Asc only" selected, "Cosmodynes put in natal chart?" unticked and the Magi mode
  // off on every exit.
  shell::ControlValues settings;
  settings.Select(app.inputD1.Option1, app.inputD1.Option2).Set(app.params.Check21, 1, 0);
  shell::ScopedFlag magi(app.shell.RunMode, &common::RunModeFlags::MagiSearchMode);
  AskStartingYear(app, app.inputD.txtYear.Text());
  if (!StartDayRun(app)) return;
  PrepareSearchRun(app);
  RunCriteriaSearch(app, options);
}

void RunParamsAllVsAll(App& app, const comparison::BatchRunOptions& options) {
  SearchPass pass;
  comparison::RunPairSearchAllVsAll(app, pass, options);
}

void RunParamsOneVsAll(App& app, const comparison::BatchRunOptions& options) {
  SearchPass pass;
  comparison::RunPairSearchOneVsAll(app, pass, options);
}

}  // namespace search
