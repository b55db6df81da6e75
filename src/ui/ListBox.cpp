/*
 * Holds the rows of a list with the selected, top and newest row numbers, and shifts the selection
 * as rows come and go so that it stays on the same row. Outside design, adding, removing and
 * clearing call Touch first and send one Prop::List notice at the end, however many rows changed.
 */
#include "ui/ListBox.h"

#include <algorithm>
#include <cctype>

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

// Ignores case, so "ABC" and "abc" count as equal, and a prefix sorts first. The cast is needed
// because tolower is undefined for negative values other than EOF.
bool ListTextLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

std::string ListBox::List(int i) const {
  const auto& rows = Read().rows;
  // An index out of range gives an empty text, which is also what SelectedText returns when the
  // selection is -1.
  if (i < 0 || i >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<size_t>(i)].text;
}

void ListBox::SetList(int i, std::string text) {
  Touch();
  if (i < 0 || i >= ListCount()) return;
  // Changes a copy, so that Assign gets the old and the new rows. The row keeps its place even in
  // a sorted list.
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

void ListBox::InsertRow(ListRow row, int index) {
  int count = static_cast<int>(p_.rows.size());
  // A sorted list ignores index; in others, an index out of range appends.
  int at = p_.sorted ? SortedPosition(row.text) : (index < 0 || index > count ? count : index);
  p_.rows.insert(p_.rows.begin() + at, std::move(row));
  p_.newIndex = at;
  // With row 2 selected, a row inserted at 2 pushes the selection to 3. No selection stays -1, as
  // the position is never negative.
  if (p_.listIndex >= at) p_.listIndex += 1;
}

void ListBox::AddItem(std::string text, int index) {
  if (!InDesign()) {
    Touch();
    GuardPaint();
  }
  InsertRow(ListRow{std::move(text), 0}, index);
  if (!InDesign()) Notify(Prop::List);
}

void ListBox::AddItems(std::vector<ListRow> added) {
  if (!InDesign()) {
    Touch();
    GuardPaint();
  }
  if (added.empty()) return;
  auto& rows = p_.rows;
  const auto less = [](const ListRow& a, const ListRow& b) { return ListTextLess(a.text, b.text); };
  if (!p_.sorted) {
    rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    p_.newIndex = static_cast<int>(rows.size()) - 1;
  } else if (!std::is_sorted(rows.begin(), rows.end(), less)) {
    // Rows a SetList put out of order: each new row goes where AddItem's search puts it.
    for (ListRow& row : added) InsertRow(std::move(row), -1);
  } else {
    // One row at a time, each would go after every row not above it, and the selected
    // row would move down by one for each new row above it. The stable sort and the
    // merge (the rows already there first among equals) give the same order.
    const std::string last = added.back().text;
    // The text of the last row was copied first, because sorting reorders the new rows and moving
    // them may empty their strings.
    std::stable_sort(added.begin(), added.end(), less);
    // Counts the new rows that sort before the selected text. With "b" and "d" present and "d"
    // selected, adding "a", "d", "c" moves the selection from 1 to 3, and newIndex becomes 2 for
    // "c".
    if (p_.listIndex >= 0) {
      const std::string& selected = rows[static_cast<size_t>(p_.listIndex)].text;
      const auto above = std::lower_bound(
          added.begin(), added.end(), selected,
          [](const ListRow& row, const std::string& t) { return ListTextLess(row.text, t); });
      p_.listIndex += static_cast<int>(above - added.begin());
    }
    // Kept as a count, since the insert may reallocate the rows and invalidate iterators.
    const auto old = static_cast<std::ptrdiff_t>(rows.size());
    rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    std::inplace_merge(rows.begin(), rows.begin() + old, rows.end(), less);
    // The last row added is the last of its text.
    p_.newIndex = SortedPosition(last) - 1;
  }
  if (!InDesign()) Notify(Prop::List);
}

void ListBox::RemoveItem(int index) {
  Touch();
  GuardPaint();
  if (index < 0 || index >= ListCount()) return;
  p_.rows.erase(p_.rows.begin() + index);
  // Removing the selected row clears the selection without raising onClick.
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
  // Code may pass -1 to clear the selection, which UserClick refuses.
  if (index < -1 || index >= ListCount()) return;
  if (Assign(p_.listIndex, index, Prop::ListIndex) && onClick) onClick();
}

std::string ListBox::SelectedText() const { return List(ListIndex()); }

void ListBox::UserClick(int index) {
  Touch();
  if (!Enabled() || index < 0 || index >= ListCount()) return;
  // onClick runs once, also when the clicked row was selected already.
  if (!Assign(p_.listIndex, index, Prop::ListIndex) && onClick) {
    onClick();
    return;
  }
  if (onClick) onClick();
}

void ListBox::UserDblClick(int index) {
  UserClick(index);
  // Checked again, as onClick may have disabled the list or removed rows.
  if (Enabled() && index >= 0 && index < ListCount() && onDblClick) onDblClick();
}

void ListBox::UserKey(int keyAscii) {
  Touch();
  Owner().desktop().NoteCommand();
  if (onKeyPress) onKeyPress(keyAscii);
}

}  // namespace ui
