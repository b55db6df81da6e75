#pragma once
// Params, the Parameters window of the criteria search. Its 63 numbered check boxes
// (Check1..Check63) come from one layout table and are reached by number; the
// comparison reads "Cosmodynes put in natal chart?" (Check21) and the batch runs its
// Sexes choice.

#include <array>
#include <memory>

#include "search/Criteria.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Geometry.h"
#include "ui/Line.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

class App;

namespace search {

inline constexpr int kParamsCheckCount = 63;

// One numbered check box of the window: its number n (the box is named "Check<n>"),
// caption, geometry in twips and whether it starts ticked.
struct ParamsCheckLayout {
  int number;
  const char* caption;
  ui::Rect geometry;
  bool ticked;
};

// The 63 boxes, in the order of their numbers.
extern const std::array<ParamsCheckLayout, kParamsCheckCount> kParamsCheckLayout;

// The size of the window's client area, in twips; the controls are placed in it.
inline constexpr double kParamsClientWidth = 7800;
inline constexpr double kParamsClientHeight = 6345;

class ParamsWindow : public ui::Form {
 public:
  explicit ParamsWindow(App& app);

  // Box n (1..63); std::out_of_range outside.
  ui::CheckBox& Check(int n);
  const ui::CheckBox& Check(int n) const;

  // The boxes ticked now (value 1), as the search's rows read them.
  CheckedBoxes TickedBoxes() const;

 private:
  std::array<std::unique_ptr<ui::CheckBox>, kParamsCheckCount> checks_;

 public:
  ui::CheckBox& Check21;  // "Cosmodynes put in natal chart?"
  ui::CheckBox& Check20;  // "Cosmodynes?": the harmony threshold applies
  ui::Label lblComposite;
  ui::Label lblSynastry;
  ui::Label lblMagi;
  ui::Label lblOther;
  ui::Label lblMoreMagi;
  ui::Line linSeparator;
  ui::Label lblExclusionsSynastry;
  ui::Label lblExclusionsNatal;
  ui::TextBox txtHarmonyNeeded;
  ui::Label lblHarmonyNeeded;
  ui::TextBox Text1;  // "# of criteria needed to print day"
  ui::Label lblCriteriaNeeded;
  // Search over days, All vs All and One vs All.
  ui::CommandButton Command1;
  ui::CommandButton Command3;
  ui::CommandButton Command2;
  ui::Frame fraSexes;
  ui::OptionButton optSame;
  ui::OptionButton optOpposite;
  ui::OptionButton optAll;

 private:
  App& app_;
};

}  // namespace search
