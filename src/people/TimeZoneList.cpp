/*
 * Reads a table of time zones from a file, shows it as a sorted list and writes the offset of a
 * clicked zone into one of two input windows. Form_Load parses TZ.DAT into Zones and makes a
 * fixed-column line of each zone. A click goes the other way: it cuts the name out of the line,
 * finds its index in Zones and hands that to FillZoneFromList. TimeZoneListTarget, set by
 * ShowTimeZoneList before the window is shown, picks the text box.
 */
#include "people/TimeZoneList.h"

#include "app/App.h"
#include "chart/ColumnAlign.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/TextColumns.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"

namespace people {

namespace {

// The same widths limit the fields in ParseTimeZoneFile and pad them in TimeZoneListLine, so a
// parsed name or abbreviation fits its column.
constexpr size_t kNameWidth = 32;
constexpr size_t kAbbreviationWidth = 4;

void ShowCorruptTable(App& app) {
  ui::ShowMessage(app.platform, "The file TZ.DAT is corrupt.", ui::MsgIcon::Critical, "Error!");
}

std::string PaddedRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string PaddedLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void TimeZoneEntry::Clear() { common::ClearColumns(Names, Abbreviations, Offsets); }

int TimeZoneEntry::Find(std::string_view name) const { return common::FindRow(Names, name); }

TimeZoneFileContent ParseTimeZoneFile(std::string text) {
  TimeZoneFileContent content;
  common::FieldReader reader(std::move(text));
  while (!reader.AtEnd()) {
    std::optional<std::string> name = reader.Next();
    // An empty name ends the table without counting as damage.
    if (!name || name->empty()) break;
    std::optional<std::string> abbreviation;
    std::optional<std::string> offset;
    // The fields are read inside the condition, left to right, so one too long or missing stops
    // the reading there; the zones already stored stay.
    if (name->size() > kNameWidth || !(abbreviation = reader.Next()) ||
        abbreviation->size() > kAbbreviationWidth || !(offset = reader.Next())) {
      content.damaged = true;
      break;
    }
    // Stored only once all three fields are in, which keeps the arrays equally long and one index
    // good for all three.
    content.zones.Names.push_back(std::move(*name));
    content.zones.Abbreviations.push_back(std::move(*abbreviation));
    content.zones.Offsets.push_back(std::move(*offset));
  }
  return content;
}

std::string TimeZoneListLine(const std::string& name, const std::string& abbreviation,
                             const std::string& offset) {
  return PaddedRight(name, kNameWidth) + " - " + PaddedLeft(abbreviation, kAbbreviationWidth) + " =" +
         chart::PadSignedTo4(offset);
}

std::string ZoneNameOfListLine(const std::string& line) {
  // For "Eastern" the dash stands at index 33, after 32 name columns and a blank; the name is cut
  // to 33 characters, then 32, then trimmed to "Eastern".
  size_t dash = line.find('-');
  std::string name = line.substr(0, dash);
  if (dash != std::string::npos && !name.empty()) name.pop_back();
  size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

TimeZoneList::TimeZoneList(App& app)
    : ui::Form(app.desktop, "TimeZone"),
      lstTimeZones(*this, "lstTimeZones"),
      Command1(*this, "Command1"),
      app_(app) {
  MakeFixedDialog();
  SetCaption("Time Zones");
  // Wide enough for a whole line of the list (48 characters of the 9 point face,
  // the offset last) beside the list's scroll bar.
  SetGeometry({600, 600, 5910, 4395});
  // Sorted rows need not stand in file order, so a row's index is no index into Zones; a click
  // looks the zone up by name.
  lstTimeZones.SetSorted(true);
  lstTimeZones.SetFont({"Courier New", 9, false, false, false});
  lstTimeZones.SetGeometry({120, 120, 5580, 3210});
  Command1.SetCaption("Quit");
  Command1.SetGeometry({2295, 3450, 1215, 375});
  SetDefaultButton(&Command1);
  SetCancelButton(&Command1);  // Esc closes the list too

  onLoad = [this] { Form_Load(); };
  lstTimeZones.onClick = [this] { lstTimeZones_Click(); };
  Command1.onClick = [this] { Unload(); };
}

void TimeZoneList::Form_Load() {
  Zones.Clear();
  std::filesystem::path file = app_.ProgramFile("TZ.DAT");
  std::optional<std::string> text = common::ReadWholeFile(file);
  if (!text) {
    ui::ShowMessage(app_.platform, "The file " + file.string() + " could not be read.", ui::MsgIcon::Critical,
                    "Error!");
    return;
  }
  TimeZoneFileContent content = ParseTimeZoneFile(std::move(*text));
  Zones = std::move(content.zones);
  lstTimeZones.SetRedraw(false);
  std::vector<ui::ListRow> rows;
  for (int k = 0; k < Zones.Count(); ++k) {
    size_t i = static_cast<size_t>(k);
    rows.push_back({TimeZoneListLine(Zones.Names[i], Zones.Abbreviations[i], Zones.Offsets[i]), 0});
  }
  lstTimeZones.AddItems(std::move(rows));
  lstTimeZones.SetRedraw(true);
  // Told last, when the zones read before the damage are already in the list.
  if (content.damaged) ShowCorruptTable(app_);
}

void TimeZoneList::lstTimeZones_Click() {
  if (lstTimeZones.ListIndex() < 0) return;
  FillZoneFromList(app_, Zones.Find(ZoneNameOfListLine(lstTimeZones.SelectedText())));
}

bool FillZoneFromList(App& app, int k) {
  const TimeZoneEntry& zones = app.timeZone.Zones;
  // The -1 that Find gives for an unknown name is caught here.
  if (k < 0 || k >= zones.Count()) {
    ShowCorruptTable(app);
    return false;
  }
  double offset = common::LeadingNumber(zones.Offsets[static_cast<size_t>(k)]);
  bool natal = app.timeZone.TimeZoneListTarget == kTimeZoneTargetNatal;
  ui::TextBox& zone = natal ? app.inputD.txtTZ : app.inputD1.txtDiurnalTZ;
  // Only the zone: East or West belongs to the longitude (typed, or set by the cities
  // list or the atlas), so a zone of the other sign is left for the input checks.
  zone.SetText(common::PlainNumberText(offset));
  return true;
}

void ShowTimeZoneList(App& app, int target) {
  TimeZoneList& list = app.timeZone;
  list.TimeZoneListTarget = target;
  list.Touch();
  if (target == kTimeZoneTargetNatal) {
    // Lines up the right edges: with the other window at left 6000 and 6500 wide, a list 5910 wide
    // goes to 6590.
    ui::Rect other = app.inputD1.Geometry();
    list.SetLeft(other.left + other.width - list.Geometry().width);
  } else {
    list.SetLeft(app.inputD.Geometry().left);
  }
  list.Show();
}

}  // namespace people
