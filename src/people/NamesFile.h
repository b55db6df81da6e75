#pragma once
// Names files ("*.FIL"): one person a record of eight comma-separated fields.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/TextFile.h"

class App;

namespace people {

inline constexpr const char* kNamesFileError =
    "You have an error in the current names file. You need to check and see if you have entered the data "
    "correctly and in the proper amount. Please correct the data by clicking on the Edit this List command "
    "button in the Names window and edit the incorrect data.";
inline constexpr const char* kCommaInNameMessage =
    "You cannot have a comma in the name. Please remove the comma and try again.";
inline constexpr const char* kQuoteInNameMessage =
    "You cannot have a double quote in the name. Please remove it and try again.";
inline constexpr const char* kCommaInEmailMessage =
    "You cannot have a comma or a double quote in the e-mail address. Please remove it and try again.";
inline constexpr const char* kNotADateMessage =
    "The birth date is not a real calendar date, so it cannot be saved. Please correct it and try again.";
// The scratch copy of a save, made in the names file's own folder.
inline constexpr const char* kNamesTempFileName = "wfyert.hyq";

// Reads a names file's text into NameRecord and the names list; a file that ends
// inside a record is reported, the records before it stay.
void ReadNamesFile(App& app, const std::string& text);
// The natal window's person as one names-file line (without its line end).
std::string NatalPersonLine(App& app);
// "Save to disk": appends the natal window's person to a names file of the user's choice.
void SaveNatalPersonToNamesFile(App& app);
// The backup of a names file: its path with the last three characters "OLD".
std::filesystem::path NamesBackupPath(const std::filesystem::path& file);
// The name the backup takes while a save makes it: the backup's path and ".new".
std::filesystem::path NamesNewBackupPath(const std::filesystem::path& file);
// The first of the names a save into chosen writes under (the scratch file, the
// backup's new name, the backup) where a folder stands: the save would have to
// remove it, so it is refused instead. Nothing when no folder stands in the way.
std::optional<std::filesystem::path> FolderInTheWayOfNamesSave(const std::filesystem::path& chosen);
// Puts newText in the place of the names file chosen, whose text is oldText, and
// keeps that file as its backup. Each step leaves both files whole, whatever stops
// the program after it: the new text goes to the scratch file and onto the disk;
// the target gets a second name beside the backup (a copy where the folder takes no
// links); that name is renamed over the backup; the scratch file is renamed over the
// target. A chosen file that is a symbolic link stays one: the target is the file it
// points to, and the scratch file lies in that file's folder, the backup beside the
// link. The scratch file is made afresh under its fixed name, never through a link
// (a file or link standing there goes first), and takes the target's permissions; the
// backup's names are replaced, never written through; a folder under any of these
// names stays, and the save fails. A target the user may not write (made read-only)
// is not replaced: nothing is made. afterStep, when set, runs after each step. On
// failure the target is as it was and no scratch file stays; NotWritten then.
// NotConfirmed: written, but the sync of a folder of the save failed.
common::SaveResult ReplaceNamesFile(const std::filesystem::path& chosen, const std::string& oldText,
                                    const std::string& newText, const std::function<void()>& afterStep = {});
// The save's refusal of a number box that is empty or no number, naming the box.
std::string NotANumberMessage(const std::string& boxCaption);
// The first comma of a formatted number becomes a period.
std::string ReplaceCommaWithPeriod(std::string text);

}  // namespace people
