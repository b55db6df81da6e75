#pragma once
// The settings file "KoupLera_qe.ini": read once at start-up, rewritten at every exit.

class App;

namespace shell {

inline constexpr const char* kSettingsFileName = "KoupLera_qe.ini";

// Sets every default, then reads the file; places and sizes the main window.
void LoadSettingsFile(App& app);
// Writes the file from the current values and the main window's place and size.
void SaveSettingsFile(App& app);

}  // namespace shell
