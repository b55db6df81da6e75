#pragma once
// Params, the Parameters window of the criteria search. The comparison reads its
// "Cosmodynes put in natal chart?" box and the batch runs its Sexes choice.

#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Static.h"

class App;

namespace search {

class ParamsWindow : public ui::Form {
 public:
  explicit ParamsWindow(App& app);

  ui::CheckBox Check21;  // "Cosmodynes put in natal chart?"
  ui::Frame fraSexes;
  ui::OptionButton optSame;
  ui::OptionButton optOpposite;
  ui::OptionButton optAll;
};

}  // namespace search
