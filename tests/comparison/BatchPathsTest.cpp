// Each batch run made both ways, each on its own App from the same fixture: every
// person computed once without the windows, and every pair through the input windows
// and the chart driver. Their ends must agree byte for byte: the report buffers and
// the page file, the result list and the totals, the progress reports, the boxes, every
// loaded window with its controls and menus, the charts and the names file in memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRunsSupport.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

namespace {

using namespace testing_support;
using comparison::BatchPath;

// The fixture: men and women, East and South places, a noon birth and one at 12 A.M.,
// stored hours 0 and 13, a zone of -5.5, a person whose latitude minutes (75) the natal
// checks refuse and the second-chart checks let through, one above the polar circle,
// and births from 1902 to 1999 so that the year filter bites.
const std::vector<Person> kPeople = {
    {"M Arthur Penwell", "14 Feb 1902", "7.45", "A", "0", "000.10", "51.30", ""},
    {"F Mabel Quist", "30 Jun 1937", "12.00", "P", "6", "087.39", "41.51", "mq@example.org"},
    {"M Tomas Reyna", "02 Nov 1928", "3.10", "A", "3", "058.23", "-34.36", "treyna@example.com"},
    {"M Kenji Hayasaka", "17 Jan 1949", "6.55", "P", "-9", "-139.41", "35.41", ""},
    {"F Leonie Marchetti", "09 Sep 1956", "10.05", "A", "-1", "-012.29", "41.54", "leonie@example.org"},
    {"F Ingrid Solvang", "21 Mar 1961", "0.15", "A", "-1", "-018.57", "69.40", ""},
    {"M Paul Okafor", "05 May 1970", "13.30", "A", "-1", "-003.23", "06.27", ""},
    {"F Rosa Lind", "11 Dec 1965", "9.20", "P", "5", "074.00", "40.75", ""},
    {"M Omar Haddad", "28 Aug 1975", "4.40", "P", "-2", "-031.14", "30.03", ""},
    {"F Chloe Garnier", "03 Apr 1980", "11.11", "A", "-1", "-002.21", "48.51", "chloe@example.org"},
    {"M Diego Alvarez", "19 Jul 1984", "8.05", "P", "3", "058.22", "-34.37", ""},
    {"F Amara Nwosu", "14 Oct 1990", "5.50", "A", "-1", "-003.24", "06.28", ""},
    {"M Lars Berg", "29 Jan 1995", "2.35", "P", "-1", "-010.45", "59.55", ""},
    {"F Yuki Tanaka", "07 Jun 1999", "7.07", "A", "-9", "-139.42", "35.40", ""},
    {"M Sam Porter", "16 Sep 1944", "10.50", "P", "8", "118.15", "34.03", ""},
    {"F Nora Quinn", "23 Feb 1952", "1.25", "A", "0", "006.15", "53.20", ""},
    {"M Ivan Petrov", "12 Nov 1967", "6.00", "P", "-3", "-037.37", "55.45", ""},
    {"F Grace Hill", "30 Aug 1972", "12.00", "A", "5", "077.02", "38.54", ""},
    {"M Ravi Menon", "01 Jan 1988", "9.45", "A", "-5.5", "-077.13", "28.38", ""},
    {"F Ana Souza", "18 May 1983", "3.33", "P", "3", "046.38", "-23.33", ""},
    {"M Ken Adler", "09 Mar 1958", "11.59", "P", "5", "087.38", "41.53", "ken@example.org"},
    {"F Eva Brandt", "26 Jul 1993", "4.04", "A", "-1", "-013.24", "52.31", ""},
};
const Person kBadDate{"M Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
// Under date order 2 the year-first rewrite leaves this date without a blank in fifth
// place, so every load rewrites it again, until it no longer reads.
const Person kShortYear{"F Short Year", "05 Mar 960", "5.00", "A", "5", "074.00", "40.43", ""};

enum class Run { AllVsAll, OneVsAll };

struct Case {
  const char* what;
  Run run;
  RunSettings settings;
  const char* selected = "";  // One vs All: the name clicked in the list
  bool withBadDate = false;   // a record whose date cannot be read stands after the tenth
  bool withShortYear = false;  // a record of a three-digit year stands after the tenth
};

const Case kCases[] = {
    {"All vs All, unordered, date order 0", Run::AllVsAll, {}},
    {"All vs All, ordered, opposite sexes, 20 years, date order 2, slot 211, now as chart 2", Run::AllVsAll,
     {1, 1, 2, "Opposite", "20", "0", false}},
    {"All vs All, same sexes, 5 years, date order 1", Run::AllVsAll, {0, 0, 1, "Same", "5", "0", true}},
    {"One vs All, threshold 5", Run::OneVsAll, {0, 0, 0, "All", "99", "5", true}, "F Chloe Garnier"},
    {"One vs All, same sexes, date order 2, slot 211", Run::OneVsAll, {0, 1, 2, "Same", "99", "0", false},
     "M Paul Okafor"},
    {"One vs All, person 1 refused by the natal checks", Run::OneVsAll, {}, "F Rosa Lind"},
    {"One vs All, person 1 above the polar circle", Run::OneVsAll, {}, "F Ingrid Solvang"},
    {"All vs All into a bad date", Run::AllVsAll, {0, 0, 2, "All", "99", "0", true}, "", true},
    {"One vs All into a bad date", Run::OneVsAll, {}, "M Ken Adler", true},
    {"All vs All, a three-digit year under date order 2", Run::AllVsAll, {0, 0, 2, "All", "99", "0", true}, "", false,
     true},
};

// ---- The end state as text ------------------------------------------------------

class Dump {
 public:
  void Line(const std::string& key, const std::string& value) { lines_.push_back(key + " = " + value); }
  void Number(const std::string& key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    Line(key, text);
  }
  template <class Array>
  void Numbers(const std::string& key, const Array& values) {
    for (size_t k = 0; k < values.size(); ++k) Number(key + "[" + std::to_string(k) + "]", values[k]);
  }
  void Lines(const std::string& key, const std::vector<std::string>& values) {
    Line(key + ".size", std::to_string(values.size()));
    for (size_t k = 0; k < values.size(); ++k) Line(key + "[" + std::to_string(k) + "]", values[k]);
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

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

void DumpForms(Dump& d, App& app) {
  for (ui::Form* form : app.desktop.Forms()) {
    const std::string f = form->Name();
    d.Line(f + ".loaded", form->IsLoaded() ? "1" : "0");
    for (ui::MenuItem* item : form->AllMenuItems()) {
      d.Line(f + "." + item->Name(), item->Caption() + " checked " + std::to_string(item->Checked()) + " enabled " +
                                          std::to_string(item->Enabled()) + " visible " +
                                          std::to_string(item->Visible()));
    }
    if (!form->IsLoaded()) continue;
    d.Line(f + ".shown", form->IsShown() ? "1" : "0");
    d.Line(f + ".caption", form->Caption());
    for (ui::Control* control : form->Controls()) {
      const std::string c = f + "." + control->Name();
      d.Line(c + ".state", std::to_string(control->Visible()) + " " + std::to_string(control->Enabled()));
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
        for (int row = 0; row < list->ListCount(); ++row) d.Line(c + ".List", list->List(row));
      }
      if (auto* picture = dynamic_cast<ui::Picture*>(control)) {
        d.Line(c + ".drawn", std::to_string(picture->canvas().Commands().size()));
      }
    }
  }
}

std::vector<std::string> EndState(App& app, ui::ScriptedPlatform& platform, const RecordingProgress& progress,
                                  const std::filesystem::path& folder) {
  Dump d;
  const common::ReportBuffer& r = app.shell.Report;
  d.Line("OutputLine", r.OutputLine);
  d.Line("DataLineCount", std::to_string(r.DataLineCount));
  d.Lines("DataLines", r.DataLines);
  d.Line("PageLineCount", std::to_string(r.PageLineCount));
  d.Lines("PageLines", r.PageLines);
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
  for (size_t row = 0; row < 16; ++row) {
    d.Numbers("PowerGrid" + std::to_string(row), cmp.ComparisonPowerGrid[row]);
    d.Numbers("HarmonyGrid" + std::to_string(row), cmp.ComparisonHarmonyGrid[row]);
    if (row < 11) d.Numbers("ReceptionMatrix" + std::to_string(row), cmp.Receptions.Matrix[row]);
  }
  d.Lines("Receptions", cmp.Receptions.Lines);
  d.Number("LastComparisonHarmony", cmp.LastComparisonHarmony);

  for (const auto& [done, total] : progress.calls) d.Line("progress", std::to_string(done) + "/" + std::to_string(total));
  for (const auto& m : platform.messages) {
    d.Line("box", m.title + " | " + m.text + " | " + std::to_string(static_cast<int>(m.icon)));
  }
  d.Line("pointer", std::to_string(static_cast<int>(platform.CurrentPointer())));
  d.Line("clipboard", platform.clipboard);

  const common::RunModeFlags& f = app.shell.RunMode;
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

  const wheels::State& w = app.wheels;
  d.Lines("WheelLegendLines", w.WheelLegendLines);
  d.Lines("SecondWheelLegendLines", w.SecondWheelLegendLines);
  d.Line("WheelHousePlacementText", w.WheelHousePlacementText);
  d.Numbers("DiurnalWheelLongitudes", w.DiurnalWheelLongitudes);
  d.Line("DiurnalWheelRetrogradeFlags", w.DiurnalWheelRetrogradeFlags);
  d.Line("DualWheelSwitched", std::to_string(w.DualWheelSwitched));

  const people::State& p = app.people;
  const people::NameRecord& n = p.NameRecords;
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

// ---- One run on an App of its own -------------------------------------------------

struct Outcome {
  std::vector<std::string> state;
  long pairs = 0;
};

Outcome RunOnce(const Case& c, BatchPath path) {
  TempFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DATA_DIR)) {
    std::filesystem::copy(entry.path(), folder.path() / entry.path().filename(),
                          std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::create_directories(folder.path() / "REPORTS");
  std::vector<Person> people = kPeople;
  if (c.withBadDate) people.insert(people.begin() + 11, kBadDate);
  if (c.withShortYear) people.insert(people.begin() + 11, kShortYear);
  WriteNamesFile(folder.path() / "NAMES.FIL", people);

  TestPlatform platform;
  App app(platform, folder.path());
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, c.settings);
  if (*c.selected != '\0') SelectName(app, c.selected);
  if (c.withBadDate || c.withShortYear) platform.ExpectMessage();
  RecordingProgress progress;
  if (c.run == Run::AllVsAll) {
    comparison::RunAllVsAll(app, {path, &progress});
  } else {
    comparison::RunOneVsAll(app, {path, &progress});
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  return {EndState(app, platform, progress, folder.path()), static_cast<long>(app.comparison.Totals.BatchPairCount)};
}

class BatchPathsTest : public ::testing::TestWithParam<Case> {};

TEST_P(BatchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const Case& c = GetParam();
  Outcome direct = RunOnce(c, BatchPath::Direct);
  Outcome windows = RunOnce(c, BatchPath::ThroughInputWindows);
  size_t common = std::min(direct.state.size(), windows.state.size());
  for (size_t k = 0; k < common; ++k) {
    ASSERT_EQ(direct.state[k], windows.state[k]) << c.what << ": the first difference, entry " << k;
  }
  ASSERT_EQ(direct.state.size(), windows.state.size()) << c.what;
  if (std::string(c.what).find("refused") == std::string::npos && std::string(c.what).find("polar") == std::string::npos) {
    EXPECT_GT(direct.pairs, 0) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchPathsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
