#pragma once
// A list box. A sorted list keeps its rows in case-insensitive order itself (the
// front end never sorts). Selecting a row from code raises Click, as a user's
// click does.

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

struct ListRow {
  std::string text;
  long itemData = 0;
  bool operator==(const ListRow&) const = default;
};

struct ListBoxProps {
  std::vector<ListRow> rows;
  int listIndex = -1;
  int newIndex = -1;
  int topIndex = 0;
  bool sorted = false;
  bool redraw = true;
};

class ListBox : public ControlWith<ListBoxProps> {
 public:
  ControlKind Kind() const override { return ControlKind::ListBox; }
  using ControlWith::ControlWith;

  bool Sorted() const { return Read().sorted; }
  void SetSorted(bool sorted) { Assign(p_.sorted, sorted, Prop::Style); }

  int ListCount() const { return static_cast<int>(Read().rows.size()); }
  // The text of row i; an empty text for a row that does not exist.
  std::string List(int i) const;
  void SetList(int i, std::string text);
  long ItemData(int i) const;
  void SetItemData(int i, long data);
  const std::vector<ListRow>& Rows() const { return Read().rows; }

  // Adds a row (at its sorted place in a sorted list, else at index or the end);
  // NewIndex tells where it went. The selected row stays selected.
  void AddItem(std::string text, int index = -1);
  // Adds rows at once, each with its item data, leaving the list as AddItem would
  // adding them one after another (in a sorted list each after the equal rows before
  // it, so rows of one text keep the order they came in; else at the end), NewIndex
  // and the selection included. A sorted list sorts them once: a list filled from a
  // large file costs n log n, not the n² of one sorted insert a row.
  void AddItems(std::vector<ListRow> rows);
  void RemoveItem(int index);
  void Clear();
  int NewIndex() const { return Read().newIndex; }

  int ListIndex() const { return Read().listIndex; }
  // -1 selects nothing. A change raises Click; an index out of range is ignored.
  void SetListIndex(int index);
  std::string SelectedText() const;

  int TopIndex() const { return Read().topIndex; }
  void SetTopIndex(int index) { Assign(p_.topIndex, index, Prop::Selection); }

  // While redraw is off the front end does not repaint the list; turning it on
  // again repaints it once.
  bool Redraw() const { return Read().redraw; }
  void SetRedraw(bool redraw) { Assign(p_.redraw, redraw, Prop::Redraw); }

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int& keyAscii)> onKeyPress;

  // The user clicks a row (Click fires even when it was selected already), or
  // double-clicks it (Click, then DblClick).
  void UserClick(int index);
  void UserDblClick(int index);
  void UserKey(int keyAscii);

 private:
  int SortedPosition(const std::string& text) const;
  // Puts one row where AddItem puts it, with no notification.
  void InsertRow(ListRow row, int index);
};

// Case-insensitive order of two list texts, the order of a sorted list.
bool ListTextLess(const std::string& a, const std::string& b);

}  // namespace ui
