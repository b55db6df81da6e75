#include "qt/QtPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "qt/Text.h"

namespace qtfront {

QString NewPrintoutFileName(const QString& folder) {
  QDir dir(folder);
  QString stem = "PRINT_" + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
  QString name = dir.filePath(stem + ".PDF");
  for (int n = 2; QFileInfo::exists(name); ++n) name = dir.filePath(stem + "_" + QString::number(n) + ".PDF");
  return name;
}

QtPrintJob::QtPrintJob(const ui::PrintRequest& request, bool toFile)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setDocName(ToQt(request.documentName));
  if (toFile) {
    QDir().mkpath(PathToQt(request.fileFolder));
    filePath_ = NewPrintoutFileName(PathToQt(request.fileFolder));
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(filePath_);
  } else {
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
  started_ = printer_->isValid() && painter_.begin(printer_.get());
  page_ = std::make_unique<PainterCanvas>(painter_, started_ ? QSizeF(painter_.viewport().size()) : QSizeF());
  if (started_) SetFont({"Courier New", 10, false, false, false});
}

QtPrintJob::~QtPrintJob() {
  if (started_ && !ended_) painter_.end();
}

void QtPrintJob::SetFont(const ui::Font& font) {
  font_ = ToQtFont(font);
  if (!started_) return;
  painter_.setFont(font_);
  QFontMetricsF metrics(font_, printer_.get());
  lineHeight_ = std::max(1.0, metrics.lineSpacing());
  ascent_ = metrics.ascent();
}

double QtPrintJob::PageHeight() const { return painter_.isActive() ? painter_.viewport().height() : 0; }

void QtPrintJob::PrintLine(const std::string& text) {
  if (!started_ || ended_) return;
  if (y_ > 0 && y_ + lineHeight_ > PageHeight()) NewPage();
  // The page canvas may have left its own font and colour on the painter.
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPointF(0, y_ + ascent_), ToQt(text));
  y_ += lineHeight_;
}

void QtPrintJob::NewPage() {
  if (!started_ || ended_) return;
  printer_->newPage();
  y_ = 0;
  page_->PageStarted();
}

ui::PrintOutcome QtPrintJob::EndDocument() {
  ui::PrintOutcome outcome;
  if (!started_ || ended_) return outcome;
  ended_ = true;
  outcome.printed = painter_.end();
  outcome.toFile = !filePath_.isEmpty();
  outcome.destination =
      outcome.toFile ? FromQt(QDir::toNativeSeparators(filePath_)) : FromQt(printer_->printerName());
  return outcome;
}

int QtPrintJob::LinesPerPage() const {
  return std::max(1, static_cast<int>(std::floor(PageHeight() / lineHeight_)));
}

}  // namespace qtfront
