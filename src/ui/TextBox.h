#pragma once
// A text box. Text written from code raises Change at once; typed characters go
// through KeyPress first, whose handler may change or eat (set to 0) the key code,
// which is the only way text reaches a filtered box.

#include <functional>
#include <string>

#include "ui/Control.h"

namespace ui {

// Key codes of the characters that edit rather than insert.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyCopy = 3;    // Ctrl+C
inline constexpr int kKeyPaste = 22;  // Ctrl+V
inline constexpr int kKeyCut = 24;    // Ctrl+X
inline constexpr int kKeyDelete = 127;

struct TextBoxProps {
  std::string text;
  int selStart = 0;
  int selLength = 0;
  bool multiLine = false;
  bool locked = false;
  int maxLength = 0;
  Alignment alignment = Alignment::Left;
};

class TextBox : public ControlWith<TextBoxProps> {
 public:
  ControlKind Kind() const override { return ControlKind::TextBox; }
  using ControlWith::ControlWith;

  const std::string& Text() const;
  void SetText(std::string text);
  // SetText, giving back the text the box held before (or `text` itself when the box
  // held it already), whose room a caller can fill again.
  std::string ExchangeText(std::string text);
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  std::string SelText() const;
  // Selects the whole text (as the windows do when a box gets the focus).
  void SelectAll() {
    SetSelStart(0);
    SetSelLength(static_cast<int>(Text().size()));
  }
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);
  bool Locked() const;
  void SetLocked(bool locked);
  int MaxLength() const;  // 0: no limit
  void SetMaxLength(int maxLength);
  // Where a single-line box puts its text between its edges.
  Alignment GetAlignment() const { return Read().alignment; }
  void SetAlignment(Alignment alignment) { Assign(p_.alignment, alignment, Prop::Style); }

  std::function<void()> onChange;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onDblClick;

  // What the user does: one key that carries a character (its code page 1252 code,
  // or a control code such as Backspace or Ctrl+V), a run of typed characters, and
  // an edit that is not a character key (the Delete key, for instance), which leaves
  // the caret and selection where the edit put them. The code 127 (what the Delete
  // key carries on some keyboards) is never typed as a character.
  void UserKey(int keyAscii);
  void UserTypes(const std::string& characters);
  void UserEdit(std::string text, int selStart = 0, int selLength = 0);
  void UserSelect(int start, int length);
  void UserDblClick();

 private:
  void ReplaceSelection(const std::string& insert);
  void ClampSelection();
};

}  // namespace ui
