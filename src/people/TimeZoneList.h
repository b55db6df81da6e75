#pragma once
// TimeZone, the time-zone list: the zones of "TZ.DAT" in the program folder with
// their abbreviations and offsets. A click sets the zone of the input window whose
// "TZ Help" opened the list, its East/West choice left as it is; the list stays open
// for more until Quit, Enter or Esc closes it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

class App;

namespace people {

// The zones of TZ.DAT, as parallel text arrays in file order: records of a name (at
// most 32 characters, no "-"), an abbreviation (at most 4) and an offset in hours,
// West positive.
struct TimeZoneEntry {
  std::vector<std::string> Names;
  std::vector<std::string> Abbreviations;
  std::vector<std::string> Offsets;

  int Count() const { return static_cast<int>(Names.size()); }
  void Clear();
  // The first zone of that name; -1 when there is none.
  int Find(std::string_view name) const;
};

struct TimeZoneFileContent {
  TimeZoneEntry zones;   // the zones read before the end or the damage
  bool damaged = false;  // a field too long, or a record cut short by the end of the file
};

TimeZoneFileContent ParseTimeZoneFile(std::string text);

// A zone's list line, columns lined up for a monospaced font: the name in 32
// columns, " - ", the abbreviation right-aligned in 4, " =" and the offset with its
// integer part right-aligned in 4 ("Eastern", "EST", "5" ends in " EST =   5").
std::string TimeZoneListLine(const std::string& name, const std::string& abbreviation,
                             const std::string& offset);
// The zone name of a list line: the text before its first "-" less the blank in
// front of that "-", without trailing blanks.
std::string ZoneNameOfListLine(const std::string& line);

// Which input window the list fills.
inline constexpr int kTimeZoneTargetNatal = 0;
inline constexpr int kTimeZoneTargetDiurnal = -1;

class TimeZoneList : public ui::Form {
 public:
  explicit TimeZoneList(App& app);

  ui::ListBox lstTimeZones;
  ui::CommandButton Command1;  // "Quit"

  TimeZoneEntry Zones;
  // 0 the natal window, any other value the second-chart window; set by "TZ Help".
  int TimeZoneListTarget = kTimeZoneTargetNatal;

 private:
  void Form_Load();
  void lstTimeZones_Click();
  App& app_;
};

// "TZ Help" of an input window: the list is loaded, placed over the other input
// window and shown (not modal), set to fill the window that asked (0 natal, -1 the
// second chart).
void ShowTimeZoneList(App& app, int target);

// A click on zone k of the list's table: the target window's zone, its East/West
// choice left as it is; false, after the corrupt-file message, when k is no zone.
bool FillZoneFromList(App& app, int k);

}  // namespace people
