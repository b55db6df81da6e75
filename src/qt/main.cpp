// The program: the Qt application, the platform, the App on the program folder
// (the folder of the executable) and the window renderer.

#include <QApplication>
#include <QFile>
#include <clocale>

#include "app/App.h"
#include "common/HeapPolicy.h"
#include "common/OpenFileLimit.h"
#include "qt/FormRenderer.h"
#include "qt/DeliverStartUp.h"
#include "qt/QtPlatform.h"
#include "qt/Text.h"

int main(int argc, char** argv) {
  // Before any thread: how the heap gives memory back between long runs.
  common::SetHeapPolicy();
  // A run's workers each keep their ephemeris files open: the soft limit of open files
  // goes as high as the system lets the program raise it, before anything is opened.
  common::RaiseOpenFileLimitToHard();
  QApplication application(argc, argv);
  // Qt takes the C library's locale from the desktop; numbers are always written
  // and read with ".", so the numeric part goes back to "C".
  std::setlocale(LC_NUMERIC, "C");

  qtfront::QtPlatform platform;
  App app(platform, qtfront::PathFromQt(QCoreApplication::applicationDirPath()));
  qtfront::FormRenderer renderer(app.desktop);
  platform.SetRenderer(&renderer);
  // Windows are hidden, never closed; the program ends only by its own shut-down.
  application.setQuitOnLastWindowClosed(false);

  // A start-up that failed has said why; the program then ends without writing a file.
  if (!qtfront::DeliverStartUp(app, renderer.dispatcher())) return 1;
  if (app.shell.ProgramEnded) return 0;
  return application.exec();
}
