#pragma once
// Print jobs through Qt: the desktop's default printer, or a PDF file when the
// desktop has no printer. Lines and the page canvas draw with the same painter. A PDF
// file is written under a temporary name beside it and takes its own name only once
// it is whole, so that a full disk never leaves a printout that looks saved; the
// writer writes into the temporary file as it was created, never opened again by name.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "qt/Drawing.h"
#include "ui/Print.h"

class QFile;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace qtfront {

class QtPrintJob : public ui::PrintJob {
 public:
  // toFile: a PDF file in the request's folder instead of the default printer.
  QtPrintJob(const ui::PrintRequest& request, bool toFile);
  ~QtPrintJob() override;

  // Whether the printer (or the file) could be opened.
  bool Started() const { return started_; }
  // Without a printer: the folder of the file could not be created or written.
  bool FolderUnwritable() const { return folderUnwritable_; }

  void SetFont(const ui::Font& font) override;
  void PrintLine(const std::string& text) override;
  void NewPage() override;
  ui::PrintOutcome EndDocument() override;
  int LinesPerPage() const override;
  double TextWidth(const ui::Font& font, const std::string& text) const override;
  double PrintableWidth() const override;
  int LinesPerPageIn(const ui::Font& font) const override;
  ui::Canvas& Page() override { return *page_; }

  double FontPointSize() const { return font_.pointSizeF(); }
  const QString& FilePath() const { return filePath_; }
  // The file the PDF is written to until it is finished (empty once it is gone).
  const QString& TemporaryPath() const { return tempPath_; }

  // The margin kept on every side of a page.
  static constexpr double kMarginPoints = 36;  // half an inch

 private:
  class PageCanvas;
  // A font as this printer measures it. Finding the face and making its metrics cost
  // far more than a measurement, and fitting a printout to its page measures at many
  // sizes, so each font and size is made once for the job.
  struct PrinterFont {
    QFont font;
    QFontMetricsF metrics;
  };
  const PrinterFont& Measured(const ui::Font& font) const;
  double PageHeight() const;
  // Starts the printer pages up to the one the next mark goes on. A page is started
  // only when something is drawn on it, so that breaks and blank lines at the end of
  // a printout leave no empty page behind.
  void ReachCurrentPage();
  // Creates the temporary file beside filePath_ under a name no file has yet.
  bool CreateTemporaryFile();
  // Checks that the temporary file holds a whole PDF and gives it its own name;
  // false, and the temporary file removed, when it does not.
  bool FinishFile();
  void RemoveTemporaryFile();

  std::unique_ptr<QPrinter> printer_;    // the default printer, when there is one
  std::unique_ptr<QFile> file_;          // else the PDF's temporary file, open
  std::unique_ptr<QPdfWriter> pdf_;      // and the writer that fills it
  QPagedPaintDevice* device_ = nullptr;  // the printer or the writer
  QPainter painter_;
  std::unique_ptr<PainterCanvas> page_;
  int startedPage_ = 0;  // the printer's page, counted from 0
  int currentPage_ = 0;  // the page the next line or drawing goes on
  QFont font_;
  using FontKey = std::tuple<std::string, double, bool, bool, bool>;
  mutable std::map<FontKey, PrinterFont> fonts_;
  QString filePath_;
  QString tempPath_;
  bool folderUnwritable_ = false;
  bool notConfirmed_ = false;  // the PDF's folder could not be synced after its rename
  bool started_ = false;
  bool ended_ = false;
  double lineHeight_ = 1;
  double ascent_ = 0;
  double y_ = 0;  // top of the next line, in device pixels
};

// A free name for a new PDF printout in folder: "PRINT_yyyyMMdd_hhmmss.PDF".
QString NewPrintoutFileName(const QString& folder);

}  // namespace qtfront
