#include "people/NamesFile.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/App.h"
#include "chart/InputTransfer.h"
#include "common/DateText.h"
#include "common/FieldReader.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/RecordLineChecks.h"
#include "shell/FileChooser.h"

namespace people {

namespace {

constexpr int kFieldsPerRecord = 8;

// The next record's eight fields; nothing when the text ends inside it.
std::optional<std::vector<std::string>> NextRecord(common::FieldReader& reader) {
  std::vector<std::string> fields;
  for (int i = 0; i < kFieldsPerRecord; ++i) {
    std::optional<std::string> field = reader.Next();
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
  }
  return fields;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string ReplaceQuestion(const std::vector<std::string>& r) {
  return "There is already a name on file matching your current name with the following associated data: \r\n"
         "\r\nDate =  " +
         r[1] + "\r\nTime =  " + r[2] + " " + r[3] + "\r\nTime zone =  " + r[4] + "\r\nLongitude =  " + r[5] +
         "\r\nLatitude =  " + r[6] + "\r\nE-mail address =  " + r[7] +
         "\r\n\r\nDo you want to replace it?\r\n\r\nAnswering 'NO' will append the current name and data to "
         "file, "
         "not replace the existing entry.";
}

}  // namespace

std::string NotANumberMessage(const std::string& boxCaption) {
  return "The " + boxCaption + " box is empty or not a number. Please correct it and try again.";
}

std::string ReplaceCommaWithPeriod(std::string text) {
  if (size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

std::filesystem::path NamesBackupPath(const std::filesystem::path& file) {
  std::string path = file.string();
  return path.size() >= 3 ? path.substr(0, path.size() - 3) + "OLD" : path + "OLD";
}

namespace {

// The damaged file's message, naming the first line that holds no whole record: the
// reader counts fields, not lines, so that line is where the damage starts, even when
// the reader meets it only at the end.
void ShowNamesFileError(App& app, const std::string& text) {
  std::string message = kNamesFileError;
  if (std::optional<FaultyLine> faulty = FirstLineWithoutItsRecord(text, kNamesRecord)) {
    message += " " + FaultyLineText(*faulty) + ".";
  }
  ui::ShowMessage(app.platform, message, ui::MsgIcon::Critical, "Error!");
}

}  // namespace

void ReadNamesFile(App& app, const std::string& text) {
  NameRecord& records = app.people.NameRecords;
  ui::ListBox& list = app.names.NamesOnFile;
  records.Clear();
  list.SetRedraw(false);
  common::FieldReader reader(text);
  // Each row keeps its record's number wherever the sorted list puts it; the list
  // takes the rows at once and sorts them once.
  std::vector<ui::ListRow> rows;
  bool damaged = false;
  // Blank lines after the last record end the list quietly; a record without a name
  // also ends it, and is reported as damage (the file keeps it: a save copies it).
  while (!reader.RestIsBlank()) {
    std::optional<std::string> name = reader.Next();
    if (!name) break;
    if (name->empty()) {
      damaged = true;
      break;
    }
    std::vector<std::string> fields{*name};
    bool whole = true;
    for (int i = 1; i < kFieldsPerRecord && whole; ++i) {
      std::optional<std::string> field = reader.Next();
      whole = field.has_value();
      if (whole) fields.push_back(std::move(*field));
    }
    if (!whole) {
      damaged = true;
      break;
    }
    records.Add(fields);
    rows.push_back({std::move(*name), records.Count() - 1});
  }
  // The records before the damage are listed when the message comes.
  list.AddItems(std::move(rows));
  if (damaged) ShowNamesFileError(app, text);
  list.SetRedraw(true);
}

namespace {

// The natal window's month, day and year as typed, read as one date in the desktop's
// order; nothing when they make no calendar date.
std::optional<common::CivilDate> TypedBirthDate(App& app) {
  NatalInputWindow& w = app.inputD;
  std::string text =
      chart::JoinDateText(w.txtMonth.Text(), w.txtDay.Text(), w.txtYear.Text(), app.shell.DateOrder);
  return common::ReadDate(text, static_cast<common::DateOrder>(app.shell.DateOrder));
}

}  // namespace

std::string NatalPersonLine(App& app) {
  NatalInputWindow& w = app.inputD;
  // The save refuses a date that is none, so there is always one here.
  std::string date;
  if (std::optional<common::CivilDate> d = TypedBirthDate(app)) {
    date = common::FormatDateTime({d->year, d->month, d->day, 0, 0, 0}, "dd mmm yyyy");
  }
  double time = chart::BoxNumber(w.txtBirthHour.Text()) + chart::BoxNumber(w.txtBirthMinute.Text()) / 100.0;
  double longitude = chart::BoxNumber(w.txtLongDeg.Text()) + chart::BoxNumber(w.txtLongMin.Text()) / 100.0;
  if (w.optEast.Value()) longitude = -longitude;
  double latitude = chart::BoxNumber(w.txtLatDeg.Text()) + chart::BoxNumber(w.txtLatMin.Text()) / 100.0;
  if (w.optSouth.Value()) latitude = -latitude;
  return common::JoinFields({w.txtName.Text(), date, ReplaceCommaWithPeriod(common::FormatNumber(time, "##.#0")),
                     w.optAM.Value() ? "A" : "P", w.txtTZ.Text(),
                     ReplaceCommaWithPeriod(common::FormatNumber(longitude, "#00#.#0")),
                     ReplaceCommaWithPeriod(common::FormatNumber(latitude, "#0#.#0")), w.txtEmail.Text()});
}

namespace {

// Why the natal window's person cannot be saved as a record the program reads back,
// or nothing: a comma or a double quote in the name or e-mail would shift every later
// record of the file; the number fields and the date need a number and a real date.
std::optional<std::string> RefusedFieldMessage(App& app) {
  NatalInputWindow& w = app.inputD;
  const std::string& name = w.txtName.Text();
  const std::string& email = w.txtEmail.Text();
  if (name.find(',') != std::string::npos) return kCommaInNameMessage;
  if (name.find('"') != std::string::npos) return kQuoteInNameMessage;
  if (email.find_first_of(",\"") != std::string::npos) return kCommaInEmailMessage;
  if (!TypedBirthDate(app)) return std::string(kNotADateMessage);
  const std::pair<const ui::TextBox*, const char*> numbers[] = {
      {&w.txtBirthHour, "Birth Hour"},  {&w.txtBirthMinute, "Birth Minute"}, {&w.txtLongDeg, "Long Degrees"},
      {&w.txtLongMin, "Long Minutes"}, {&w.txtLatDeg, "Lat Degrees"},       {&w.txtLatMin, "Lat Minutes"}};
  for (const auto& [box, caption] : numbers) {
    if (!common::WholeNumber(box->Text())) return NotANumberMessage(caption);
  }
  return std::nullopt;
}

void SaveWarning(App& app, const std::string& file, const std::string& why) {
  ui::ShowMessage(app.platform,
                  "The names file " + file + " was not saved: " + why + " It was left as it was.",
                  ui::MsgIcon::Exclamation, "Warning!");
}

// The chosen file's records that stay, the new person at the end; nothing when a
// record cannot be copied whole (the save then stops rather than drop it).
std::optional<std::vector<std::string>> KeptRecords(App& app, const std::string& old) {
  common::FieldReader reader(old);
  std::vector<std::string> lines;
  std::string name = Upper(app.inputD.txtName.Text());
  // Blank lines after the last whole record hold no record and are not copied.
  while (!reader.RestIsBlank()) {
    std::optional<std::vector<std::string>> record = NextRecord(reader);
    if (!record) return std::nullopt;
    if (Upper((*record)[0]) == name) {
      ui::MsgAnswer answer = ui::ShowMessage(app.platform, ReplaceQuestion(*record), ui::MsgIcon::Question,
                                             (*record)[0] + " already exists", ui::MsgButtons::YesNo);
      if (answer == ui::MsgAnswer::Yes) continue;
    }
    lines.push_back(common::JoinFields(*record));
  }
  lines.push_back(NatalPersonLine(app));
  return lines;
}

// The files of a save into chosen whose names the program gives them: the scratch
// file, the backup, and the backup's name while it is made.
struct NamesSaveFiles {
  std::filesystem::path target;  // the file the save replaces
  std::filesystem::path temp;
  std::filesystem::path backup;
  std::filesystem::path nextBackup;
};

NamesSaveFiles FilesOfNamesSave(const std::filesystem::path& chosen) {
  // A names file that is a link stays one: the file it points to is replaced, with
  // the scratch file in that file's folder; the backup stands beside the link.
  NamesSaveFiles files;
  files.target = common::SaveTarget(chosen);
  files.temp = files.target.parent_path() / kNamesTempFileName;
  files.backup = NamesBackupPath(chosen);
  files.nextBackup = NamesNewBackupPath(chosen);
  return files;
}

}  // namespace

std::filesystem::path NamesNewBackupPath(const std::filesystem::path& file) {
  std::filesystem::path path = NamesBackupPath(file);
  path += ".new";
  return path;
}

std::optional<std::filesystem::path> FolderInTheWayOfNamesSave(const std::filesystem::path& chosen) {
  const NamesSaveFiles files = FilesOfNamesSave(chosen);
  for (const std::filesystem::path* name : {&files.temp, &files.nextBackup, &files.backup}) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(*name, error))) return *name;
  }
  return std::nullopt;
}

common::SaveResult ReplaceNamesFile(const std::filesystem::path& chosen, const std::string& oldText,
                                    const std::string& newText, const std::function<void()>& afterStep) {
  const auto [target, temp, backup, nextBackup] = FilesOfNamesSave(chosen);
  auto step = [&afterStep](bool ok) {
    if (ok && afterStep) afterStep();
    return ok;
  };
  // Its own scratch file and backup are the program's; the file itself is the user's.
  if (!common::UserMayReplace(target)) return common::SaveResult::Outcome::NotWritten;
  std::error_code error;
  bool ok = step(common::WriteFileToDisk(temp, newText, target));
  if (ok) {
    // The current file under a second name: the old file itself becomes the backup,
    // nothing is copied; a folder that takes no links gets a copy on the disk. What
    // a killed save left under that name goes first, but never a folder.
    ::unlink(nextBackup.c_str());
    ok = common::LinkFile(target, nextBackup);
    if (!ok && common::WriteFileToDisk(nextBackup, oldText, target)) {
      const std::filesystem::file_time_type written = std::filesystem::last_write_time(target, error);
      if (!error) std::filesystem::last_write_time(nextBackup, written, error);
      ok = true;
    }
    ok = step(ok);
  }
  if (ok) ok = step(common::RenameFile(nextBackup, backup));
  // A backup that already was the current file (a save stopped just here) keeps
  // both names through the rename; the second one goes.
  ::unlink(nextBackup.c_str());
  if (ok) ok = step(common::RenameFile(temp, target));
  if (!ok) {
    ::unlink(temp.c_str());  // a folder standing under the scratch name stays
    return common::SaveResult::Outcome::NotWritten;
  }
  bool confirmed = common::SyncFolderOf(target);
  if (backup.parent_path().lexically_normal() != target.parent_path().lexically_normal()) {
    confirmed = common::SyncFolderOf(backup) && confirmed;
  }
  return confirmed ? common::SaveResult::Outcome::OnTheDisk : common::SaveResult::Outcome::NotConfirmed;
}

void SaveNatalPersonToNamesFile(App& app) {
  if (std::optional<std::string> refused = RefusedFieldMessage(app)) {
    ui::ShowMessage(app.platform, *refused, ui::MsgIcon::Critical, "Warning!");
  } else {
    std::string chosen = shell::ChooseNamesFile(app, "*.FIL");
    if (chosen.empty()) return;
    // A folder under one of the save's own names stays; the save is refused instead.
    std::optional<std::filesystem::path> inTheWay = FolderInTheWayOfNamesSave(chosen);
    std::optional<std::string> old = inTheWay ? std::nullopt : common::ReadWholeFile(chosen);
    std::optional<std::vector<std::string>> lines = old ? KeptRecords(app, *old) : std::nullopt;
    if (inTheWay) {
      ui::ShowMessage(app.platform, inTheWay->string() + " is a folder. Remove it and save again.",
                      ui::MsgIcon::Exclamation, "Warning!");
    } else if (!old) {
      SaveWarning(app, chosen, "it could not be read.");
    } else if (!lines) {
      SaveWarning(app, chosen, "it ends inside a record, which would be lost.");
    } else if (const common::SaveResult saved = ReplaceNamesFile(chosen, *old, common::JoinCrLf(*lines));
               !saved) {
      SaveWarning(app, chosen, "it could not be written.");
    } else if (saved.NotConfirmed()) {
      ui::ShowMessage(app.platform, common::NotConfirmedMessage(chosen), ui::MsgIcon::Exclamation,
                      "Warning!");
    }
  }
  app.people.NamesJustSaved = 1;
  app.names.Unload();
  app.names.Show();
}

}  // namespace people
