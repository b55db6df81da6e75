#pragma once
// What the batch-run tests share: a names file written from a table, the choices a
// run reads, and a progress sink that records what it is told.

#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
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

// The people of the batch-run tests: men and women, East and South places, a noon birth and one at 12 A.M.,
// stored hours 0 and 13, a zone of -5.5, a person whose latitude minutes (75) the checks
// of both windows refuse, one above the polar circle,
// and births from 1902 to 1999 so that the year filter bites.
inline const std::vector<Person> kRoster = {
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
// A record whose date cannot be read.
inline const Person kBadDate{"M Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
// Under date order 2 the year-first rewrite leaves this date without a blank in fifth
// place, so every load rewrites it again, until it no longer reads.
inline const Person kShortYear{"F Short Year", "05 Mar 960", "5.00", "A", "5", "074.00", "40.43", ""};
// A day that the change of calendars left out, and a place beyond the pole: the checks
// of both windows refuse them, whatever the house system.
inline const Person kLeftOutDay{"F Greta Change", "10 Oct 1582", "1.00", "P", "-1", "-012.29", "41.54", ""};
inline const Person kBeyondThePole{"M Nils Pole", "02 Feb 1970", "4.10", "P", "0", "010.00", "95.00", ""};

// Many people for the runs that fill the report: named "<sex> P<k>", alternately men
// and women (or all of one sex), born in 1960, 1961 or 1962 in one place, so that every
// pair passes a years filter of 2 or more. The people point into the names it keeps.
class Crowd {
 public:
  explicit Crowd(int count, const char* sexes = "mf") {
    const std::string codes = sexes;
    const char* dates[] = {"05 Mar 1960", "14 Jul 1962", "22 Nov 1961"};
    names_.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      names_.push_back(std::string(1, codes[static_cast<std::size_t>(k) % codes.size()]) + " P" + std::to_string(k));
    }
    for (int k = 0; k < count; ++k) {
      people_.push_back({names_[static_cast<std::size_t>(k)].c_str(), dates[k % 3], "10.30", "A", "5", "074.00",
                         "40.43", ""});
    }
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  const std::vector<Person>& people() const { return people_; }

 private:
  std::vector<std::string> names_;
  std::vector<Person> people_;
};
// The roster's people of these names, in this order.
inline std::vector<Person> RosterPeople(std::initializer_list<std::string_view> names) {
  std::vector<Person> people;
  for (std::string_view name : names) {
    for (const Person& p : kRoster) {
      if (p.name == name) people.push_back(p);
    }
  }
  return people;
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
  app.shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, static_cast<float>(s.orderedPairs));
  app.shell.OptionValues.Set(Slot::EmptyReportAfterChart, static_cast<float>(s.emptyAfterChart));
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
