#include "search/ParamsWindow.h"

#include "app/App.h"

namespace search {

ParamsWindow::ParamsWindow(App& app)
    : ui::Form(app.desktop, "Params"),
      Check21(*this, "Check21"),
      fraSexes(*this, "fraSexes"),
      optSame(*this, "optSame", &fraSexes),
      optOpposite(*this, "optOpposite", &fraSexes),
      optAll(*this, "optAll", &fraSexes) {
  showInTaskbar = false;
  SetCaption("Parameters");
  SetGeometry({3645, 345, 6000, 4000});
  Check21.SetCaption("Cosmodynes put in natal chart?");
  Check21.SetGeometry({120, 120, 3000, 255});
  fraSexes.SetCaption("Sexes");
  fraSexes.SetGeometry({120, 480, 3000, 495});
  optSame.SetCaption("Same");
  optSame.SetGeometry({90, 210, 900, 240});
  optOpposite.SetCaption("Opposite");
  optOpposite.SetGeometry({1000, 210, 1000, 240});
  optAll.SetCaption("All");
  optAll.SetGeometry({2050, 210, 800, 240});
  optAll.SetValue(true);
}

}  // namespace search
