#include "xvfb/WindowManager.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <QWidget>

#include "xvfb/ScreenWaits.h"

extern char** environ;

namespace testing_support {

namespace {

constexpr int kWindowManagerExitMs = 10000;

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString RootProperty(const QString& name) { return Output("xprop", {"-root", "-notype", name}); }

// The number after a label of xwininfo's report ("Absolute upper-left X:  12").
int Field(const QString& report, const QString& label) {
  int at = report.indexOf(label);
  if (at < 0) return 0;
  return report.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
}

// The pointer as xdotool moves it; a short pause lets the window manager follow.
void Pointer(const QStringList& arguments) {
  QProcess::execute("xdotool", arguments);
  QTest::qWait(60);
}

}  // namespace

WindowManager::WindowManager() {
  char program[] = "openbox";
  char* argv[] = {program, nullptr};
  if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, argv, environ) != 0) {
    pid_ = -1;
    return;
  }
  // The window manager names its check window on the root before it has framed the
  // windows it found or answers any request; it runs once it has framed a window of
  // the test's own. A window shown before that would be mapped and focused without a
  // window manager, and lose its focus when it is framed.
  bool named = QTest::qWaitFor([] { return RootProperty("_NET_SUPPORTING_WM_CHECK").contains("window id"); },
                               kScreenWaitMs);
  if (!named) return;
  QWidget probe;
  probe.setWindowTitle("window manager check");
  probe.setGeometry(0, 0, 40, 30);
  probe.show();
  running_ = WaitUntil([&probe] { return !FrameOnScreen(probe.winId()).isNull(); });
  probe.hide();
  QTest::qWait(0);
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  // The window manager leaves on SIGTERM once its own loop comes round to it; one that
  // has not left after a while is killed, so that a test never waits on it unbounded
  // after its checks have run.
  ::kill(pid_, SIGTERM);
  int status = 0;
  QDeadlineTimer deadline(kWindowManagerExitMs);
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (deadline.hasExpired()) {
      std::fprintf(stderr, "openbox had not left %d ms after SIGTERM: killed\n", kWindowManagerExitMs);
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      return;
    }
    QThread::msleep(10);
  }
}

QRect FrameOnScreen(unsigned long window) {
  QString id = QString::number(window);
  QString info = Output("xwininfo", {"-id", id});
  QStringList extents =
      Output("xprop", {"-id", id, "-notype", "_NET_FRAME_EXTENTS"}).section('=', 1).split(',', Qt::SkipEmptyParts);
  if (extents.size() != 4) return {};
  QRect client(Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"), Field(info, "Width:"),
               Field(info, "Height:"));
  return client.marginsAdded(QMargins(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                                       extents[1].trimmed().toInt(), extents[3].trimmed().toInt()));
}

std::vector<unsigned long> StackingOrder() {
  std::vector<unsigned long> ids;
  QString list = RootProperty("_NET_CLIENT_LIST_STACKING");
  for (const QString& part : list.section('#', 1).split(',', Qt::SkipEmptyParts)) {
    bool ok = false;
    unsigned long id = part.trimmed().toULong(&ok, 16);
    if (ok) ids.push_back(id);
  }
  return ids;
}

void Drag(QPoint from, QPoint to) {
  Pointer({"mousemove", QString::number(from.x()), QString::number(from.y())});
  Pointer({"mousedown", "1"});
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    QPoint at = from + (to - from) * step / kSteps;
    Pointer({"mousemove", QString::number(at.x()), QString::number(at.y())});
  }
  Pointer({"mouseup", "1"});
}

}  // namespace testing_support
