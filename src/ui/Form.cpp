/*
 * Takes a window from design values through loading on first use to unloading, which puts the
 * design values back. Outside design, setters and getters such as those of the caption go through
 * Touch, so even a read can run onLoad; IsShown looks without loading. A size change is stored in
 * p_, passed to the canvas and reported through Notify before onResize runs. Showing, hiding and
 * unloading also pass the keys between windows through the desktop, with opener_ remembering which
 * window had them.
 */
#include "ui/Form.h"

#include <algorithm>

#include "ui/Buttons.h"
#include "ui/Control.h"
#include "ui/Desktop.h"
#include "ui/MenuItem.h"
#include "ui/MousePosition.h"
#include "ui/TextBox.h"

namespace ui {

// The form registers while still in design, so Notify drops drawing messages until loading starts.
// The canvas keeps a reference to the platform, which must outlive it.
Form::Form(Desktop& desktop, std::string name) : desktop_(&desktop), name_(std::move(name)) {
  desktop.Register(*this);
  Platform& platform = desktop.platform();
  canvas_.Attach(
      [this] { Notify(Prop::Drawing); },
      [&platform](const Font& font, const std::string& text) { return platform.MeasureText(font, text); });
}

void Form::AddMenuItem(MenuItem& item, bool topLevel) {
  menuItems_.push_back(&item);
  if (topLevel) menuBar_.push_back(&item);
}

void Form::EndDesign() {
  // A second call must not overwrite the design values with ones changed at run time.
  if (state_ != LoadState::Design) return;
  design_ = p_;
  for (Control* control : controls_) control->SaveDesign();
  for (MenuItem* item : menuItems_) item->SaveDesign();
  state_ = LoadState::Unloaded;
}

void Form::Touch() {
  if (state_ == LoadState::Design) EndDesign();
  if (state_ != LoadState::Unloaded) return;
  // Set before onLoad runs, because the handler's own calls come back through Touch and would
  // otherwise start the load again. The canvas has its size and the observer knows of the load by
  // then, so the handler can draw and change values at once.
  state_ = LoadState::Loading;
  canvas_.SetSurfaceSize(InnerWidth(), InnerHeight());
  canvas_.backColor = backColor;
  Notify(Prop::Loaded);
  if (onLoad) onLoad();
  state_ = LoadState::Loaded;
}

void Form::Notify(Prop prop) {
  // Unloaded forms still report, which Unload needs for its last message.
  if (state_ == LoadState::Design) return;
  if (Observer* observer = desktop_->observer()) observer->FormChanged(*this, prop);
}

void Form::Show() {
  ShowAs(false);
  if (activatesOnShow) SetFocus();
}

void Form::ShowBehind() {
  Form* active = desktop_->ActiveForm();
  if (active == nullptr || active == this || !active->IsShown()) return Show();
  ShowAs(true);
}

void Form::ShowAs(bool behind) {
  loadingToShow_ = true;
  Touch();
  loadingToShow_ = false;
  // The window active now gets the keys back when this one closes or hides.
  if (Form* active = desktop_->ActiveForm(); active != this) opener_ = active;
  if (p_.windowState == WindowState::Minimized) SetWindowState(WindowState::Normal);
  if (!p_.visible) {
    // Placed while still hidden, so the observer gets the new position before it is told to show
    // the window. A form already visible stays where it is.
    KeepClearOfMainMenu();
    p_.visible = true;
  }
  // Shown again, the window comes to the front, unless it is shown behind.
  shownBehind_ = behind;
  Notify(Prop::Visible);
}

namespace {

// Where a side of a window of the given size goes so that it lies whole inside the
// area, moved as little as it takes; a window larger than the area starts at its start.
double Inside(double start, double size, double areaStart, double areaSize) {
  // This also keeps the bounds of clamp in order, as it requires. In an area from 0 to 15000, a
  // side of 4800 starting at 12000 moves back to 10200.
  if (size >= areaSize) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaSize - size);
}

}  // namespace

void Form::KeepClearOfMainMenu() {
  if (!keepsClearOfMainMenu || p_.windowState != WindowState::Normal) return;
  Rect place = p_.geometry;
  Form* main = desktop_->MainForm();
  if (main != nullptr && main != this && main->IsShown() && main->p_.windowState != WindowState::Minimized) {
    const Rect& bar = main->p_.geometry;
    double barRight = bar.left + main->MenuBarWidth();
    double barBottom = bar.top + bar.height;
    // A window that only touches the edge does not overlap. With the main window at 0, 0, 1200
    // high and its titles reaching 3000, a window at left 2000 and top 600 moves down to top 1200.
    bool across = place.left < barRight && place.left + place.width > bar.left;
    bool down = place.top < barBottom && place.top + place.height > bar.top;
    if (across && down) place.top = barBottom;
  }
  const Rect area = desktop_->platform().Screen().availableTwips;
  place.left = Inside(place.left, place.width, area.left, area.width);
  place.top = Inside(place.top, place.height, area.top, area.height);
  if (place.left != p_.geometry.left) SetLeft(place.left);
  if (place.top != p_.geometry.top) SetTop(place.top);
}

void Form::ShowModal() {
  loadingToShow_ = true;
  Touch();
  loadingToShow_ = false;
  // Set after loading, since a form still in design would otherwise save the modal mark among its
  // design values, and before Show, so the observer can see it when the window becomes visible.
  p_.modal = true;
  Show();
  desktop_->platform().WaitUntil([this] { return !IsShown(); });
  p_.modal = false;
}

void Form::Hide() {
  Touch();
  if (!p_.visible) return;
  p_.visible = false;
  bool hadKeys = desktop_->ActiveForm() == this;
  desktop_->ForgetForm(*this);
  Notify(Prop::Visible);
  if (hadKeys) GiveKeysBack();
}

void Form::GiveKeysBack() {
  // Cleared for the main window too, so that no old opener is left for a later close.
  Form* opener = opener_;
  opener_ = nullptr;
  // The main window hidden leaves the keys where the window system puts them.
  if (this == desktop_->MainForm()) return;
  desktop_->FocusAfterClose(opener);
}

bool Form::Visible() const {
  const_cast<Form*>(this)->Touch();
  return p_.visible;
}

bool Form::IsShown() const { return IsLoaded() && p_.visible; }

void Form::Unload() {
  // A call made from onLoad does nothing, as the state is still Loading then.
  if (state_ != LoadState::Loaded) return;
  int cancel = 0;
  if (onUnload) onUnload(cancel);
  // The handler may have unloaded the form itself, and then the work is already done.
  if (cancel != 0 || state_ != LoadState::Loaded) return;
  bool hadKeys = p_.visible && desktop_->ActiveForm() == this;
  p_.visible = false;
  desktop_->ForgetForm(*this);
  // Resets everything in p_, including position, client size and the modal mark. The state stays
  // Loaded until controls, menu and canvas are reset, so a Touch on the way cannot start a new
  // load.
  p_ = design_;
  for (Control* control : controls_) control->RestoreDesign();
  for (MenuItem* item : menuItems_) item->RestoreDesign();
  canvas_.Cls();
  state_ = LoadState::Unloaded;
  Notify(Prop::Loaded);
  if (hadKeys) GiveKeysBack();
}

const std::string& Form::Caption() const {
  const_cast<Form*>(this)->Touch();
  return p_.caption;
}

void Form::SetCaption(std::string caption) {
  // In design, Touch would end the design and load the form, so the value is just stored.
  // Comparing after Touch takes in a caption set by onLoad.
  if (state_ != LoadState::Design) Touch();
  if (caption == p_.caption) return;
  p_.caption = std::move(caption);
  Notify(Prop::Caption);
}

Rect Form::Geometry() const {
  const_cast<Form*>(this)->Touch();
  return p_.geometry;
}

bool Form::HasMenu() const {
  return std::any_of(menuBar_.begin(), menuBar_.end(), [](const MenuItem* item) { return item->p_.visible; });
}

double Form::ScaleWidth() const {
  const_cast<Form*>(this)->Touch();
  return InnerWidth();
}

double Form::ScaleHeight() const {
  const_cast<Form*>(this)->Touch();
  return InnerHeight();
}

// Prefers the reported size to an estimate: the default width of 4800 less 240 for the frame gives
// 4560. In InnerHeight, 3600 gives 3210, or 2910 with a visible menu title.
double Form::InnerWidth() const {
  if (p_.windowState == WindowState::Minimized) return 0;
  if (p_.innerWidth >= 0) return p_.innerWidth;
  return std::max(0.0, p_.geometry.width - kFrameWidthTwips);
}

double Form::InnerHeight() const {
  if (p_.windowState == WindowState::Minimized) return 0;
  if (p_.innerHeight >= 0) return p_.innerHeight;
  double menu = HasMenu() ? kMenuHeightTwips : 0;
  return std::max(0.0, p_.geometry.height - kFrameHeightTwips - menu);
}

void Form::ChangeSize(const Rect& outer, double innerWidth, double innerHeight) {
  if (state_ == LoadState::Design) {
    p_.geometry = outer;
    return;
  }
  Touch();
  // Read after Touch, so the comparison is with what onLoad left. The client size counts too,
  // since the front end may report a new one for an unchanged frame.
  double oldWidth = InnerWidth();
  double oldHeight = InnerHeight();
  Rect old = p_.geometry;
  p_.geometry = outer;
  p_.innerWidth = innerWidth;
  p_.innerHeight = innerHeight;
  if (old == outer && oldWidth == InnerWidth() && oldHeight == InnerHeight()) return;
  canvas_.SetSurfaceSize(InnerWidth(), InnerHeight());
  Notify(Prop::Geometry);
  bool resized = old.width != outer.width || old.height != outer.height || oldWidth != InnerWidth() ||
                 oldHeight != InnerHeight();
  if (resized && onResize) onResize();
}

// A size written from code: the client size follows from the outer size until the
// front end reports the real one.
void Form::SetLeft(double left) {
  Rect r = p_.geometry;
  r.left = left;
  ChangeSize(r, p_.innerWidth, p_.innerHeight);
}
void Form::SetTop(double top) {
  Rect r = p_.geometry;
  r.top = top;
  ChangeSize(r, p_.innerWidth, p_.innerHeight);
}
void Form::SetWidth(double width) {
  Rect r = p_.geometry;
  r.width = width;
  // Only the width goes back to being derived: with 4500 by 2900 reported, a new width of 6000
  // gives 5760 by 2900.
  ChangeSize(r, -1, p_.innerHeight < 0 ? -1 : p_.innerHeight);
}
void Form::SetHeight(double height) {
  Rect r = p_.geometry;
  r.height = height;
  ChangeSize(r, p_.innerWidth < 0 ? -1 : p_.innerWidth, -1);
}
void Form::SetGeometry(const Rect& rect) {
  bool sized = rect.width != p_.geometry.width || rect.height != p_.geometry.height;
  ChangeSize(rect, sized ? -1 : p_.innerWidth, sized ? -1 : p_.innerHeight);
}

WindowState Form::GetWindowState() const {
  const_cast<Form*>(this)->Touch();
  return p_.windowState;
}

void Form::SetWindowState(WindowState state) {
  if (state_ == LoadState::Design) {
    p_.windowState = state;
    return;
  }
  Touch();
  // A state the front end reports back after code has set it stops here, so onResize does not run
  // twice.
  if (p_.windowState == state) return;
  p_.windowState = state;
  canvas_.SetSurfaceSize(InnerWidth(), InnerHeight());
  Notify(Prop::Geometry);
  if (onResize) onResize();
}

Font Form::GetFont() const {
  const_cast<Form*>(this)->Touch();
  return p_.font;
}

void Form::SetFont(const Font& font) {
  if (state_ != LoadState::Design) Touch();
  if (font == p_.font) return;
  p_.font = font;
  Notify(Prop::Font);
}

void Form::SetFocus() {
  Touch();
  if (!p_.visible) return;
  // The window system is asked once: by the activation, or, for the form already
  // active (another program's window may stand in front of it), here.
  if (desktop_->ActiveForm() == this) {
    Notify(Prop::Focus);
  } else {
    desktop_->ActivateForm(this);
  }
  FocusAControl();
}

void Form::FocusAControl() {
  Control* focused = desktop_->FocusedControl();
  if (focused != nullptr && &focused->Owner() == this && focused->CanTakeFocus()) return;
  if (lastFocused_ != nullptr && lastFocused_->CanTakeFocus()) {
    desktop_->MoveFocus(lastFocused_);
    return;
  }
  if (defaultButton_ != nullptr) {
    auto first = std::find_if(controls_.begin(), controls_.end(), [](Control* c) { return c->CanTakeFocus(); });
    if (first != controls_.end()) {
      desktop_->MoveFocus(*first);
      return;
    }
  }
  // No control here will do, so a focus left on another form is cleared and typed keys do not go
  // there.
  if (focused != nullptr && &focused->Owner() != this) desktop_->MoveFocus(nullptr);
}

// Chooses a control again when one becomes available after the form was activated. A focus already
// within this form is not moved.
void Form::ControlCanFocus() {
  if (defaultButton_ == nullptr || desktop_->ActiveForm() != this || !IsShown()) return;
  Control* focused = desktop_->FocusedControl();
  if (focused == nullptr || &focused->Owner() != this) FocusAControl();
}

void Form::PlatformActivated() {
  Touch();
  if (!p_.visible || desktop_->ActiveForm() == this) return;
  // Unlike SetFocus, this picks no control; it only takes away a focus held by another form.
  desktop_->ActivateForm(this);
  Control* focused = desktop_->FocusedControl();
  if (focused != nullptr && &focused->Owner() != this) desktop_->MoveFocus(nullptr);
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* control : controls_) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

MenuItem* Form::FindMenuItem(const std::string& name) const {
  for (MenuItem* item : menuItems_) {
    if (item->Name() == name) return item;
  }
  return nullptr;
}

void Form::UserClose() {
  if (onUserClose) {
    onUserClose();
    return;
  }
  if (closeBoxHides) {
    Hide();
    return;
  }
  Unload();
}

void Form::UserMouseDown(MouseButton button, int shift, double xTwips, double yTwips) {
  Touch();
  if (onMouseDown)
    onMouseDown(MouseInScale(canvas_, InnerWidth(), InnerHeight(), button, shift, xTwips, yTwips));
}

void Form::UserMouseMove(MouseButton button, int shift, double xTwips, double yTwips) {
  Touch();
  if (onMouseMove)
    onMouseMove(MouseInScale(canvas_, InnerWidth(), InnerHeight(), button, shift, xTwips, yTwips));
}

void Form::UserMouseUp(MouseButton button) {
  Touch();
  if (onMouseUp) onMouseUp(button);
  if (button == MouseButton::Left && onClick) onClick();
}

// The control of this form that has the focus, if any.
Control* Form::FocusedHere() const {
  Control* focused = desktop_->FocusedControl();
  return focused != nullptr && &focused->Owner() == this ? focused : nullptr;
}

void Form::UserKey(int keyAscii) {
  Touch();
  desktop().NoteCommand();
  // A command button that has the focus takes Enter itself, whichever the default is.
  if (auto* button = dynamic_cast<CommandButton*>(FocusedHere()); button != nullptr && keyAscii == 13) {
    button->Press();
    return;
  }
  // A hidden or disabled default button lets Enter through to onKeyPress.
  if (keyAscii == 13 && defaultButton_ != nullptr && defaultButton_->Visible() && defaultButton_->Enabled()) {
    defaultButton_->Press();
    return;
  }
  if (keyAscii == 27 && cancelButton_ != nullptr && cancelButton_->Visible() && cancelButton_->Enabled()) {
    cancelButton_->Press();
    return;
  }
  if (onKeyPress) {
    onKeyPress(keyAscii);
    // The handler gets the key by reference, so it can swap the character as well as drop it.
    if (keyAscii == 0) return;
  }
  // Looked up again, as the handler may have moved the focus.
  if (auto* box = dynamic_cast<TextBox*>(FocusedHere())) box->UserKey(keyAscii);
}

void Form::PlatformGeometry(const Rect& outer, double innerWidth, double innerHeight) {
  // Shares the path of a size set in code, so a user's resize raises onResize and a repeated
  // report does nothing.
  ChangeSize(outer, innerWidth, innerHeight);
}

void Form::PlatformWindowState(WindowState state) { SetWindowState(state); }

double Form::MenuBarWidth() const {
  const_cast<Form*>(this)->Touch();
  return p_.menuBarWidth >= 0 ? p_.menuBarWidth : p_.geometry.width;
}

void Form::PlatformMenuBarWidth(double twips) { p_.menuBarWidth = twips; }

void Form::RaisePaint() {
  Touch();
  // Opened after Touch, so an onLoad that is still due runs outside the scope, which lasts until
  // the Paint handler returns.
  PaintScope painting(*desktop_);
  if (onPaint) onPaint();
}

}  // namespace ui
