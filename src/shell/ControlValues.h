#pragma once
// Window control values a run sets for its length and leaves on every exit: the value
// each control had before, or a fixed value the run leaves whatever was there. They
// are put back in the order they were set, since every change reaches the control's
// handlers and the front end.

#include <string>
#include <vector>

#include "shell/OnExit.h"

namespace ui {
class CheckBox;
class OptionButton;
class TextBox;
}  // namespace ui

namespace shell {

class ControlValues {
 public:
  ControlValues() : onExit_([this] { PutBackAll(); }) {}
  ControlValues(const ControlValues&) = delete;
  ControlValues& operator=(const ControlValues&) = delete;

  // The box's text now, put back on exit; the run may change it in between.
  ControlValues& Keep(ui::TextBox& box);
  // The button stays selected, and is selected again on exit.
  ControlValues& Keep(ui::OptionButton& selected);
  // The box gets `during` now and, on exit, the text it had.
  ControlValues& Set(ui::TextBox& box, std::string during);
  ControlValues& Set(ui::TextBox& box, std::string during, std::string after);
  ControlValues& Set(ui::CheckBox& box, int during, int after);
  // `during` is selected now and `after` on exit.
  ControlValues& Select(ui::OptionButton& during, ui::OptionButton& after);

  // Puts every value back now, once (the destructor then has nothing left to do).
  void PutBack() { onExit_.Now(); }

 private:
  void PutBackAll();

  std::vector<std::function<void()>> putBacks_;
  OnExit onExit_;
};

}  // namespace shell
