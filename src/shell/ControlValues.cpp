/*
 * Changes control values at once and queues a closure for each that PutBackAll later runs first to
 * last; the closures hold references, so the controls must outlive this object.
 */
#include "shell/ControlValues.h"

#include <utility>

#include "ui/Buttons.h"
#include "ui/TextBox.h"

namespace shell {

ControlValues& ControlValues::Keep(ui::TextBox& box) {
  putBacks_.push_back([&box, text = box.Text()] { box.SetText(text); });
  return *this;
}

ControlValues& ControlValues::Keep(ui::OptionButton& selected) {
  putBacks_.push_back([&selected] { selected.SetValue(true); });
  return *this;
}

ControlValues& ControlValues::Set(ui::TextBox& box, std::string during) {
  // Keep has to read the old text before SetText replaces it.
  Keep(box);
  box.SetText(std::move(during));
  return *this;
}

ControlValues& ControlValues::Set(ui::TextBox& box, std::string during, std::string after) {
  putBacks_.push_back([&box, after = std::move(after)] { box.SetText(after); });
  box.SetText(std::move(during));
  return *this;
}

ControlValues& ControlValues::Set(ui::CheckBox& box, int during, int after) {
  putBacks_.push_back([&box, after] { box.SetValue(after); });
  box.SetValue(during);
  return *this;
}

ControlValues& ControlValues::Select(ui::OptionButton& during, ui::OptionButton& after) {
  putBacks_.push_back([&after] { after.SetValue(true); });
  during.SetValue(true);
  return *this;
}

// The list is not emptied here; onExit_ sees to it that this runs once.
void ControlValues::PutBackAll() {
  for (const std::function<void()>& putBack : putBacks_) putBack();
}

}  // namespace shell
