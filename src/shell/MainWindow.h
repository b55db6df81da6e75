#pragma once
// KOUPLERA, the main window: the menu strip from which every command starts.

#include "ui/Form.h"

class App;

namespace shell {

class MainWindow : public ui::Form {
 public:
  explicit MainWindow(App& app);

 private:
  App& app_;
};

}  // namespace shell
