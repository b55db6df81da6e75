#include "search/ParamsRuns.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/EphemerisWorker.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "search/SearchText.h"
#include "shell/ControlValues.h"
#include "shell/ReportBufferRules.h"
#include "shell/ScopedFlag.h"
#include "ui/Platform.h"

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
  void KeepPass(App& app, JudgedPass&& judged) override { KeepPairPass(app, std::move(judged)); }
  void AfterLastPass(App& app) override { SettleAfterPairPasses(app); }
};

// The threshold boxes read before the run touches anything; false, after the warning,
// when one holds no number.
bool ThresholdsRead(App& app) {
  const ParamsWindow& p = app.params;
  const std::optional<std::string> refusal =
      PrintThresholdRefusal(p.Text1.Text(), p.Check20.Value() == 1, p.txtHarmonyNeeded.Text());
  if (!refusal) return true;
  ui::ShowMessage(app.platform, *refusal, ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

}  // namespace

std::optional<int> ReadStartingYear(std::string_view answer) {
  const std::optional<double> value = common::WholeNumber(answer);
  if (!value || *value != std::floor(*value) || *value < 1 || *value > 2099) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<DayRunStart> AskStartingYear(App& app, const std::string& defaultYear) {
  DayRunStart start;
  for (;;) {
    const ui::InputAnswer answer = app.platform.InputBox(kStartingYearPrompt, kStartingYearTitle, defaultYear);
    if (answer.cancelled) return std::nullopt;
    if (answer.text.empty()) break;
    start.year = ReadStartingYear(answer.text);
    if (start.year) break;
    ui::ShowMessage(app.platform, kStartingYearRefusal, ui::MsgIcon::Exclamation, "Warning!");
  }
  const std::optional<std::int16_t> lastDay = AskLastDayIndex(app);
  if (!lastDay) return std::nullopt;
  start.lastDayIndex = *lastDay;
  return start;
}

bool StartDayRun(App& app, const DayRunStart& start) {
  if (start.year) {
    // The birthday in the starting year; a 29 February birth has none in a common year
    // and starts on the day after 28 February.
    std::string month = app.inputD.txtMonth.Text();
    std::string day = app.inputD.txtDay.Text();
    if (common::WholeNumber(month) == 2.0 && common::WholeNumber(day) == 29.0 &&
        chart::DateNamesNoDay(*start.year, 2, 29)) {
      month = "3";
      day = "1";
    }
    people::DiurnalInputWindow& d1 = app.inputD1;
    d1.txtDiurnalMonth.SetText(month);
    d1.txtDiurnalDay.SetText(day);
    d1.txtDiurnalYear.SetText(std::to_string(*start.year));
  }
  chart::HideInputAndCompute(app);
  return app.chart.InputErrorFlag == 0;
}

void RunParamsSearch(App& app, const SearchRunOptions& options) {
  if (!ThresholdsRead(app)) return;
  const std::optional<DayRunStart> start = AskStartingYear(app, app.inputD.txtYear.Text());
  if (!start) return;
  // A limit of open files too low for the workers ends the run before it changes anything.
  if (!options.onProgramThread) chart::CheckOneEphemerisWorkerFits(app.threads);
  // "Asc only" selected, "Cosmodynes put in natal chart?" unticked and the Magi mode
  // off on every exit.
  shell::ControlValues settings;
  settings.Select(app.inputD1.Option1, app.inputD1.Option2).Set(app.params.Check21, 1, 0);
  shell::ScopedFlag magi(app.shell.RunMode, &common::RunModeFlags::MagiSearchMode);
  if (!StartDayRun(app, *start)) return;
  PrepareSearchRun(app);
  SearchRunOptions days = options;
  days.lastDayIndex = start->lastDayIndex;
  RunCriteriaSearch(app, days);
}

void RunParamsAllVsAll(App& app, const comparison::BatchRunOptions& options) {
  if (!ThresholdsRead(app)) return;
  SearchPass pass;
  comparison::RunPairSearchAllVsAll(app, pass, options);
}

void RunParamsOneVsAll(App& app, const comparison::BatchRunOptions& options) {
  if (!ThresholdsRead(app)) return;
  SearchPass pass;
  comparison::RunPairSearchOneVsAll(app, pass, options);
}

}  // namespace search
