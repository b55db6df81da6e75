#include "shell/LongRun.h"

#include "app/App.h"
#include "shell/SmallWindows.h"

namespace shell {

LongRun::LongRun(App& app, std::initializer_list<Flag> flags)
    : app_(app),
      pointerBefore_(app.platform.CurrentPointer()),
      progressShownBefore_(app.progressWindow.IsShown()),
      bar_(app) {
  app_.desktop.BeginLongRun();
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  common::RunModeFlags& mode = app_.shell.RunMode;
  for (Flag flag : flags) {
    flagsBefore_.emplace_back(flag, mode.*flag);
    mode.*flag = 1;
  }
}

LongRun::~LongRun() {
  // A run nested in another gives the flags back as the outer run had them.
  common::RunModeFlags& mode = app_.shell.RunMode;
  for (auto it = flagsBefore_.rbegin(); it != flagsBefore_.rend(); ++it) mode.*(it->first) = it->second;
  EndProgress();
  app_.platform.SetPointer(pointerBefore_);
  app_.desktop.EndLongRun();
}

void LongRun::ShowProgress() {
  app_.progressWindow.Show();
  app_.progressWindow.Picture2.canvas().Cls();
}

void LongRun::EndProgress() {
  // An outer run that showed the progress window keeps it; the run that brought it up
  // takes it down (the progress window has no Unload handler that could refuse).
  if (!progressShownBefore_ && app_.progressWindow.IsLoaded()) app_.progressWindow.Unload();
}

void LongRun::KeepPainting() {
  if (app_.progressWindow.IsShown()) app_.platform.RepaintNow(app_.progressWindow);
}

void LongRun::ProgressBar::Report(long done, long total) { UpdateProgressBar(app_, done, total); }

void ProgressTee::Report(long done, long total) {
  if (tap_ != nullptr) tap_->Report(done, total);
  bar_.Report(done, total);
}

}  // namespace shell
