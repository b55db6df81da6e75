#pragma once
// The platform on a real desktop, through Qt: dialogs, pointer, clipboard, fonts,
// the single-instance lock, the screen, the clock and event delivery.

#include <QLockFile>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "common/Process.h"
#include "ui/Platform.h"

class QWidget;

namespace qtfront {

class FormRenderer;

class QtPlatform : public ui::Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The renderer that knows each form's window (for RepaintNow and dialog parents).
  void SetRenderer(FormRenderer* renderer) { renderer_ = renderer; }

  ui::MsgAnswer MessageBox(const ui::MessageBoxRequest& request) override;
  ui::InputAnswer InputBox(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override;
  void SetPointer(ui::Pointer pointer) override;
  ui::Pointer CurrentPointer() const override { return pointer_; }
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void ClearClipboard() override;
  std::optional<std::filesystem::path> SaveFileDialog(const ui::SaveFileRequest& request) override;
  // The default printer, or a PDF file when the desktop has none (or when printing
  // to a file was asked for).
  ui::PrintStart StartPrintJob(const ui::PrintRequest& request) override;
  void SetPrintToFile(bool toFile) { printToFile_ = toFile; }
  bool RenderDrawingToImage(const std::vector<ui::DrawCommand>& commands, int widthPx, int heightPx,
                            ui::Color background, const std::filesystem::path& file) override;
  std::vector<ui::Color> RenderDrawingToPixels(const std::vector<ui::DrawCommand>& commands, int widthPx,
                                               int heightPx, ui::Color background) override;
  // The clock RepaintNow's rate limit reads (the steady clock unless a test sets one).
  using RepaintClock = std::function<std::chrono::steady_clock::time_point()>;
  void SetRepaintClock(RepaintClock clock) { repaintClock_ = std::move(clock); }
  bool AddFontFile(const std::filesystem::path& file) override;
  void RemoveFontFile(const std::filesystem::path& file) override;
  bool FontAvailable(const std::string& faceName) override;
  ui::TextExtent MeasureText(const ui::Font& font, const std::string& text) override;
  // Started with posix_spawn: no shell, the standard three descriptors only.
  ui::ProgramOutcome StartProgram(const ui::ProgramRequest& request) override;
  bool AcquireSingleInstance(const std::filesystem::path& programFolder) override;
  ui::ScreenMetrics Screen() override;
  common::DateTime Now() override;
  std::string TimeOfDayText(const common::DateTime& time) override;
  std::string DateTimeText(const common::DateTime& time) override;
  std::optional<std::vector<std::string>> SystemSettingsFileLines() override { return std::nullopt; }
  // Answers "iDate" and "iTime" from the desktop's locale (date order and clock of LC_TIME).
  std::optional<ui::RegistryValue> InternationalSetting(const std::string& valueName) override;
  void EndProgram() override;
  void WaitUntil(const std::function<bool()>& condition) override;
  void RepaintNow(ui::Form& form) override;
  void ProcessPendingEvents() override;

 private:
  // The window a box opens over: the one the user works in.
  QWidget* DialogParent() const;
  // A dialog opens: a request still asking the window system for one of the
  // program's windows ends, so that the dialog keeps the keys; the model's active
  // window then is the one the focus is handed back to when the dialog has closed.
  ui::Form* DialogOpens();
  void FocusAfterDialog(ui::Form* activeBefore);

  FormRenderer* renderer_ = nullptr;
  ui::Pointer pointer_ = ui::Pointer::Default;
  bool printToFile_ = false;
  std::map<std::string, int> fontIds_;
  std::unique_ptr<QLockFile> instanceLock_;
  std::map<const ui::Form*, std::chrono::steady_clock::time_point> lastRepaint_;
  // Programs started without waiting, still running.
  std::list<common::ChildProcess> running_;
  RepaintClock repaintClock_;
};

}  // namespace qtfront
