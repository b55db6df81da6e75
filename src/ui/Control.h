#pragma once
// The base of every control of a form. A control keeps its properties and raises
// its events synchronously: writing a property from code raises the same event a
// user's change would, inside the write.
//
// A form's constructor is its design time: property writes there set the design
// values and raise nothing. Design time ends when the desktop's EndDesign runs,
// once every form is built; after that, the first touch of the form or of any of
// its controls runs the form's Load, and unloading restores the design values.

#include <functional>
#include <string>
#include <utility>

#include "ui/Geometry.h"
#include "ui/Observer.h"

namespace ui {

class Form;

// What a control is, so that the front end can pick the widget for it.
enum class ControlKind {
  TextBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Label,
  Frame,
  ListBox,
  Picture,
  Timer,
  Line
};

// Where a label's caption or a text box's text stands between the control's edges.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Control {
 public:
  Control(Form& owner, std::string name, Control* container = nullptr);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  virtual ControlKind Kind() const = 0;
  Form& Owner() const { return *owner_; }
  // The frame or picture box the control stands in, or null when it stands on the form.
  Control* Container() const { return container_; }

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  Rect Geometry() const;
  void SetGeometry(const Rect& rect);
  void Move(double left, double top, double width, double height) { SetGeometry({left, top, width, height}); }
  Font GetFont() const;
  void SetFont(const Font& font);
  int TabIndex() const;
  void SetTabIndex(int index);
  const std::string& Tag() const;
  void SetTag(std::string tag);

  // Focus. A control of a hidden form, or a hidden or disabled control, takes no focus.
  bool CanTakeFocus() const;
  void SetFocus();
  bool HasFocus() const;

  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(MouseButton)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseMove;

  // The user releases a mouse button over the control.
  void UserMouseUp(MouseButton button);
  // The user presses a button over the control, or moves the mouse over it (button:
  // the one held, None when none is). The position is in twips from the control's
  // top-left corner; the handler gets it in the control's scale units.
  void UserMouseDown(MouseButton button, int shift, double xTwips, double yTwips);
  void UserMouseMove(MouseButton button, int shift, double xTwips, double yTwips);

  // Design values: frozen at the form's first touch, restored when it unloads.
  virtual void SaveDesign();
  virtual void RestoreDesign();
  // Whether the control can take the keyboard focus at all (labels and frames cannot).
  virtual bool Focusable() const { return true; }

 protected:
  // True while the owner form is at design time (its constructor).
  bool InDesign() const;
  // Loads the owner form when this is its first touch.
  void Touch() const;
  // Tells the front end that a property changed (never at design time).
  void Notify(Prop prop);
  // Checks the rule that a Paint handler writes no control property.
  void GuardPaint() const;
  // A point in twips from the control's corner in the control's scale units (twips
  // but for controls with a drawing surface of their own).
  virtual MouseEvent ScaledMouse(MouseButton button, int shift, double xTwips, double yTwips) const {
    return {button, shift, xTwips, yTwips};
  }

  // Writes one property: at design time silently; afterwards with the first-touch
  // rule, the paint rule and a notification. Returns true when the value changed.
  template <class T, class U>
  bool Assign(T& field, U&& value, Prop prop) {
    if (InDesign()) {
      field = std::forward<U>(value);
      return false;
    }
    Touch();
    GuardPaint();
    if (field == value) return false;
    field = std::forward<U>(value);
    Notify(prop);
    return true;
  }

 private:
  struct Common {
    bool visible = true;
    bool enabled = true;
    Rect geometry;
    Font font;
    int tabIndex = 0;
    std::string tag;
  };
  Form* owner_;
  std::string name_;
  Control* container_;
  Common common_;
  Common design_;
};

// A control whose own properties live in one struct, so that the design values
// are saved and restored as a whole.
template <class Props>
class ControlWith : public Control {
 public:
  using Control::Control;
  void SaveDesign() override {
    Control::SaveDesign();
    design_ = p_;
  }
  void RestoreDesign() override {
    Control::RestoreDesign();
    p_ = design_;
  }

 protected:
  // The properties after the first-touch rule, for the getters.
  const Props& Read() const {
    Touch();
    return p_;
  }
  Props p_;

 private:
  Props design_;
};

}  // namespace ui
