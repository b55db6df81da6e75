#pragma once
// What the front end is told when the model changes. The model never waits for it.

namespace ui {

class Form;
class Control;
class MenuItem;

enum class Prop {
  All,  // everything (a reset to design values)
  Text,
  Caption,
  Value,
  Visible,
  Enabled,
  Geometry,
  Font,
  List,  // rows added, removed or changed
  ListIndex,
  Selection,  // caret and selected text of a text box
  Checked,
  Drawing,  // retained drawing changed
  Timer,    // interval or enabled state of a timer
  Loaded,   // a form was loaded or unloaded
  Focus,
  Redraw,  // a list's redraw switch
  Style,   // anything else that changes the look
};

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void FormChanged(Form& form, Prop prop) = 0;
  virtual void ControlChanged(Control& control, Prop prop) = 0;
  virtual void MenuChanged(MenuItem& item, Prop prop) = 0;
  // The outermost long run is about to end (the desktop still reports it active).
  virtual void LongRunEnding() {}
};

}  // namespace ui
