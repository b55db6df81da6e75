#include "qt/QtPrinter.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "common/TextFile.h"
#include "qt/Text.h"

namespace qtfront {

namespace {

// Whether anything stands under the name: a file, a folder, or a link, dangling or not
// (the printout never takes a name through a link).
bool NameTaken(const QString& name) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(PathFromQt(name), error));
}

// Whether the open file is the file standing under the name (not a link nor another
// file put in its place).
bool IsTheFileNamed(int fd, const QString& name) {
  struct stat open = {};
  struct stat named = {};
  return ::fstat(fd, &open) == 0 && ::lstat(PathFromQt(name).c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

QString NewPrintoutFileName(const QString& folder) {
  QDir dir(folder);
  QString stem = "PRINT_" + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
  QString name = dir.filePath(stem + ".PDF");
  for (int n = 2; NameTaken(name); ++n) name = dir.filePath(stem + "_" + QString::number(n) + ".PDF");
  return name;
}

// The page canvas: a drawing mark first starts the page it belongs on.
class QtPrintJob::PageCanvas : public PainterCanvas {
 public:
  PageCanvas(QtPrintJob& job, QSizeF sizePx) : PainterCanvas(job.painter_, sizePx), job_(job) {}

 protected:
  void Emit(ui::DrawCommand command) override {
    if (!std::holds_alternative<ui::DrawScale>(command)) job_.ReachCurrentPage();
    PainterCanvas::Emit(std::move(command));
  }

 private:
  QtPrintJob& job_;
};

QtPrintJob::QtPrintJob(const ui::PrintRequest& request, bool toFile) {
  if (toFile) {
    const QString folder = PathToQt(request.fileFolder);
    filePath_ = NewPrintoutFileName(folder);
    if (!QDir().mkpath(folder) || !CreateTemporaryFile()) {
      folderUnwritable_ = true;
      page_ = std::make_unique<PageCanvas>(*this, QSizeF());
      return;
    }
    // The resolution and the page of a high-resolution printer printing to a PDF file.
    QPrinter pdfPrinter(QPrinter::HighResolution);
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdf_ = std::make_unique<QPdfWriter>(file_.get());
    pdf_->setTitle(ToQt(request.documentName));
    pdf_->setResolution(pdfPrinter.resolution());
    pdf_->setPageLayout(pdfPrinter.pageLayout());
    device_ = pdf_.get();
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(ToQt(request.documentName));
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    device_ = printer_.get();
  }
  device_->setPageMargins(QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                          QPageLayout::Point);
  started_ = (!printer_ || printer_->isValid()) && painter_.begin(device_);
  page_ = std::make_unique<PageCanvas>(*this, started_ ? QSizeF(painter_.viewport().size()) : QSizeF());
  if (started_) SetFont({"Courier New", 10, false, false, false});
  if (!started_) RemoveTemporaryFile();
}

QtPrintJob::~QtPrintJob() {
  if (started_ && !ended_) painter_.end();
  RemoveTemporaryFile();  // a job given up before its end leaves no file
}

bool QtPrintJob::CreateTemporaryFile() {
  // Named as the program's other temporary files, so that start-up clears one left by a
  // kill; made here, never through a link, and written through its descriptor.
  std::filesystem::path temp;
  const int fd = common::OpenTemporaryBeside(PathFromQt(filePath_), temp);
  if (fd < 0) return false;
  tempPath_ = PathToQt(temp);
  file_ = std::make_unique<QFile>();
  if (!file_->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    RemoveTemporaryFile();
    return false;
  }
  return true;
}

void QtPrintJob::RemoveTemporaryFile() {
  if (file_) file_->close();
  if (tempPath_.isEmpty()) return;
  QFile::remove(tempPath_);
  tempPath_.clear();
}

bool QtPrintJob::FinishFile() {
  // The PDF writer does not report a write that failed (a full disk), so the file
  // itself is checked: on the disk, not only in its cache, and reaching the
  // end-of-file mark that the writer puts last. The file renamed is the one written.
  bool whole = file_->flush() && common::SyncOpenFileToDisk(file_->handle(), PathFromQt(tempPath_));
  constexpr qint64 kTail = 64;
  whole = whole && file_->size() > kTail && file_->seek(file_->size() - kTail) &&
          file_->read(kTail).trimmed().endsWith("%%EOF") && IsTheFileNamed(file_->handle(), tempPath_);
  file_->close();
  // Another printout may have taken the name meanwhile.
  if (whole && NameTaken(filePath_)) filePath_ = NewPrintoutFileName(QFileInfo(filePath_).path());
  if (whole && common::RenameFile(PathFromQt(tempPath_), PathFromQt(filePath_), false)) {
    tempPath_.clear();
    // The new name on the disk too; a sync that fails is told.
    notConfirmed_ = !common::SyncFolderOf(PathFromQt(filePath_));
    return true;
  }
  RemoveTemporaryFile();
  return false;
}

const QtPrintJob::PrinterFont& QtPrintJob::Measured(const ui::Font& font) const {
  FontKey key{font.name, font.size, font.bold, font.italic, font.underline};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    QFont q = ToQtFont(font);
    QFontMetricsF metrics(q, device_);
    found = fonts_.emplace(std::move(key), PrinterFont{std::move(q), metrics}).first;
  }
  return found->second;
}

void QtPrintJob::SetFont(const ui::Font& font) {
  if (!started_) {
    font_ = ToQtFont(font);
    return;
  }
  const PrinterFont& measured = Measured(font);
  font_ = measured.font;
  painter_.setFont(font_);
  lineHeight_ = std::max(1.0, measured.metrics.lineSpacing());
  ascent_ = measured.metrics.ascent();
}

double QtPrintJob::PageHeight() const { return painter_.isActive() ? painter_.viewport().height() : 0; }

void QtPrintJob::PrintLine(const std::string& text) {
  if (!started_ || ended_) return;
  if (y_ > 0 && y_ + lineHeight_ > PageHeight()) NewPage();
  // The page canvas may have left its own font and colour on the painter.
  // A blank line only takes its place on the page.
  if (text.find_first_not_of(" \t") != std::string::npos) {
    ReachCurrentPage();
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.drawText(QPointF(0, y_ + ascent_), ToQt(text));
  }
  y_ += lineHeight_;
}

void QtPrintJob::NewPage() {
  if (!started_ || ended_) return;
  ++currentPage_;
  y_ = 0;
  page_->PageStarted();
}

void QtPrintJob::ReachCurrentPage() {
  if (!started_ || ended_) return;
  for (; startedPage_ < currentPage_; ++startedPage_) device_->newPage();
}

ui::PrintOutcome QtPrintJob::EndDocument() {
  ui::PrintOutcome outcome;
  if (!started_ || ended_) return outcome;
  ended_ = true;
  outcome.printed = painter_.end();
  outcome.toFile = !filePath_.isEmpty();
  if (outcome.toFile) outcome.printed = FinishFile() && outcome.printed;
  outcome.notConfirmed = outcome.printed && notConfirmed_;
  outcome.destination =
      outcome.toFile ? FromQt(QDir::toNativeSeparators(filePath_)) : FromQt(printer_->printerName());
  return outcome;
}

double QtPrintJob::TextWidth(const ui::Font& font, const std::string& text) const {
  if (!started_) return 0;
  return Measured(font).metrics.horizontalAdvance(ToQt(text)) * 1440.0 / device_->logicalDpiX();
}

double QtPrintJob::PrintableWidth() const {
  return painter_.isActive() ? painter_.viewport().width() * 1440.0 / device_->logicalDpiX() : 0;
}

int QtPrintJob::LinesPerPageIn(const ui::Font& font) const {
  if (!started_) return 1;
  const double lineSpacing = Measured(font).metrics.lineSpacing();
  return std::max(1, static_cast<int>(std::floor(PageHeight() / std::max(1.0, lineSpacing))));
}

int QtPrintJob::LinesPerPage() const {
  return std::max(1, static_cast<int>(std::floor(PageHeight() / lineHeight_)));
}

}  // namespace qtfront
