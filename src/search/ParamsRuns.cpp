#include "search/ParamsRuns.h"

#include <string>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "shell/ReportBufferRules.h"

namespace search {

namespace {

// The settings Search makes for its length and the fixed ones it leaves on every exit:
// "Asc only" selected, "Cosmodynes put in natal chart?" unticked, the Magi mode off.
class SearchSettings {
 public:
  explicit SearchSettings(App& app) : app_(app) {
    app_.inputD1.Option1.SetValue(true);
    app_.params.Check21.SetValue(1);
    app_.shell.RunMode.MagiSearchMode = 1;
  }
  ~SearchSettings() {
    app_.shell.RunMode.MagiSearchMode = 0;
    try {
      app_.inputD1.Option2.SetValue(true);
      app_.params.Check21.SetValue(0);
    } catch (...) {
    }
  }
  SearchSettings(const SearchSettings&) = delete;
  SearchSettings& operator=(const SearchSettings&) = delete;

 private:
  App& app_;
};

// One search pass per compared pair, through the chart slots or given directly.
class SearchPass : public comparison::PairPass {
 public:
  void PassOnCharts(App& app) override {
    int& pairMode = app.shell.RunMode.PairSearchMode;
    pairMode = 1;
    try {
      PrepareSearchRun(app);
      RunCriteriaSearch(app);
    } catch (...) {
      pairMode = 0;
      throw;
    }
    pairMode = 0;
  }
  void PassOnPair(App& app, const comparison::BatchPair& pair) override { RunPairPass(app, pair); }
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
  SearchSettings settings(app);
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
