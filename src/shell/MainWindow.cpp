#include "shell/MainWindow.h"

#include "app/App.h"

namespace shell {

MainWindow::MainWindow(App& app) : ui::Form(app.desktop, "KOUPLERA"), app_(app) {
  SetCaption(app.shell.CaptionPrefix);
  SetGeometry({0, 0, 8550, 675});
}

}  // namespace shell
