/*
 * Keeps a text box's text, caret and selection consistent while code and the user change them.
 * Text set from code is swapped in whole by ExchangeText, whereas keys pass through UserKey, where
 * the KeyPress handler sees them first, and end in ReplaceSelection, the one place that applies
 * the length limit. Both paths finish updating text and caret before they notify and run onChange,
 * so a handler sees the final state and may change it again.
 */
#include "ui/TextBox.h"

#include <algorithm>

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

const std::string& TextBox::Text() const { return Read().text; }

void TextBox::SetText(std::string text) { ExchangeText(std::move(text)); }

// In design mode the texts are only swapped: the caret stays put and no Change runs. The swap
// hands the old buffer to the caller without copying it.
std::string TextBox::ExchangeText(std::string text) {
  if (InDesign()) {
    p_.text.swap(text);
    return text;
  }
  Touch();
  GuardPaint();
  if (text == p_.text) return text;
  p_.text.swap(text);
  // A new text puts the caret at the start, as a list box's edit field does.
  p_.selStart = 0;
  p_.selLength = 0;
  Notify(Prop::Text);
  if (onChange) onChange();
  return text;
}

int TextBox::SelStart() const { return Read().selStart; }

void TextBox::SetSelStart(int start) {
  // Moving the caret drops the selection.
  start = std::clamp(start, 0, static_cast<int>(p_.text.size()));
  bool changed = Assign(p_.selStart, start, Prop::Selection);
  if (p_.selLength != 0) {
    p_.selLength = 0;
    // Assign has not reported a change when the caret stayed where it was, so the dropped
    // selection needs its own notice.
    if (!changed && !InDesign()) Notify(Prop::Selection);
  }
}

int TextBox::SelLength() const { return Read().selLength; }

void TextBox::SetSelLength(int length) {
  // The inner min keeps the upper bound from going negative, which clamp does not allow, when a
  // design-time swap left the caret beyond a shorter text.
  length = std::clamp(
      length, 0, static_cast<int>(p_.text.size()) - std::min(p_.selStart, static_cast<int>(p_.text.size())));
  Assign(p_.selLength, length, Prop::Selection);
}

std::string TextBox::SelText() const {
  Read();
  return p_.text.substr(static_cast<size_t>(p_.selStart), static_cast<size_t>(p_.selLength));
}

bool TextBox::MultiLine() const { return Read().multiLine; }
void TextBox::SetMultiLine(bool multiLine) { Assign(p_.multiLine, multiLine, Prop::Style); }
bool TextBox::Locked() const { return Read().locked; }
void TextBox::SetLocked(bool locked) { Assign(p_.locked, locked, Prop::Style); }
int TextBox::MaxLength() const { return Read().maxLength; }
// A negative limit becomes 0, meaning no limit. Text already in the box is not shortened.
void TextBox::SetMaxLength(int maxLength) { Assign(p_.maxLength, std::max(0, maxLength), Prop::Style); }

void TextBox::ClampSelection() {
  int size = static_cast<int>(p_.text.size());
  // The start goes first because the length's bound depends on it: with 5 characters, start 7 and
  // length 3 become 5 and 0.
  p_.selStart = std::clamp(p_.selStart, 0, size);
  p_.selLength = std::clamp(p_.selLength, 0, size - p_.selStart);
}

void TextBox::ReplaceSelection(const std::string& insert) {
  ClampSelection();
  std::string text = p_.text;
  std::string piece = insert;
  if (p_.maxLength > 0) {
    // Selected characters free their room: limit 5, four characters, two of them selected, leaves
    // 3. The min stops the unsigned subtraction from wrapping when the text already exceeds the
    // limit.
    size_t room =
        static_cast<size_t>(p_.maxLength) -
        std::min(static_cast<size_t>(p_.maxLength), text.size() - static_cast<size_t>(p_.selLength));
    if (piece.size() > room) piece.resize(room);
  }
  text.replace(static_cast<size_t>(p_.selStart), static_cast<size_t>(p_.selLength), piece);
  // The caret goes after what was typed also when the text stays as it was (a
  // character typed over the same selected character): the next key then adds to
  // the text instead of replacing it.
  int caret = p_.selStart + static_cast<int>(piece.size());
  bool moved = caret != p_.selStart || p_.selLength != 0;
  p_.selStart = caret;
  p_.selLength = 0;
  if (text == p_.text) {
    if (moved) Notify(Prop::Selection);
    return;
  }
  p_.text = std::move(text);
  Notify(Prop::Text);
  if (onChange) onChange();
}

void TextBox::UserKey(int keyAscii) {
  Touch();
  Owner().desktop().NoteCommand();
  if (!Visible() || !Enabled()) return;
  if (onKeyPress) onKeyPress(keyAscii);
  if (keyAscii == 0) return;
  Platform& platform = Owner().desktop().platform();
  // The KeyPress handler may have changed the text or selection, so the positions are checked
  // again before use.
  ClampSelection();
  switch (keyAscii) {
    case kKeyBackspace:
      if (p_.locked) return;
      if (p_.selLength == 0) {
        if (p_.selStart == 0) return;
        // Backspace selects the character before the caret and deletes it as a selection: "abc"
        // with the caret at 2 becomes "ac" with the caret at 1.
        p_.selStart -= 1;
        p_.selLength = 1;
      }
      ReplaceSelection("");
      return;
    case kKeyCopy:
      if (p_.selLength > 0) platform.SetClipboardText(SelText());
      return;
    case kKeyCut:
      if (p_.selLength > 0) {
        platform.SetClipboardText(SelText());
        if (!p_.locked) ReplaceSelection("");
      }
      return;
    case kKeyPaste:
      if (!p_.locked) {
        std::string pasted = platform.ClipboardText();
        // A single-line box takes only what precedes the first line break; without one,
        // find_first_of gives npos and the whole text stays.
        if (!p_.multiLine) pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
        ReplaceSelection(pasted);
      }
      return;
    case kKeyEnter:
      if (p_.multiLine && !p_.locked) ReplaceSelection("\r\n");
      return;
    default:
      if (keyAscii < 32 || keyAscii == kKeyDelete || keyAscii > 255 || p_.locked) return;
      ReplaceSelection(std::string(1, static_cast<char>(static_cast<unsigned char>(keyAscii))));
  }
}

void TextBox::UserTypes(const std::string& characters) {
  // The unsigned type keeps codes above 127 positive; as negative numbers UserKey would drop them
  // as control codes.
  for (unsigned char c : characters) UserKey(c);
}

void TextBox::UserEdit(std::string text, int selStart, int selLength) {
  Touch();
  if (p_.locked) return;
  if (text == p_.text) {
    UserSelect(selStart, selLength);
    return;
  }
  // As with a typed character, the caret is in place before Change runs, so that a
  // Change handler that moves it has the last word.
  p_.text = std::move(text);
  p_.selStart = selStart;
  p_.selLength = selLength;
  // Clamping must follow the text's assignment, since the given positions refer to the new text.
  ClampSelection();
  Notify(Prop::Text);
  if (onChange) onChange();
}

void TextBox::UserSelect(int start, int length) {
  Touch();
  p_.selStart = start;
  p_.selLength = length;
  ClampSelection();
}

void TextBox::UserDblClick() {
  Touch();
  if (onDblClick) onDblClick();
}

}  // namespace ui
