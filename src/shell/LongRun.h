#pragma once
// A long run (a batch comparison, a day or minute scan, a search) holds a LongRun for
// its whole length. The guard shows the hourglass, sets the run's mode flags and tells
// the desktop that a run is in progress, so that the front end delivers no input,
// close request or timer until it ends. It alone shows and takes down the progress
// window. On every exit, an exception included, it puts the pointer and the flags
// back, takes the progress window down if the run brought it up, and ends the run on
// the desktop. The flags and control values a run sets around its inner calls are put
// back by ScopedFlag and ControlValues in the same way.

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/RunModeFlags.h"
#include "shell/ScopedFlag.h"
#include "ui/Geometry.h"

class App;

namespace shell {

// Where a run reports how far it has got; runs never write to a window themselves.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Report(long done, long total) = 0;
};

// Reports to a run's progress bar and, when there is one, to a second sink that
// wants the same reports (a test records them).
class ProgressTee final : public ProgressSink {
 public:
  ProgressTee(ProgressSink& bar, ProgressSink* tap) : bar_(bar), tap_(tap) {}
  void Report(long done, long total) override;

 private:
  ProgressSink& bar_;
  ProgressSink* tap_;
};

class LongRun {
 public:
  // A field of RunModeFlags that the run sets to 1 for its length.
  using Flag = RunFlag;

  explicit LongRun(App& app, std::initializer_list<Flag> flags = {});
  ~LongRun();
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  // Reports to the progress window's bar (UpdateProgressBar): it shows the window on
  // the first report and repaints it at once.
  ProgressSink& Progress() { return bar_; }

  // The progress window shown with an empty bar, before the first report.
  void ShowProgress();
  // The progress window taken down now, before the run's page or message, unless an
  // outer run showed it.
  void EndProgress();
  // The progress window painted again as it stands, while the run waits for its
  // workers between two reports.
  void KeepPainting();

 private:
  class ProgressBar : public ProgressSink {
   public:
    explicit ProgressBar(App& app) : app_(app) {}
    void Report(long done, long total) override;

   private:
    App& app_;
  };

  App& app_;
  ui::Pointer pointerBefore_;
  // Each flag the run set, with the value it had before.
  std::vector<std::pair<Flag, int>> flagsBefore_;
  bool progressShownBefore_;
  ProgressBar bar_;
};

}  // namespace shell
