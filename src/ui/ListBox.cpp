#include "ui/ListBox.h"

#include <algorithm>
#include <cctype>

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

bool ListTextLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

std::string ListBox::List(int i) const {
  const auto& rows = Read().rows;
  if (i < 0 || i >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<size_t>(i)].text;
}

void ListBox::SetList(int i, std::string text) {
  Touch();
  if (i < 0 || i >= ListCount()) return;
  auto rows = p_.rows;
  rows[static_cast<size_t>(i)].text = std::move(text);
  Assign(p_.rows, std::move(rows), Prop::List);
}

long ListBox::ItemData(int i) const {
  const auto& rows = Read().rows;
  if (i < 0 || i >= static_cast<int>(rows.size())) return 0;
  return rows[static_cast<size_t>(i)].itemData;
}

void ListBox::SetItemData(int i, long data) {
  Touch();
  if (i < 0 || i >= ListCount()) return;
  p_.rows[static_cast<size_t>(i)].itemData = data;
}

int ListBox::SortedPosition(const std::string& text) const {
  // After the rows that sort before or equal to it, as a sorted list inserts.
  auto it =
      std::upper_bound(p_.rows.begin(), p_.rows.end(), text,
                       [](const std::string& t, const ListRow& row) { return ListTextLess(t, row.text); });
  return static_cast<int>(it - p_.rows.begin());
}

void ListBox::AddItem(std::string text, int index) {
  if (!InDesign()) {
    Touch();
    GuardPaint();
  }
  int count = static_cast<int>(p_.rows.size());
  int at = p_.sorted ? SortedPosition(text) : (index < 0 || index > count ? count : index);
  p_.rows.insert(p_.rows.begin() + at, ListRow{std::move(text), 0});
  p_.newIndex = at;
  if (p_.listIndex >= at) p_.listIndex += 1;
  if (!InDesign()) Notify(Prop::List);
}

void ListBox::RemoveItem(int index) {
  Touch();
  GuardPaint();
  if (index < 0 || index >= ListCount()) return;
  p_.rows.erase(p_.rows.begin() + index);
  if (p_.listIndex == index) {
    p_.listIndex = -1;
  } else if (p_.listIndex > index) {
    p_.listIndex -= 1;
  }
  Notify(Prop::List);
}

void ListBox::Clear() {
  if (!InDesign()) {
    Touch();
    GuardPaint();
  }
  p_.rows.clear();
  p_.listIndex = -1;
  p_.topIndex = 0;
  p_.newIndex = -1;
  if (!InDesign()) Notify(Prop::List);
}

void ListBox::SetListIndex(int index) {
  Touch();
  if (index < -1 || index >= ListCount()) return;
  if (Assign(p_.listIndex, index, Prop::ListIndex) && onClick) onClick();
}

std::string ListBox::SelectedText() const { return List(ListIndex()); }

void ListBox::UserClick(int index) {
  Touch();
  if (!Enabled() || index < 0 || index >= ListCount()) return;
  if (!Assign(p_.listIndex, index, Prop::ListIndex) && onClick) {
    onClick();
    return;
  }
  if (onClick) onClick();
}

void ListBox::UserDblClick(int index) {
  UserClick(index);
  if (Enabled() && index >= 0 && index < ListCount() && onDblClick) onDblClick();
}

void ListBox::UserKey(int keyAscii) {
  Touch();
  Owner().desktop().NoteCommand();
  if (onKeyPress) onKeyPress(keyAscii);
}

}  // namespace ui
