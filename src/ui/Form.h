#pragma once
// A window of the model. A form object lives as long as the application; it is
// created (its Load runs, without showing it) the first time anything touches it or
// one of its controls, and unloading resets it in place to its design values.

#include <functional>
#include <string>
#include <vector>

#include "ui/Geometry.h"
#include "ui/Observer.h"
#include "ui/RetainedCanvas.h"

namespace ui {

class Control;
class CommandButton;
class Desktop;
class MenuItem;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
 public:
  Form(Desktop& desktop, std::string name);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Desktop& desktop() const { return *desktop_; }

  // Ends design time: the values written so far become the design values that
  // unloading restores. The desktop does this for every form once all are built.
  void EndDesign();

  // The first-touch rule: loads the form when it is not loaded. A form touched
  // while its own Load runs is used as it stands.
  void Touch();
  bool IsLoaded() const { return state_ == LoadState::Loaded || state_ == LoadState::Loading; }
  bool InDesign() const { return state_ == LoadState::Design; }
  // True while a Load runs because the form is being shown, false when the Load
  // runs because code merely touched the form.
  bool LoadingToShow() const { return state_ == LoadState::Loading && loadingToShow_; }

  // Shows the form; a form shown already is brought to the front. A form the window
  // system minimised is restored first. Unless it is shown without taking the keys,
  // the form becomes the active window. A form coming up over the main window's menu
  // titles is moved down to just below the main window's frame, as far as the screen
  // leaves room (see KeepClearOfMainMenu).
  void Show();
  // Shows the form as Show does, but behind the active window, which keeps the keys
  // (windows given back to the user after a box that was answered in another one).
  // With no active window it is shown as Show shows it.
  void ShowBehind();
  // True while the form's last show left the keys with the active window: the front
  // end then neither activates nor raises its window.
  bool ShownBehind() const { return shownBehind_; }
  // Shows the form modally: the caller then waits (Platform::WaitUntil) until it is
  // hidden or unloaded; the front end keeps the other windows from taking input.
  void ShowModal();
  bool ShownModal() const { return p_.modal; }
  // Hides the form. A form that had the keys gives them back to the window that was
  // active when it was shown, while that one is still shown, else to the main window.
  void Hide();
  // Runs the Unload handler (which may cancel), hides the form, restores every
  // control's design values and marks the form unloaded; the keys go back as Hide
  // gives them. Does nothing when the form is not loaded.
  void Unload();
  bool Visible() const;
  // Whether the form is loaded and shown, without the first-touch rule (for the
  // front end, which must not load forms by looking at them).
  bool IsShown() const;

  const std::string& Caption() const;
  void SetCaption(std::string caption);

  // Outer geometry in twips. A size change of a loaded form raises Resize.
  Rect Geometry() const;
  void SetLeft(double left);
  void SetTop(double top);
  void SetWidth(double width);
  void SetHeight(double height);
  void SetGeometry(const Rect& rect);
  // The client area's size in twips (0 x 0 when minimised).
  double ScaleWidth() const;
  double ScaleHeight() const;
  WindowState GetWindowState() const;
  void SetWindowState(WindowState state);

  Font GetFont() const;
  void SetFont(const Font& font);

  // Makes this window the active one. The focus goes to its last focused control; a
  // window with a default button, none of whose controls has been focused yet, gives
  // it to the first control that can take it; else no field keeps it.
  void SetFocus();

  // The control list and menu bar, in the order they were made.
  const std::vector<Control*>& Controls() const { return controls_; }
  const std::vector<MenuItem*>& MenuBar() const { return menuBar_; }
  const std::vector<MenuItem*>& AllMenuItems() const { return menuItems_; }
  Control* FindControl(const std::string& name) const;
  MenuItem* FindMenuItem(const std::string& name) const;
  Control* LastFocused() const { return lastFocused_; }

  // The form's own drawing surface (what it draws in Paint or from code).
  RetainedCanvas& canvas() { return canvas_; }

  // Events.
  std::function<void()> onLoad;
  std::function<void(int& cancel)> onUnload;
  std::function<void()> onResize;
  std::function<void()> onPaint;
  std::function<void()> onActivate;
  std::function<void()> onClick;
  std::function<void(MouseButton)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseMove;
  // A key that carries a character, pressed on the form and not taken by its default
  // or cancel button; a key code set to 0 eats the key.
  std::function<void(int& keyAscii)> onKeyPress;
  // What the close box does instead of unloading (a window that asks first). Only the
  // user's close raises it, never the program's own Unload.
  std::function<void()> onUserClose;

  // What the user (or the front end on the user's behalf) does.
  // The close box: runs onUserClose when it is set, else hides where closeBoxHides says
  // so, else unloads.
  void UserClose();
  // The mouse over the form's client area, at a position in twips from its top-left
  // corner; the handlers get it in the form's scale units. A move carries the button
  // held (None when none is). Releasing the left button also clicks the form.
  void UserMouseDown(MouseButton button, int shift, double xTwips, double yTwips);
  void UserMouseMove(MouseButton button, int shift, double xTwips, double yTwips);
  void UserMouseUp(MouseButton button);
  // A key pressed on the form: Enter clicks the focused command button, else the
  // default button; Esc clicks the cancel button; any other key goes to the focused
  // control of this form.
  void UserKey(int keyAscii);
  // The window manager moved or sized the window; inner is the client size.
  void PlatformGeometry(const Rect& outer, double innerWidth, double innerHeight);
  void PlatformWindowState(WindowState state);
  // The window system made this window the active one (a click, the window manager).
  void PlatformActivated();
  // How far the menu bar's captions reach from the window's left edge, in twips, as
  // the front end measures them; the window's width until it has.
  double MenuBarWidth() const;
  void PlatformMenuBarWidth(double twips);
  // Runs the Paint handler under the paint rule.
  void RaisePaint();

  // Design-time settings.
  bool showInTaskbar = true;
  bool minButton = true;
  bool maxButton = true;
  bool resizable = true;
  bool controlBox = true;  // false: the user cannot close the window
  // True: the close box only hides the window, which keeps what the user set in it.
  bool closeBoxHides = false;
  Color backColor = 0xF0F0F0;
  // The window this one belongs to: the window system keeps it in front of its owner,
  // also when the owner is clicked or drawn again (none: an independent window).
  Form* owner = nullptr;
  // False: shown in front of the others without taking the keys (a list beside the
  // window it describes, a progress bar).
  bool activatesOnShow = true;
  // False: the window keeps the place its Load gives it, also over the main window's
  // menu titles (it places itself beside them when it can).
  bool keepsClearOfMainMenu = true;

  // A fixed dialog frame without minimise and maximise buttons, not in the task bar.
  void MakeFixedDialog() {
    resizable = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
  }

  // Room the frame, title bar and menu bar take, used for the client size until the
  // front end reports the real one.
  static constexpr double kFrameWidthTwips = 8 * kTwipsPerPixelAt96Dpi * 2;
  static constexpr double kFrameHeightTwips = 26 * kTwipsPerPixelAt96Dpi;
  static constexpr double kMenuHeightTwips = 20 * kTwipsPerPixelAt96Dpi;

 protected:
  // Makes the form the one Enter or Esc presses.
  void SetDefaultButton(CommandButton* button) { defaultButton_ = button; }
  void SetCancelButton(CommandButton* button) { cancelButton_ = button; }

 private:
  friend class Control;
  friend class MenuItem;
  enum class LoadState { Design, Unloaded, Loading, Loaded };
  struct Props {
    std::string caption;
    bool visible = false;
    Rect geometry{0, 0, 4800, 3600};
    double innerWidth = -1;  // -1: derived from the outer size
    double innerHeight = -1;
    WindowState windowState = WindowState::Normal;
    double menuBarWidth = -1;  // -1: not measured
    Font font;
    bool modal = false;
  };

  void AddControl(Control& control) { controls_.push_back(&control); }
  void AddMenuItem(MenuItem& item, bool topLevel);
  void Notify(Prop prop);
  void ChangeSize(const Rect& outer, double innerWidth, double innerHeight);
  bool HasMenu() const;
  Control* FocusedHere() const;
  // The focus rule of SetFocus, for a form that is active already.
  void FocusAControl();
  // A control of this form became visible or enabled.
  void ControlCanFocus();
  // Places a form about to be shown: below the main window's frame when its frame
  // would lie over the main window's menu titles, then whole inside the screen's
  // available area when it fits there, moved as little as it takes (the screen comes
  // first, so on a short screen it may cover the menu titles); a form larger than the
  // area keeps its size with its top left corner at the area's. The wheel window,
  // which places itself, is left where it is.
  void KeepClearOfMainMenu();
  // A form that had the keys has closed or hidden: its opener takes them.
  void GiveKeysBack();
  // Show and ShowBehind: loads, restores from minimised and makes the form visible.
  void ShowAs(bool behind);
  // The client size without the first-touch rule.
  double InnerWidth() const;
  double InnerHeight() const;

  Desktop* desktop_;
  std::string name_;
  LoadState state_ = LoadState::Design;
  Props p_;
  Props design_;
  std::vector<Control*> controls_;
  std::vector<MenuItem*> menuBar_;
  std::vector<MenuItem*> menuItems_;
  Control* lastFocused_ = nullptr;
  Form* opener_ = nullptr;  // the window active when this one was shown
  bool shownBehind_ = false;
  bool loadingToShow_ = false;
  CommandButton* defaultButton_ = nullptr;
  CommandButton* cancelButton_ = nullptr;
  RetainedCanvas canvas_;

  friend class Desktop;
};

}  // namespace ui
