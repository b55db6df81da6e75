#pragma once
// The window model's desktop: the forms that exist, the focus, the front end that
// watches, and the platform the controls need (clipboard, font metrics).

#include <vector>

#include "ui/Observer.h"
#include "ui/Platform.h"

namespace ui {

class Control;
class Form;

class Desktop {
 public:
  explicit Desktop(Platform& platform) : platform_(platform) {}
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Platform& platform() const { return platform_; }

  const std::vector<Form*>& Forms() const { return forms_; }
  void Register(Form& form) { forms_.push_back(&form); }
  // Ends design time for every form built so far (see Form::EndDesign).
  void EndDesign();

  void SetObserver(Observer* observer) { observer_ = observer; }
  Observer* observer() const { return observer_; }

  // The main window: it takes the focus when a dialog closes and the window that was
  // active before it is gone, and the other windows keep clear of its menu titles.
  void SetMainForm(Form* form) { mainForm_ = form; }
  Form* MainForm() const { return mainForm_; }

  Control* FocusedControl() const { return focused_; }
  Form* ActiveForm() const { return activeForm_; }
  // Moves the focus, raising LostFocus on the old control and GotFocus on the new.
  void MoveFocus(Control* control);
  void ActivateForm(Form* form);
  // A form that unloads or hides gives up the focus without events.
  void ForgetForm(Form& form);
  // A dialog (a message box, an input box, a file dialog) has closed: the window that
  // was active before it takes the focus back; when it was hidden or unloaded
  // meanwhile, the main window takes it, with no field focused.
  void FocusAfterDialog(Form* activeBefore);
  // A window that had the keys has closed or hidden: the window that was active when
  // it was shown (its opener) takes them back while it is still shown, else the main
  // window does, with no field focused.
  void FocusAfterClose(Form* opener) { FocusAfterDialog(opener); }

  // A Paint handler runs between these two; the platform is told.
  void BeginPaint();
  void EndPaint();
  bool Painting() const { return paintDepth_ > 0; }

  // A long run is in progress (a LongRun guard is alive): the front end then delivers
  // no input, close request or timer to the model. Nested runs count.
  void BeginLongRun() { ++runDepth_; }
  // The observer hears of the end while the run still counts, so that it can drop
  // the input the user gave during the run.
  void EndLongRun() {
    if (runDepth_ == 0) return;
    if (runDepth_ == 1 && observer_ != nullptr) observer_->LongRunEnding();
    --runDepth_;
  }
  bool LongRunActive() const { return runDepth_ > 0; }

  // Every menu, key or button command counts here before it runs, so that a message
  // shown once per command can tell one command from the next.
  void NoteCommand() { ++commands_; }
  long Commands() const { return commands_; }

 private:
  Platform& platform_;
  Observer* observer_ = nullptr;
  std::vector<Form*> forms_;
  Form* mainForm_ = nullptr;
  Control* focused_ = nullptr;
  Form* activeForm_ = nullptr;
  int paintDepth_ = 0;
  int runDepth_ = 0;
  long commands_ = 0;
};

// A Paint handler's run: ends the paint even when the handler throws.
class PaintScope {
 public:
  explicit PaintScope(Desktop& desktop) : desktop_(desktop) { desktop_.BeginPaint(); }
  ~PaintScope() { desktop_.EndPaint(); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

 private:
  Desktop& desktop_;
};

}  // namespace ui
