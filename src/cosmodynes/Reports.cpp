/*
 * Each report here takes the same path: options are read from the windows and the chart state, the
 * engine scores the chart in the natal slots, and the results are kept in the App's cosmodynes
 * state before they become lines and a copy. Nothing here computes a chart, so the caller must
 * have done that first.
 */
#include "cosmodynes/Reports.h"

#include <string>

#include "app/App.h"
#include "cosmodynes/ReportLines.h"
#include "cosmodynes/ReportText.h"
#include "people/InputWindows.h"
#include "shell/ReportOutput.h"

namespace cosmodynes {

namespace {

bool UseChiron(App& app) { return app.inputD1.chkChiron.Value() == 1; }

ReportOptions ReadReportOptions(App& app, std::string copyHeading) {
  ReportOptions o;
  o.AnglesOption = app.chart.AnglesOption;
  o.UseChiron = UseChiron(app);
  o.BatchMode = app.shell.RunMode.BatchMode == 1;
  o.CopyHeading = std::move(copyHeading);
  return o;
}

std::string NatalCopyHeading(App& app) {
  return CopyHeadingText(app.chart.NatalName, app.chart.NatalChartInput, app.shell.DateOrder);
}

}  // namespace

CosmodynesOptions ReadEngineOptions(App& app) {
  CosmodynesOptions o;
  o.AnglesOption = app.chart.AnglesOption;
  o.RelationshipMode = app.shell.RunMode.RelationshipCosmodynesMode == 1;
  o.UseChiron = UseChiron(app);
  o.BeneficsMalefics = app.inputD1.chkCheck2.Value() == 1;
  // One run flag decides both settings, so natal steps and relationship mode are never on
  // together.
  o.NatalSteps = !o.RelationshipMode;
  return o;
}

shell::ReportCopy BuildNatalCosmodynes(App& app) {
  State& s = app.cosmodynes;
  s.Results = RunCosmodynesEngine(app.chart.NatalChart, ReadEngineOptions(app));
  ReportOptions options = ReadReportOptions(app, NatalCopyHeading(app));
  ReportText text = NatalReportText(s.Results, options);
  // The report buffers stay untouched in batch mode. Outside it, the summary line of an earlier
  // batch run stays in the state.
  if (options.BatchMode) {
    s.BatchSummaryLine = text.BatchSummaryLine;
  } else {
    shell::AppendReportLines(app, text.Lines);
  }
  // The copy is a member of a local, so without the move the return would duplicate it.
  return std::move(text.Copy);
}

void PrintNatalCosmodynes(App& app) {
  app.platform.SetPointer(ui::Pointer::Hourglass);
  shell::ReportCopy copy = BuildNatalCosmodynes(app);
  shell::PutOnClipboard(app.platform, copy);
  app.platform.SetPointer(ui::Pointer::Default);
}

void PrintRelationshipCosmodynes(App& app, RelationshipSource source) {
  app.platform.SetPointer(ui::Pointer::Hourglass);
  State& s = app.cosmodynes;
  s.Results = RunCosmodynesEngine(app.chart.NatalChart, ReadEngineOptions(app));
  // For persons A and B the composite heading reads "  COMPOSITE COSMODYNES of A and B", the
  // second name coming from a check box caption.
  std::string heading = source == RelationshipSource::Composite
                            ? "  COMPOSITE COSMODYNES of " + app.chart.NatalName + " and " +
                                  app.inputD1.chk2ndPerson.Caption()
                            : NatalCopyHeading(app);
  ReportOptions options = ReadReportOptions(app, std::move(heading));
  // The lines are appended below without a batch test, so the options must not carry the run's
  // batch flag.
  options.BatchMode = false;
  ReportText text = RelationshipReportText(s.Results, options);
  shell::AppendReportLines(app, text.Lines);
  shell::PutOnClipboard(app.platform, text.Copy);
  app.platform.SetPointer(ui::Pointer::Default);
}

}  // namespace cosmodynes
