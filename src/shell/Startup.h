#pragma once
// Start-up and shut-down of the program, the caption prefix and the clock caption.

#include <string>

class App;

namespace shell {

inline constexpr const char* kAlreadyRunningMessage =
    "KOUPLERA is already running. For your protection you cannot have more than one copy of KOUPLERA "
    "running at a time.";
inline constexpr const char* kGlyphFontFileName = "kouplera.ttf";

// The whole start-up, from the single-instance guard to the main window shown.
void StartUp(App& app);
// Shut-down (File > Exit and the main window's close box): runs once.
void ShutDown(App& app);
// After a start-up that failed half-way: the program is ended without its shut-down,
// so that settings and options only half read are never written over the user's files.
void AbandonStartUp(App& app);
// "KoupLera " followed by the zodiac note.
void SetCaptionPrefix(App& app);
// The main window's caption: the prefix, the date, five blanks and the time of day.
void UpdateClockCaption(App& app);
// Checks the Houses item that slot 27 of the options names (Placidus for any other value).
void CheckHouseSystemFromOptions(App& app);
// Reads the date order and the 24-hour clock from the desktop's regional settings.
void ReadRegionalDateTimeFormat(App& app);

}  // namespace shell
