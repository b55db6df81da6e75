#pragma once
// A platform for tests: message and input boxes are answered from a script,
// every box shown is recorded, and a box the script did not expect, or a broken
// model rule, is reported through the failure hook (a test failure).

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/Platform.h"

namespace ui {

// What a print job of the scripted platform received: its pages of lines and,
// page by page, what was drawn on them.
struct RecordedPrintJob {
  PrintRequest request;
  std::vector<std::vector<std::string>> pages{{}};
  std::vector<std::vector<DrawCommand>> drawings{{}};  // one list per page
  std::vector<Font> fonts;                             // every font set, in order
  bool ended = false;
  PrintOutcome outcome;
};

// A drawing the platform was asked to write as an image file.
struct RenderedImage {
  std::vector<DrawCommand> commands;
  int widthPx = 0;
  int heightPx = 0;
  Color background = kWhite;
  std::filesystem::path file;
};

class ScriptedPlatform : public Platform {
 public:
  // Called for every unexpected box and broken rule; throws std::logic_error when unset.
  std::function<void(const std::string&)> onFailure;

  // The next message box must show this text (an empty text matches any) and is
  // answered with answer.
  void ExpectMessage(std::string text = "", MsgAnswer answer = MsgAnswer::OK);
  // The next input box is answered with this text and OK.
  void ExpectInput(std::string answer);
  // The next input box is cancelled.
  void ExpectInputCancel();
  // The next save dialog gives this path (nothing: cancel).
  void ExpectSaveDialog(std::optional<std::filesystem::path> answer);
  // The next outside program started runs this instead (it may write the files the
  // real program would) and its outcome is the answer.
  void ExpectProgram(std::function<ProgramOutcome(const ProgramRequest&)> run);
  // Runs after each message box is answered, as the window system's return of the
  // focus once a box closes (unset: nothing happens).
  std::function<void()> afterMessageBox;
  // What WaitUntil does while it waits: each call runs one queued step.
  void QueueWhileWaiting(std::function<void()> step);
  bool ScriptDone() const;

  std::vector<MessageBoxRequest> messages;  // every message box shown, in order
  std::vector<std::string> inputPrompts;
  std::vector<std::string> inputDefaults;  // the answer each input box offered
  std::vector<SaveFileRequest> saveDialogs;
  std::vector<ProgramRequest> programsStarted;  // every program start asked for, in order
  std::map<const Form*, int> repaints;
  // Print jobs: each page holds printerLinesPerPage lines; without a printer a job
  // goes to "PRINTOUT.PDF" in the request's folder; printerFails refuses every job.
  // Without a printer, printFolderUnwritable refuses every job for its folder and
  // printFileFails leaves every printout unfinished (a full disk);
  // printFileNotConfirmed saves it without the sync of its folder.
  std::vector<RecordedPrintJob> printJobs;
  int printerLinesPerPage = 66;
  // The printable area of a page in twips (8 by 10.5 inches); text on the page is
  // measured with the same fake metrics as on the screen.
  double printerPageWidthTwips = 11520;
  // Measures text in place of the fake metrics when set (a test with a real font
  // engine at hand).
  std::function<TextExtent(const Font&, const std::string&)> measureText;
  double printerPageHeightTwips = 15120;
  std::vector<RenderedImage> renderedImages;
  bool imageWritesFail = false;
  bool printerAvailable = true;
  bool printerFails = false;
  bool printFolderUnwritable = false;
  bool printFileFails = false;
  bool printFileNotConfirmed = false;
  std::vector<std::string> addedFonts;
  std::vector<std::string> removedFonts;
  std::vector<std::string> availableFonts{"COURIER NEW", "Courier New", "MS Sans Serif", "Arial"};
  bool singleInstanceFree = true;
  ScreenMetrics screen;
  common::DateTime now{2026, 12, 15, 14, 30, 0};
  std::string clipboard;
  int pendingEventsProcessed = 0;
  bool programEnded = false;
  // The regional-settings sources a test sets: the system settings file's lines and
  // the international values.
  std::optional<std::vector<std::string>> systemSettingsFile;
  std::map<std::string, RegistryValue> internationalSettings;

  MsgAnswer MessageBox(const MessageBoxRequest& request) override;
  InputAnswer InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  void SetPointer(Pointer pointer) override { pointer_ = pointer; }
  Pointer CurrentPointer() const override { return pointer_; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void ClearClipboard() override { clipboard.clear(); }
  std::optional<std::filesystem::path> SaveFileDialog(const SaveFileRequest& request) override;
  PrintStart StartPrintJob(const PrintRequest& request) override;
  // Records the drawing; writes no file.
  bool RenderDrawingToImage(const std::vector<DrawCommand>& commands, int widthPx, int heightPx,
                            Color background, const std::filesystem::path& file) override;
  // The background alone, every pixel; the drawing is recorded as for an image.
  std::vector<Color> RenderDrawingToPixels(const std::vector<DrawCommand>& commands, int widthPx, int heightPx,
                                           Color background) override;
  bool AddFontFile(const std::filesystem::path& file) override;
  void RemoveFontFile(const std::filesystem::path& file) override;
  bool FontAvailable(const std::string& faceName) override;
  // Fake metrics: every character is 0.6 of the font size wide, a line 1.2 of it high.
  TextExtent MeasureText(const Font& font, const std::string& text) override;
  ProgramOutcome StartProgram(const ProgramRequest& request) override;
  bool AcquireSingleInstance(const std::filesystem::path&) override { return singleInstanceFree; }
  ScreenMetrics Screen() override { return screen; }
  common::DateTime Now() override { return now; }
  std::string TimeOfDayText(const common::DateTime& time) override;
  // A 12-hour desktop's form: "12/15/2026 2:30:00 PM".
  std::string DateTimeText(const common::DateTime& time) override;
  std::optional<std::vector<std::string>> SystemSettingsFileLines() override { return systemSettingsFile; }
  std::optional<RegistryValue> InternationalSetting(const std::string& valueName) override;
  void EndProgram() override { programEnded = true; }
  void WaitUntil(const std::function<bool()>& condition) override;
  void RepaintNow(Form& form) override { ++repaints[&form]; }
  void ProcessPendingEvents() override;
  void PaintingChanged(bool painting) override { painting_ = painting; }
  void ModelRuleBroken(const std::string& what) override { Fail("model rule broken: " + what); }

 private:
  void Fail(const std::string& what);
  struct ExpectedMessage {
    std::string text;
    MsgAnswer answer;
  };
  std::deque<ExpectedMessage> expectedMessages_;
  std::deque<InputAnswer> expectedInputs_;
  std::deque<std::optional<std::filesystem::path>> expectedSaves_;
  std::deque<std::function<void()>> waitSteps_;
  std::deque<std::function<ProgramOutcome(const ProgramRequest&)>> expectedPrograms_;
  Pointer pointer_ = Pointer::Default;
  bool painting_ = false;
};

}  // namespace ui
