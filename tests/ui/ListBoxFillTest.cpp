// Filling a list with many rows at once: the rows, their item data, the selection and
// NewIndex are what adding them one after another leaves, and the front end hears of
// the change once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace {

using testing_support::TestPlatform;

// Two lists alike: one filled a row at a time (the reference), one filled at once.
class TwoLists : public ui::Form {
 public:
  explicit TwoLists(ui::Desktop& desktop)
      : ui::Form(desktop, "TwoLists"), one(*this, "one"), all(*this, "all") {
    one.onClick = [this] { clicks.push_back("one"); };
    all.onClick = [this] { clicks.push_back("all"); };
  }
  ui::ListBox one;
  ui::ListBox all;
  std::vector<std::string> clicks;
};

class ListChanges : public ui::Observer {
 public:
  void FormChanged(ui::Form&, ui::Prop) override {}
  void ControlChanged(ui::Control& control, ui::Prop prop) override {
    if (prop == ui::Prop::List) names.push_back(control.Name());
  }
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  std::vector<std::string> names;
};

struct FillCase {
  const char* what;
  bool sorted;
  std::vector<std::string> before;  // rows there already, added one by one
  int selected;                     // the row selected before the fill, -1 none
  int outOfOrder;                   // a row whose text SetList then sets to "zz first", -1 none
  std::vector<std::string> added;
};

TEST(ListBoxFillTest, RowsAddedAtOnceLandAsWhenAddedOneByOne) {
  const FillCase cases[] = {
      {"differing only in case",
       true,
       {},
       -1,
       -1,
       {"M bob", "F Ann", "M Bob", "m bob", "M BOB", "f ann", "M Bob"}},
      {"differing only in the sex letter", true, {}, -1, -1, {"M Ann", "F Ann", "m Ann", "f Ann", "M Ann"}},
      {"new rows after equal old ones", true, {"M Bob", "F Ann"}, -1, -1, {"m bob", "F ANN", "M Bob"}},
      {"the selection moves down",
       true,
       {"Bravo", "delta", "x"},
       1,
       -1,
       {"alpha", "x", "echo", "ALPHA", "bravo"}},
      {"rows equal to the selected one go below it", true, {"a", "b", "c"}, 1, -1, {"B", "b", "b"}},
      {"the selected first row", true, {"m", "n"}, 0, -1, {"z", "a", "m"}},
      {"the selected last row", true, {"m", "n"}, 1, -1, {"z", "a", "n", "N"}},
      {"prefixes, past Z, past 127",
       true,
       {},
       -1,
       -1,
       {"Ann", "An", "Ann_", "Ann[", "\xC4rger", "an", "\xE4rger"}},
      {"an unsorted list appends", false, {"b", "a"}, 0, -1, {"d", "c", "a"}},
      {"rows put out of order by SetList", true, {"a", "b", "c", "d"}, 2, 1, {"b", "zz", "c", "a"}},
      {"nothing added", true, {"b", "a"}, 1, -1, {}},
  };
  for (const FillCase& c : cases) {
    TestPlatform platform;
    ui::Desktop desktop(platform);
    TwoLists form(desktop);
    desktop.EndDesign();
    ListChanges changes;
    for (ui::ListBox* list : {&form.one, &form.all}) {
      list->SetSorted(c.sorted);
      for (const std::string& text : c.before) list->AddItem(text);
      for (int i = 0; i < list->ListCount(); ++i) list->SetItemData(i, 100 + i);
      if (c.outOfOrder >= 0) list->SetList(c.outOfOrder, "zz first");
      list->SetListIndex(c.selected);
    }
    form.clicks.clear();
    desktop.SetObserver(&changes);
    std::vector<ui::ListRow> rows;
    for (size_t k = 0; k < c.added.size(); ++k) {
      form.one.AddItem(c.added[k]);
      form.one.SetItemData(form.one.NewIndex(), static_cast<long>(k));
      rows.push_back({c.added[k], static_cast<long>(k)});
    }
    changes.names.clear();
    form.all.AddItems(std::move(rows));
    desktop.SetObserver(nullptr);
    EXPECT_EQ(form.all.Rows(), form.one.Rows()) << c.what;
    EXPECT_EQ(form.all.ListIndex(), form.one.ListIndex()) << c.what;
    EXPECT_EQ(form.all.NewIndex(), form.one.NewIndex()) << c.what;
    EXPECT_TRUE(form.clicks.empty()) << c.what << ": filling a list clicks nothing";
    EXPECT_EQ(changes.names, c.added.empty() ? std::vector<std::string>{} : std::vector<std::string>{"all"})
        << c.what << ": the front end hears of the fill once";
  }
}

}  // namespace
