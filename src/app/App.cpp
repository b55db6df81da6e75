#include "app/App.h"

#include <string>
#include <utility>

App::App(ui::Platform& platform_, std::filesystem::path programFolder)
    : platform(platform_),
      ProgramFolder(std::move(programFolder)),
      desktop(platform_),
      ephemeris(ProgramFolder),
      mainWindow(*this),
      dataWindow(*this),
      titleWindow(*this),
      aboutWindow(*this),
      tipWindow(*this),
      progressWindow(*this),
      waitWindow(*this),
      optionsEditor(*this),
      orbEditor(*this),
      fileChooser(*this),
      inputD(*this),
      inputD1(*this),
      names(*this),
      namesEditor(*this),
      geograph(*this),
      longLat(*this),
      timeZone(*this),
      params(*this),
      printWindow(*this) {
  desktop.EndDesign();
}

std::filesystem::path App::ProgramFile(std::string_view name) const {
  std::filesystem::path file = ProgramFolder;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('\\', start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start) file /= std::string(name.substr(start, end - start));
    start = end + 1;
  }
  return file;
}
