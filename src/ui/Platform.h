#pragma once
// The only way out of the program to the user and the desktop. The Qt front end
// implements it with real dialogs and services; the tests use ScriptedPlatform.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DateText.h"
#include "ui/Canvas.h"
#include "ui/Geometry.h"
#include "ui/Print.h"

namespace ui {

class Form;

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answer codes keep the values the program compares against (6 is Yes).
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
  std::string text;
  std::string title;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  // The button Enter presses; the first button when none is named.
  std::optional<MsgAnswer> defaultAnswer;
};

struct SaveFileRequest {
  std::string title;
  std::filesystem::path initialFolder;
  std::string fileName;          // proposed name
  std::string filter;            // "Data Files (*.DOC) | *.DOC"
  std::string defaultExtension;  // "doc"
  bool askBeforeOverwrite = true;
  bool folderMustExist = true;
};

struct ScreenMetrics {
  double widthTwips = 1024 * kTwipsPerPixelAt96Dpi;
  double heightTwips = 768 * kTwipsPerPixelAt96Dpi;
  double twipsPerPixelX = kTwipsPerPixelAt96Dpi;
  double twipsPerPixelY = kTwipsPerPixelAt96Dpi;
  // The part of the screen the windows may take (without the desktop's panels).
  Rect availableTwips{0, 0, 1024 * kTwipsPerPixelAt96Dpi, 768 * kTwipsPerPixelAt96Dpi};
};

// A value of the desktop's regional-settings store, as stored: its type (1 text,
// 3 binary, 4 32-bit number, ...) and its raw bytes.
struct RegistryValue {
  int type = 0;
  std::string data;
};
inline constexpr int kRegistryText = 1;
inline constexpr int kRegistryBinary = 3;
inline constexpr int kRegistryNumber = 4;

// An outside program to start by its path, with its arguments as they are (no
// shell). While the program is waited for, the windows repaint but take no input.
struct ProgramRequest {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  bool wait = true;
  bool operator==(const ProgramRequest&) const = default;
};

// The answer of an input box: the text with OK, or Cancel (the box's close too),
// which an empty OK is not.
struct InputAnswer {
  std::string text;
  bool cancelled = false;
  bool operator==(const InputAnswer&) const = default;
};

struct ProgramOutcome {
  bool started = false;
  std::optional<int> exitStatus;  // when waited for: the exit code of a normal end
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Message and input boxes. An input box's answer says whether it was cancelled; its
  // text is then empty.
  virtual MsgAnswer MessageBox(const MessageBoxRequest& request) = 0;
  virtual InputAnswer InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;

  // The mouse pointer is a state: the last shape set stands.
  virtual void SetPointer(Pointer pointer) = 0;
  virtual Pointer CurrentPointer() const = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void ClearClipboard() = 0;

  // The save dialog: the chosen path, or nothing on cancel.
  virtual std::optional<std::filesystem::path> SaveFileDialog(const SaveFileRequest& request) = 0;

  // A print job on the desktop's default printer, or a PDF file in the request's
  // folder when the desktop has no printer; no job, and why, when printing cannot start.
  virtual PrintStart StartPrintJob(const PrintRequest& request) = 0;

  // Renders a retained drawing (a form's or picture's commands) onto an image of
  // widthPx x heightPx screen pixels filled with background, and writes it to file
  // in the format its extension names (".BMP", ".png", ...). False when the file
  // could not be written.
  [[nodiscard]] virtual bool RenderDrawingToImage(const std::vector<DrawCommand>& commands, int widthPx,
                                                  int heightPx, Color background,
                                                  const std::filesystem::path& file) = 0;

  // The drawing as widthPx x heightPx pixels (rows from the top, colours as Color), drawn
  // without antialiasing so that every pixel is one of the drawing's own colours.
  virtual std::vector<Color> RenderDrawingToPixels(const std::vector<DrawCommand>& commands, int widthPx,
                                                   int heightPx, Color background) = 0;

  // Fonts added while the program runs, and whether a face can be used.
  virtual bool AddFontFile(const std::filesystem::path& file) = 0;
  virtual void RemoveFontFile(const std::filesystem::path& file) = 0;
  virtual bool FontAvailable(const std::string& faceName) = 0;
  virtual TextExtent MeasureText(const Font& font, const std::string& text) = 0;

  // Starts an outside program; waits for its end when asked to.
  virtual ProgramOutcome StartProgram(const ProgramRequest& request) = 0;

  // True when this is the only running copy for that program folder.
  virtual bool AcquireSingleInstance(const std::filesystem::path& programFolder) = 0;

  virtual ScreenMetrics Screen() = 0;
  virtual common::DateTime Now() = 0;  // local clock time
  // A time of day, and a date with its time, as the desktop writes them (its
  // regional formats).
  virtual std::string TimeOfDayText(const common::DateTime& time) = 0;
  virtual std::string DateTimeText(const common::DateTime& time) = 0;

  // The old-style system settings file's lines (nothing when there is none), and a
  // value of the current user's international settings (nothing when missing).
  virtual std::optional<std::vector<std::string>> SystemSettingsFileLines() = 0;
  virtual std::optional<RegistryValue> InternationalSetting(const std::string& valueName) = 0;

  // Ends the program: the event loop stops and every window closes with it.
  virtual void EndProgram() = 0;

  // Event delivery. WaitUntil keeps the window system's events flowing until the
  // condition holds; RepaintNow repaints one window and delivers nothing else;
  // ProcessPendingEvents delivers what is queued and returns.
  virtual void WaitUntil(const std::function<bool()>& condition) = 0;
  virtual void RepaintNow(Form& form) = 0;
  virtual void ProcessPendingEvents() = 0;

  // Told by the window model while a Paint handler runs: such a handler may show
  // no box and write no control property.
  virtual void PaintingChanged(bool painting) { (void)painting; }
  virtual void ModelRuleBroken(const std::string& what) { (void)what; }
};

// Shorthand for the common case of a box with one OK button.
inline MsgAnswer ShowMessage(Platform& platform, const std::string& text, MsgIcon icon,
                             const std::string& title, MsgButtons buttons = MsgButtons::OK) {
  return platform.MessageBox({text, title, buttons, icon, std::nullopt});
}

}  // namespace ui
