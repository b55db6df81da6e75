#pragma once
// What the batch-run tests share: a names file written from a table, the choices a
// run reads, and a progress sink that records what it is told.

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/OptionSlots.h"
#include "comparison/BatchRuns.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/LongRun.h"
#include "support/TestSupport.h"

namespace testing_support {

// One line of a names file: name, date, time, A/P, zone, longitude, latitude, e-mail.
struct Person {
  const char* name;
  const char* date;
  const char* time;
  const char* ampm;
  const char* zone;
  const char* longitude;
  const char* latitude;
  const char* email;
};

inline void WriteNamesFile(const std::filesystem::path& file, const std::vector<Person>& people) {
  std::ofstream out(file, std::ios::binary);
  for (const Person& p : people) {
    out << p.name << "," << p.date << "," << p.time << "," << p.ampm << "," << p.zone << "," << p.longitude << ","
        << p.latitude << "," << p.email << "\r\n";
  }
}

class RecordingProgress : public shell::ProgressSink {
 public:
  void Report(long done, long total) override { calls.emplace_back(done, total); }
  std::vector<std::pair<long, long>> calls;
};

// The choices a run reads, set the same way on every App of a test.
struct RunSettings {
  int orderedPairs = 0;     // slot 36
  int emptyAfterChart = 0;  // slot 211
  int dateOrder = 0;
  const char* sexes = "All";  // "All", "Same" or "Opposite"
  const char* years = "99";   // Text2
  const char* threshold = "0";  // Text1
  bool useNatalData = true;
};

inline void Apply(App& app, const RunSettings& s) {
  app.shell.OptionValues.slot[Slot::AllVsAllOrderedPairs] = static_cast<float>(s.orderedPairs);
  app.shell.OptionValues.slot[Slot::EmptyReportAfterChart] = static_cast<float>(s.emptyAfterChart);
  app.shell.DateOrder = static_cast<std::int16_t>(s.dateOrder);
  std::string sexes = s.sexes;
  (sexes == "Same" ? app.params.optSame : sexes == "Opposite" ? app.params.optOpposite : app.params.optAll)
      .SetValue(true);
  app.names.Text2.SetText(s.years);
  app.names.Text1.SetText(s.threshold);
  app.inputD1.chkNatOrNow.SetValue(s.useNatalData ? 1 : 0);
}

// Selects the list row that shows this name, as a click would.
inline void SelectName(App& app, const std::string& name) {
  ui::ListBox& list = app.names.NamesOnFile;
  for (int row = 0; row < list.ListCount(); ++row) {
    if (list.List(row) == name) list.UserClick(row);
  }
}

}  // namespace testing_support
