/*
 * Builds the application object and resolves file names inside the program folder. The
 * constructor's initializer list sets up the desktop and the ephemeris, then creates the windows
 * one after another through Create, which fills the owning pointer and returns the reference that
 * the rest of the program uses. The desktop gets its main form once all windows exist.
 */
#include "app/App.h"

#include <memory>
#include <string>
#include <utility>

#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/FileChooser.h"
#include "shell/MainWindow.h"
#include "shell/PrintWindow.h"
#include "shell/SmallWindows.h"
#include "shell/TextFileEditor.h"
#include "wheels/AspectListWindow.h"
#include "wheels/GraphWindow.h"
#include "wheels/WheelsWindow.h"

namespace {

// Creates one window into its owner and hands it back for the reference member.
template <class Window>
Window& Create(std::unique_ptr<Window>& owner, App& app) {
  // The window's constructor receives an App still being built: references bound later in the
  // list, its own included, must not be used there.
  owner = std::make_unique<Window>(app);
  return *owner;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// owners must therefore stay declared above the references, or Create would assign to a pointer
// not yet constructed.
App::App(ui::Platform& platform_, std::filesystem::path programFolder)
    : platform(platform_),
      ProgramFolder(std::move(programFolder)),
      desktop(platform_),
      ephemeris(ProgramFolder),
      mainWindow(Create(mainWindow_, *this)),
      dataWindow(Create(dataWindow_, *this)),
      titleWindow(Create(titleWindow_, *this)),
      aboutWindow(Create(aboutWindow_, *this)),
      tipWindow(Create(tipWindow_, *this)),
      progressWindow(Create(progressWindow_, *this)),
      waitWindow(Create(waitWindow_, *this)),
      optionsEditor(Create(optionsEditor_, *this)),
      orbEditor(Create(orbEditor_, *this)),
      fileChooser(Create(fileChooser_, *this)),
      inputD(Create(inputD_, *this)),
      inputD1(Create(inputD1_, *this)),
      names(Create(names_, *this)),
      namesEditor(Create(namesEditor_, *this)),
      geograph(Create(geograph_, *this)),
      longLat(Create(longLat_, *this)),
      timeZone(Create(timeZone_, *this)),
      params(Create(params_, *this)),
      printWindow(Create(printWindow_, *this)),
      graphWindow(Create(graphWindow_, *this)),
      wheelsWindow(Create(wheelsWindow_, *this)),
      aspectList(Create(aspectList_, *this)) {
  desktop.SetMainForm(&mainWindow);
  desktop.EndDesign();
}

// Destroys the windows in the reverse order of their creation, as members would be.
App::~App() = default;

std::filesystem::path App::ProgramFile(std::string_view name) const {
  std::filesystem::path file = ProgramFolder;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('\\', start);
    if (end == std::string_view::npos) end = name.size();
    // Empty pieces are skipped, so leading, doubled or trailing backslashes add nothing and an
    // empty name gives the folder itself.
    if (end > start) file /= std::string(name.substr(start, end - start));
    start = end + 1;
  }
  return file;
}
