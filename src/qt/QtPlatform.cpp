/*
 * Answers the model's platform requests with Qt, turning its strings, colours and answers into
 * Qt's and back, and pixels into twips. The message, input and save boxes share one path:
 * DialogOpens notes the model's active form, the box runs its own event loop, and FocusAfterDialog
 * hands the focus back. The renderer is set from outside; without it boxes still open, but no
 * focus is handed back and RepaintNow does nothing. The object also holds state between calls: the
 * pointer shown, the font ids, the instance lock, the last repaint times and the programs still
 * running.
 */
#include "qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "qt/BoxText.h"
#include "qt/Drawing.h"
#include "qt/FormRenderer.h"
#include "qt/QtPrinter.h"
#include "qt/Text.h"

namespace qtfront {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() {
  // Programs started without waiting run on after the program ends.
  for (common::ChildProcess& child : running_) child.Release();
}

namespace {

QMessageBox::StandardButtons ButtonsOf(ui::MsgButtons buttons) {
  switch (buttons) {
    case ui::MsgButtons::OK:
      return QMessageBox::Ok;
    case ui::MsgButtons::OKCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case ui::MsgButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case ui::MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case ui::MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case ui::MsgButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Reached when the value matches no case above; the box then still has a button to close it.
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(ui::MsgIcon icon) {
  switch (icon) {
    case ui::MsgIcon::None:
      return QMessageBox::NoIcon;
    case ui::MsgIcon::Critical:
      return QMessageBox::Critical;
    case ui::MsgIcon::Question:
      return QMessageBox::Question;
    case ui::MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case ui::MsgIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Takes an int because that is what exec() returns. The default covers OK as well as a result that
// names none of these buttons.
ui::MsgAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return ui::MsgAnswer::Cancel;
    case QMessageBox::Abort:
      return ui::MsgAnswer::Abort;
    case QMessageBox::Retry:
      return ui::MsgAnswer::Retry;
    case QMessageBox::Ignore:
      return ui::MsgAnswer::Ignore;
    case QMessageBox::Yes:
      return ui::MsgAnswer::Yes;
    case QMessageBox::No:
      return ui::MsgAnswer::No;
    default:
      return ui::MsgAnswer::OK;
  }
}

// "Data Files (*.DOC) | *.DOC" becomes a Qt filter that also matches lower case.
QString FilterOf(const std::string& filter) {
  QStringList parts = ToQt(filter).split('|');
  QStringList filters;
  // Labels and patterns come in pairs, so a last part without a partner is dropped, and a filter
  // without a bar gives no filter at all.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i].trimmed();
    QStringList patterns = parts[i + 1].trimmed().split(';', Qt::SkipEmptyParts);
    QStringList both;
    // Both spellings are listed because name matching can be case-sensitive: "*.DOC" becomes
    // "*.DOC *.doc".
    for (const QString& p : patterns) both << p.trimmed() << p.trimmed().toLower();
    // Qt takes the patterns from the parentheses, so the label's own must go first. "Data Files
    // (*.DOC)" becomes "Data Files", and the line below makes it "Data Files (*.DOC *.doc)".
    label.remove(QRegularExpression("\\s*\\(.*\\)\\s*$"));
    filters << label + " (" + both.join(' ') + ")";
  }
  return filters.join(";;");
}

// Centres a box over its parent window when that window can hold it, else on the
// screen, and keeps it on the screen. (Centred over the main window, a strip that
// is little more than its menu bar, a box would cover the menus.)
void PlaceOverParent(QWidget& dialog) {
  QWidget* parent = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
  if (screen == nullptr) return;
  QRect desk = screen->availableGeometry();
  QSize size = dialog.frameGeometry().size();
  QRect area = desk;
  if (parent != nullptr && parent->isVisible()) {
    QRect frame = parent->frameGeometry();
    // The window must hold the box in both directions; one that is wide enough but too low leaves
    // the whole screen as the area.
    if (frame.width() >= size.width() && frame.height() >= size.height()) area = frame;
  }
  QPoint topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
  // QRect's right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a box 400
  // wide may start at 1520 at most. For a box wider than the screen the inner max keeps the upper
  // bound from falling below the lower one, which std::clamp requires, and the box starts at the
  // left edge.
  topLeft.setX(std::clamp(topLeft.x(), desk.left(), std::max(desk.left(), desk.right() + 1 - size.width())));
  topLeft.setY(std::clamp(topLeft.y(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - size.height())));
  dialog.move(topLeft);
}

// A box placed by PlaceOverParent once it knows its size, before it is on the screen.
template <class Dialog>
class PlacedBox : public Dialog {
 public:
  using Dialog::Dialog;

 protected:
  void showEvent(QShowEvent* event) override {
    // The base class goes first, because QDialog positions itself when it is shown and would
    // otherwise undo the move made here.
    Dialog::showEvent(event);
    PlaceOverParent(*this);
  }
};

}  // namespace

// Call this just before exec() and pass the result to FocusAfterDialog. The active form is read
// only after BoxOpens, so that it reflects whatever that call settles. Null without a renderer.
ui::Form* QtPlatform::DialogOpens() {
  if (renderer_ == nullptr) return nullptr;
  renderer_->BoxOpens();
  return renderer_->desktop().ActiveForm();
}

void QtPlatform::FocusAfterDialog(ui::Form* activeBefore) {
  if (renderer_ != nullptr) renderer_->desktop().FocusAfterDialog(activeBefore);
}

QWidget* QtPlatform::DialogParent() const {
  if (renderer_ != nullptr) {
    if (QWidget* window = renderer_->presses().LastWindow()) return window;
  }
  // May be null when no window of the program is active; PlaceOverParent then centres the box on
  // its own screen.
  return QApplication::activeWindow();
}

ui::MsgAnswer QtPlatform::MessageBox(const ui::MessageBoxRequest& request) {
  // The text is left empty here because SetBoxText fills it in below.
  PlacedBox<QMessageBox> box(IconOf(request.icon), ToQt(request.title), QString(), ButtonsOf(request.buttons),
                             DialogParent());
  SetBoxText(box, ToQt(request.text));
  if (request.defaultAnswer) {
    static constexpr std::pair<ui::MsgAnswer, QMessageBox::StandardButton> kButtons[] = {
        {ui::MsgAnswer::OK, QMessageBox::Ok},         {ui::MsgAnswer::Cancel, QMessageBox::Cancel},
        {ui::MsgAnswer::Abort, QMessageBox::Abort},   {ui::MsgAnswer::Retry, QMessageBox::Retry},
        {ui::MsgAnswer::Ignore, QMessageBox::Ignore}, {ui::MsgAnswer::Yes, QMessageBox::Yes},
        {ui::MsgAnswer::No, QMessageBox::No}};
    // Qt ignores a default button that the box does not have, so an answer outside request.buttons
    // changes nothing.
    for (const auto& [answer, button] : kButtons)
      if (answer == *request.defaultAnswer) box.setDefaultButton(button);
  }
  ui::Form* before = DialogOpens();
  ui::MsgAnswer answer = AnswerOf(box.exec());
  FocusAfterDialog(before);
  return answer;
}

ui::InputAnswer QtPlatform::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
  PlacedBox<QInputDialog> box(DialogParent());
  box.setWindowTitle(ToQt(title));
  box.setLabelText(ToQt(prompt));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextEchoMode(QLineEdit::Normal);
  box.setTextValue(ToQt(defaultText));
  ui::Form* before = DialogOpens();
  bool accepted = box.exec() == QDialog::Accepted;
  FocusAfterDialog(before);
  // The flag tells a cancelled box from one accepted with an empty text, since both return an
  // empty string.
  if (!accepted) return {std::string(), true};
  return {FromQt(box.textValue()), false};
}

void QtPlatform::SetPointer(ui::Pointer pointer) {
  // Qt keeps override cursors on a stack. Leaving early when nothing changes keeps each push
  // matched by one pop: a second Hourglass in a row would otherwise need two restores.
  if (pointer == pointer_) return;
  if (pointer_ == ui::Pointer::Hourglass) QApplication::restoreOverrideCursor();
  if (pointer == ui::Pointer::Hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  pointer_ = pointer;
}

std::string QtPlatform::ClipboardText() { return FromQt(QGuiApplication::clipboard()->text()); }

void QtPlatform::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQt(text));
}

void QtPlatform::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

std::optional<std::filesystem::path> QtPlatform::SaveFileDialog(const ui::SaveFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(PathToQt(request.initialFolder));
  dialog.selectFile(ToQt(request.fileName));
  dialog.setNameFilter(FilterOf(request.filter));
  dialog.setDefaultSuffix(ToQt(request.defaultExtension));
  if (!request.askBeforeOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  ui::Form* before = DialogOpens();
  bool accepted = dialog.exec() == QDialog::Accepted;
  FocusAfterDialog(before);
  if (!accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathFromQt(dialog.selectedFiles().first());
}

ui::PrintStart QtPlatform::StartPrintJob(const ui::PrintRequest& request) {
  bool toFile = printToFile_ || QPrinterInfo::availablePrinters().isEmpty();
  auto job = std::make_unique<QtPrintJob>(request, toFile);
  // The flag tells an unwritable folder from a printer that could not be opened. The job is
  // destroyed on return.
  if (!job->Started()) return {nullptr, job->FolderUnwritable()};
  return {std::move(job)};
}

bool QtPlatform::RenderDrawingToImage(const std::vector<ui::DrawCommand>& commands, int widthPx, int heightPx,
                                      ui::Color background, const std::filesystem::path& file) {
  // The format follows the file's extension, whatever its case.
  QByteArray format = PathToQt(file.extension()).mid(1).toLower().toLatin1();
  return RenderDrawing(commands, widthPx, heightPx, true, background).save(PathToQt(file), format.constData());
}

std::vector<ui::Color> QtPlatform::RenderDrawingToPixels(const std::vector<ui::DrawCommand>& commands, int widthPx,
                                                         int heightPx, ui::Color background) {
  QImage image = RenderDrawing(commands, widthPx, heightPx, false, background);
  std::vector<ui::Color> pixels;
  // The sizes are widened before multiplying, so that the product is not computed in int.
  pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    // Reading the line as QRgb relies on RenderDrawing returning an image of 32 bits a pixel.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Into the model's colour form, 0x00BBGGRR.
    for (int x = 0; x < image.width(); ++x) {
      QRgb c = line[x];
      // Red moves to the low byte and alpha is dropped: 0xFFFF8000 in Qt's order becomes
      // 0x000080FF.
      pixels.push_back(static_cast<ui::Color>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)));
    }
  }
  return pixels;
}

bool QtPlatform::AddFontFile(const std::filesystem::path& file) {
  int id = QFontDatabase::addApplicationFont(PathToQt(file));
  if (id < 0) return false;
  // Qt removes a font by this id alone. The key is the path as written, so RemoveFontFile must be
  // given the same spelling.
  fontIds_[file.native()] = id;
  return true;
}

void QtPlatform::RemoveFontFile(const std::filesystem::path& file) {
  auto it = fontIds_.find(file.native());
  if (it == fontIds_.end()) return;
  QFontDatabase::removeApplicationFont(it->second);
  fontIds_.erase(it);
}

bool QtPlatform::FontAvailable(const std::string& faceName) {
  QString face = FaceFor(faceName);
  return QFontDatabase::hasFamily(face) || QFontDatabase::hasFamily(ToQt(faceName));
}

ui::TextExtent QtPlatform::MeasureText(const ui::Font& font, const std::string& text) {
  QFontMetricsF metrics(ToQtFont(font));
  double twips = TwipsPerPixel();
  // The height belongs to the font, not the text, so an empty text has no width but a full line's
  // height.
  return {metrics.horizontalAdvance(TextFor(font, text)) * twips, metrics.height() * twips};
}

bool QtPlatform::AcquireSingleInstance(const std::filesystem::path& programFolder) {
  // One lock per program folder, kept in the temporary folder so that a read-only
  // program folder still works.
  QByteArray key =
      QCryptographicHash::hash(QByteArray::fromStdString(programFolder.native()), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  instanceLock_ =
      std::make_unique<QLockFile>(QDir::temp().filePath("kouplera-" + QString::fromLatin1(key) + ".lock"));
  // With 0 a lock never goes stale by age, so a long run keeps it; Qt still checks whether the
  // process holding it is alive.
  instanceLock_->setStaleLockTime(0);
  // Does not wait: false at once when another instance holds the lock. The member keeps the lock
  // for this object's lifetime.
  return instanceLock_->tryLock(0);
}

ui::ScreenMetrics QtPlatform::Screen() {
  ui::ScreenMetrics metrics;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return metrics;
  double twips = TwipsPerPixel();
  metrics.widthTwips = screen->geometry().width() * twips;
  metrics.heightTwips = screen->geometry().height() * twips;
  QRect available = screen->availableGeometry();
  metrics.availableTwips = {available.x() * twips, available.y() * twips, available.width() * twips,
                            available.height() * twips};
  metrics.twipsPerPixelX = twips;
  // An inch has 1440 twips: 96 dots an inch give 15 a pixel, 120 give 12. A screen that reports no
  // density counts as 96, which also avoids a division by zero.
  metrics.twipsPerPixelY =
      1440.0 / (screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0);
  return metrics;
}

common::DateTime QtPlatform::Now() {
  // Read once, so that date and time belong to the same moment even around midnight.
  QDateTime now = QDateTime::currentDateTime();
  QDate d = now.date();
  QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtPlatform::TimeOfDayText(const common::DateTime& time) {
  // The locale's long time format without its time-zone name.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove('t');
  // Trimming takes away the space the zone letter leaves: "HH:mm:ss t" ends as "HH:mm:ss".
  return FromQt(QLocale::system().toString(QTime(time.hour, time.minute, time.second), format.trimmed()));
}

std::string QtPlatform::DateTimeText(const common::DateTime& time) {
  // A date that does not exist, such as 30 February, makes the moment invalid, and the text is
  // then empty.
  QDateTime moment(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
  return FromQt(QLocale::system().toString(moment, QLocale::ShortFormat));
}

std::optional<ui::RegistryValue> QtPlatform::InternationalSetting(const std::string& valueName) {
  QLocale locale = QLocale::system();
  if (valueName == "iDate") {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    qsizetype day = format.indexOf('d');
    qsizetype month = format.indexOf('M');
    qsizetype year = format.indexOf('y');
    // The order follows from where each letter first stands. "M/d/yy" keeps "0", month first;
    // "dd/MM/yyyy" has d at 0 and M at 3 and gives "1"; "yyyy-MM-dd" has y at 0, M at 5 and d at 8
    // and gives "2". A missing letter is at -1, which the >= 0 checks keep from counting as first.
    std::string order = "0";
    if (year >= 0 && year < month && month < day)
      order = "2";
    else if (day >= 0 && day < month)
      order = "1";
    return ui::RegistryValue{ui::kRegistryText, order};
  }
  if (valueName == "iTime") {
    // Qt writes a 24-hour clock with a capital H: "HH:mm" gives "1", "h:mm AP" gives "0".
    bool twentyFour = locale.timeFormat(QLocale::ShortFormat).contains('H');
    return ui::RegistryValue{ui::kRegistryText, twentyFour ? "1" : "0"};
  }
  return std::nullopt;
}

// exit(), not quit(): quit() first asks every window to close, and the model decides that.
void QtPlatform::EndProgram() { QCoreApplication::exit(0); }

void QtPlatform::WaitUntil(const std::function<bool()>& condition) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (condition()) loop.quit();
  });
  // Tested once before waiting, so a condition that already holds returns without handling any
  // event.
  if (condition()) return;
  poll.start(20);
  // Events, user input included, are handled while this waits, so handlers may run before it
  // returns. The exit() in EndProgram ends this loop too, so a caller cannot take the return as
  // proof that the condition holds.
  loop.exec();
}

ui::ProgramOutcome QtPlatform::StartProgram(const ui::ProgramRequest& request) {
  // Programs started without waiting that have ended since are reaped.
  running_.remove_if([](common::ChildProcess& child) { return child.Ended(); });
  std::optional<common::ChildProcess> child =
      common::ChildProcess::Start(request.program.string(), request.arguments);
  if (!child) return {};
  if (!request.wait) {
    // Kept so that a later start can reap it and the destructor can release it.
    running_.push_back(std::move(*child));
    return {true, std::nullopt};
  }
  // The windows repaint meanwhile but take no input.
  while (!child->Ended()) {
    // Input is held back, not lost: Qt delivers it at the next event processing that allows it.
    // Timers and other events still run their handlers here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // processEvents returns as soon as nothing is pending, so without this pause the loop would
    // spin.
    QThread::msleep(20);
  }
  return {true, child->ExitStatus()};
}

void QtPlatform::RepaintNow(ui::Form& form) {
  if (renderer_ == nullptr) return;
  // At most about ten repaints a second: a long run calls this for every item. A
  // window just shown is always painted, so that it appears at once.
  auto now = repaintClock_ ? repaintClock_() : std::chrono::steady_clock::now();
  // A form seen for the first time gets the clock's epoch as its last repaint. The address serves
  // only as a key.
  auto& last = lastRepaint_[&form];
  if (!renderer_->AwaitingFirstPaint(form) && now - last < std::chrono::milliseconds(100)) return;
  // Moved only when a repaint happens: calls at 0, 60 and 120 ms paint at 0 and 120. If skipped
  // calls moved it too, a steady stream of them would hold off painting for as long as it lasted.
  last = now;
  renderer_->RepaintNow(form);
}

// Unlike the wait in StartProgram this lets user input through, so the model's handlers may run
// before it returns.
void QtPlatform::ProcessPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace qtfront
