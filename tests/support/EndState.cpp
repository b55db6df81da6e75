/*
 * Flattens the state of an App and its scripted platform into an ordered list of "key = value"
 * strings. EndState makes one Dump, reads the report, comparison, chart, cosmodynes, wheel and
 * names state straight from the App, and hands the same Dump to DumpChart, DumpInput and
 * DumpForms, which append under a key prefix. The order of the lines is the order of the calls, so
 * two results can be compared index by index. Moving a call therefore changes the result even when
 * the state is the same.
 */
#include "support/EndState.h"

#include <cstdio>

#include "people/InputWindows.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

namespace testing_support {

namespace {


// Collects the lines in call order. Keys are not checked for duplicates: a repeated key adds
// another line and replaces nothing, which the list rows and the progress lines below rely on.
class Dump {
 public:
  void Line(const std::string& key, const std::string& value) { lines_.push_back(key + " = " + value); }
  // Writes the double in hexadecimal form, which is exact: 0.5 becomes 0x1p-1, and two values that
  // differ in their last bit give different text, where rounded decimals could look equal. The 64
  // bytes are ample for a sign, the hex digits and the exponent. The radix character follows the C
  // locale, so dumps to be compared need the same one.
  void Number(const std::string& key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    Line(key, text);
  }
  // Takes whatever has size() and an index operator and holds values that convert to double. It
  // writes no size line, so an empty array leaves no trace; three values under "Cusps" give
  // Cusps[0] to Cusps[2].
  template <class Array>
  void Numbers(const std::string& key, const Array& values) {
    for (size_t k = 0; k < values.size(); ++k) Number(key + "[" + std::to_string(k) + "]", values[k]);
  }
  // Writes the size first, so that an empty list still leaves a line and lists of different length
  // already differ at their head.
  void Lines(const std::string& key, const std::vector<std::string>& values) {
    Line(key + ".size", std::to_string(values.size()));
    for (size_t k = 0; k < values.size(); ++k) Line(key + "[" + std::to_string(k) + "]", values[k]);
  }
  // Refers to the Dump's own vector; EndState returns by value, so its caller gets a copy that
  // outlives the Dump.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The key prefix keeps charts of the same layout apart, as in "NatalChart.Cusps[1]" and
// "DiurnalChart.Cusps[1]".
void DumpChart(Dump& d, const std::string& key, const common::ChartSet& c) {
  d.Numbers(key + ".Longitudes", c.Longitudes);
  d.Numbers(key + ".Declinations", c.Declinations);
  d.Numbers(key + ".Speeds", c.Speeds);
  d.Numbers(key + ".Cusps", c.Cusps);
  d.Numbers(key + ".HouseOrderCusps", c.HouseOrderCusps);
  d.Line(key + ".RetrogradeFlags", c.RetrogradeFlags);
  d.Line(key + ".HousePlacementText", c.HousePlacementText);
  d.Line(key + ".SiderealTimeText", c.SiderealTimeText);
  d.Number(key + ".Obliquity", c.Obliquity);
}

// The date goes in twice, once joined from its numbers as day/month/year and once as the stored
// text, so a change in just one of them shows.
void DumpInput(Dump& d, const std::string& key, const common::ChartInput& in) {
  d.Line(key + ".Date", std::to_string(in.Day) + "/" + std::to_string(in.Month) + "/" + std::to_string(in.Year));
  d.Line(key + ".DateText", in.DateText);
  d.Number(key + ".Time", in.Time);
  d.Number(key + ".TimeZone", in.TimeZone);
  d.Line(key + ".AmPm", in.AmPm);
  d.Number(key + ".Longitude", in.Longitude);
  d.Number(key + ".Latitude", in.Latitude);
  d.Line(key + ".Words", in.EastWestWord + " " + in.NorthSouthWord);
}

// Walks the forms, their menu items and their controls in the order the App hands them out. Keys
// are built as form name, dot, item or control name.
void DumpForms(Dump& d, App& app) {
  for (ui::Form* form : app.desktop.Forms()) {
    const std::string f = form->Name();
    // Written before the unloaded forms are skipped, so a form that is loaded in one run and not
    // in the other still makes a difference.
    d.Line(f + ".loaded", form->IsLoaded() ? "1" : "0");
    // An unloaded form holds its design values, and reading one of its menu items
    // would load it: the dump would change what it dumps.
    if (!form->IsLoaded()) continue;
    for (ui::MenuItem* item : form->AllMenuItems()) {
      d.Line(f + "." + item->Name(), item->Caption() + " checked " + std::to_string(item->Checked()) + " enabled " +
                                          std::to_string(item->Enabled()) + " visible " +
                                          std::to_string(item->Visible()));
    }
    d.Line(f + ".shown", form->IsShown() ? "1" : "0");
    d.Line(f + ".caption", form->Caption());
    for (ui::Control* control : form->Controls()) {
      const std::string c = f + "." + control->Name();
      d.Line(c + ".state", std::to_string(control->Visible()) + " " + std::to_string(control->Enabled()));
      // These casts are separate tests, not an else chain: a control gets a line for each class it
      // matches, and one that matches none is still known by its state line above.
      if (auto* box = dynamic_cast<ui::TextBox*>(control)) d.Line(c + ".Text", box->Text());
      if (auto* check = dynamic_cast<ui::CheckBox*>(control)) {
        d.Line(c + ".Check", std::to_string(check->Value()) + " " + check->Caption());
      }
      if (auto* option = dynamic_cast<ui::OptionButton*>(control)) {
        d.Line(c + ".Option", std::to_string(option->Value()) + " " + option->Caption());
      }
      if (auto* button = dynamic_cast<ui::CommandButton*>(control)) d.Line(c + ".Caption", button->Caption());
      if (auto* label = dynamic_cast<ui::Label*>(control)) d.Line(c + ".Caption", label->Caption());
      if (auto* list = dynamic_cast<ui::ListBox*>(control)) {
        d.Line(c + ".ListIndex", std::to_string(list->ListIndex()));
        // The rows share one key without an index; their order tells them apart, and the number of
        // rows is the number of lines.
        for (int row = 0; row < list->ListCount(); ++row) d.Line(c + ".List", list->List(row));
      }
      if (auto* picture = dynamic_cast<ui::Picture*>(control)) {
        // Just the count of the canvas's drawing commands goes in, not what they draw.
        d.Line(c + ".drawn", std::to_string(picture->canvas().Commands().size()));
      }
    }
  }
}

}  // namespace

// Reads the state as it stands at the moment of the call, so the run must have ended. The folder
// is the one that holds the run's REPORTS folder, and progressCalls are the pairs of done and
// total that the caller gathered.
std::vector<std::string> EndState(App& app, ui::ScriptedPlatform& platform,
                                  const std::vector<std::pair<long, long>>& progressCalls,
                                  const std::filesystem::path& folder) {
  Dump d;
  const common::ReportBuffer& r = app.shell.Report;
  d.Line("OutputLine", r.OutputLine);
  // The count and the vector are dumped separately because they are separate state: the vector's
  // own size follows on the ".size" line and need not equal the count.
  d.Line("DataLineCount", std::to_string(r.DataLineCount));
  d.Lines("DataLines", r.DataLines);
  d.Line("PageLineCount", std::to_string(r.PageLineCount));
  d.Lines("PageLines", r.PageLines);
  // The file's bytes become one value, so its line breaks stay inside a single entry of the
  // result.
  d.Line("LASTPAGE.TXT", ReadFileBytes(folder / "REPORTS" / "LASTPAGE.TXT"));

  const comparison::State& cmp = app.comparison;
  d.Line("ResultLineCount", std::to_string(cmp.Results.ResultLineCount));
  d.Lines("ResultLines", cmp.Results.ResultLines);
  d.Number("BatchPowerSum", cmp.Totals.BatchPowerSum);
  d.Number("BatchHarmonySum", cmp.Totals.BatchHarmonySum);
  d.Number("BatchPowerHarmonySum", cmp.Totals.BatchPowerHarmonySum);
  d.Line("BatchPairCount", std::to_string(cmp.Totals.BatchPairCount));
  d.Numbers("BodyAspectPower", cmp.BodyAspectPower);
  d.Numbers("BodyHarmony", cmp.BodyHarmony);
  d.Numbers("BodyDiscord", cmp.BodyDiscord);
  // The row number is part of the key and the column is the index, as in "PowerGrid3[4]".
  for (size_t row = 0; row < 16; ++row) {
    d.Numbers("PowerGrid" + std::to_string(row), cmp.ComparisonPowerGrid[row]);
    d.Numbers("HarmonyGrid" + std::to_string(row), cmp.ComparisonHarmonyGrid[row]);
    // The reception matrix is read for rows 0 to 10 only, while the two grids go on to row 15;
    // without the guard the index would run on with theirs.
    if (row < 11) d.Numbers("ReceptionMatrix" + std::to_string(row), cmp.Receptions.Matrix[row]);
  }
  d.Lines("Receptions", cmp.Receptions.Lines);
  d.Number("LastComparisonHarmony", cmp.LastComparisonHarmony);

  // One line a call, in call order with repeats kept: the pair 3 and 10 gives "progress = 3/10". A
  // run that reports more often therefore differs even if it ends at the same total.
  for (const auto& [done, total] : progressCalls) d.Line("progress", std::to_string(done) + "/" + std::to_string(total));
  for (const auto& m : platform.messages) {
    d.Line("box", m.title + " | " + m.text + " | " + std::to_string(static_cast<int>(m.icon)));
  }
  d.Line("pointer", std::to_string(static_cast<int>(platform.CurrentPointer())));
  d.Line("clipboard", platform.clipboard);

  const common::RunModeFlags& f = app.shell.RunMode;
  // Four flags share one line, so their order here is what tells them apart.
  d.Line("flags", std::to_string(f.BatchMode) + " " + std::to_string(f.BatchFullDetails) + " " +
                      std::to_string(f.DayListMode) + " " + std::to_string(f.GraphRunMode));

  const chart::State& c = app.chart;
  DumpChart(d, "CurrentChart", c.CurrentChart);
  DumpChart(d, "NatalChart", c.NatalChart);
  DumpChart(d, "DiurnalChart", c.DiurnalChart);
  DumpChart(d, "SavedNatalChart", c.SavedNatalChart);
  DumpChart(d, "SavedDiurnalChart", c.SavedDiurnalChart);
  DumpInput(d, "NatalChartInput", c.NatalChartInput);
  DumpInput(d, "DiurnalChartInput", c.DiurnalChartInput);
  d.Line("NatalName", c.NatalName);
  d.Line("NatalAmPmForWheel", c.NatalAmPmForWheel);
  d.Number("NatalJulianDay", c.NatalJulianDay);
  d.Number("DiurnalJulianDay", c.DiurnalJulianDay);
  d.Line("Words", c.EastWestWord + " " + c.NorthSouthWord + " " + c.NatalEastWestWord + " " + c.NatalNorthSouthWord);
  const common::EphemerisRequest& q = c.EphemerisRequest;
  d.Line("Request", std::to_string(q.EphemerisDay) + "/" + std::to_string(q.EphemerisMonth) + "/" +
                        std::to_string(q.EphemerisYear) + " " + q.HouseSystemCode + " " +
                        std::to_string(q.SkipHousesFlag));
  // The hour, minute and place go through Number because std::to_string writes a double with six
  // decimals, which could hide a small difference.
  d.Number("Request.HourUT", q.EphemerisHourUT);
  d.Number("Request.Minute", q.EphemerisMinute);
  d.Number("Request.Longitude", q.HouseLongitude);
  d.Number("Request.Latitude", q.HouseLatitude);
  d.Line("HouseSystemCode", c.HouseSystemCode);
  d.Line("ChartKind", std::to_string(c.ChartKind));
  d.Line("AnglesOption", std::to_string(c.AnglesOption));
  d.Line("InputErrorFlag", std::to_string(c.InputErrorFlag));
  d.Line("LastEphemerisError", c.LastEphemerisError);
  d.Line("CompositeLatitudeText", c.CompositeLatitudeText);

  const cosmodynes::State& cd = app.cosmodynes;
  d.Numbers("Cosmodynes.TotalPower", cd.Results.TotalPower);
  d.Numbers("Cosmodynes.BodyHarmony", cd.Results.BodyHarmony);
  d.Numbers("Cosmodynes.SignPower", cd.Results.SignPower);
  d.Numbers("Cosmodynes.HouseHarmony", cd.Results.HouseHarmony);
  d.Line("BatchSummaryLine", cd.BatchSummaryLine);

  const wheels::State& w = app.wheels;
  d.Lines("WheelLegendLines", w.WheelLegendLines);
  d.Lines("SecondWheelLegendLines", w.SecondWheelLegendLines);
  d.Line("WheelHousePlacementText", w.WheelHousePlacementText);
  d.Numbers("DiurnalWheelLongitudes", w.DiurnalWheelLongitudes);
  d.Line("DiurnalWheelRetrogradeFlags", w.DiurnalWheelRetrogradeFlags);
  d.Line("DualWheelSwitched", std::to_string(w.DualWheelSwitched));

  const people::State& p = app.people;
  const people::NameRecord& n = p.NameRecords;
  // These lists are dumped one field at a time, each with its own size, so a list that has grown
  // out of step with the others is visible.
  d.Lines("NamesFileSexCodes", n.NamesFileSexCodes);
  d.Lines("NamesFileNames", n.NamesFileNames);
  d.Lines("NamesFileDates", n.NamesFileDates);
  d.Lines("NamesFileTimes", n.NamesFileTimes);
  d.Lines("NamesFileAmPm", n.NamesFileAmPm);
  d.Lines("NamesFileTimeZones", n.NamesFileTimeZones);
  d.Lines("NamesFileLongitudes", n.NamesFileLongitudes);
  d.Lines("NamesFileLatitudes", n.NamesFileLatitudes);
  d.Lines("NamesFileEmails", n.NamesFileEmails);
  d.Line("SecondPersonName", p.SecondPersonName);
  d.Line("NamesJustSaved", std::to_string(p.NamesJustSaved));

  DumpForms(d, app);
  return d.lines();
}

}  // namespace testing_support
