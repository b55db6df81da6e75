#pragma once
// A print job: text lines and drawings on printer pages. The job starts a new page
// itself when the next line would not fit, so that no line is lost off the page;
// the program starts one only where its own page length says so.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Geometry.h"

namespace ui {

struct PrintRequest {
  std::string documentName;
  // Where the printout goes as a PDF file when the desktop has no printer.
  std::filesystem::path fileFolder;
};

// Where a finished print job went.
struct PrintOutcome {
  bool printed = false;     // false: the document could not be finished (a file: none is left)
  bool toFile = false;      // true: a PDF file rather than a printer
  std::string destination;  // the printer's name or the file's path
  bool notConfirmed = false;  // a file written whose new name the system could not confirm on the disk
};

class PrintJob;

// A print job as it started, or why it did not.
struct PrintStart {
  std::unique_ptr<PrintJob> job;  // nothing when printing cannot start
  // Without a printer: the folder of the PDF file cannot be created or written.
  bool folderUnwritable = false;
};

class Platform;

class PrintJob {
 public:
  virtual ~PrintJob() = default;

  // The font of the lines printed from now on (name as the program names it).
  virtual void SetFont(const Font& font) = 0;
  // Prints one line on a transparent background and moves to the next line.
  virtual void PrintLine(const std::string& text) = 0;
  virtual void NewPage() = 0;
  // Ends the document: the printer receives it.
  virtual PrintOutcome EndDocument() = 0;
  // How many lines of the current font one page holds.
  virtual int LinesPerPage() const = 0;
  // The width of text printed in font, and the width of a page's printable area,
  // both in twips and measured with the printer's metrics.
  virtual double TextWidth(const Font& font, const std::string& text) const = 0;
  virtual double PrintableWidth() const = 0;
  // How many lines of font one page holds.
  virtual int LinesPerPageIn(const Font& font) const = 0;
  // The current page as a drawing surface, measured with the printer's metrics.
  // Its scale (twips from the printable area's top-left corner until a procedure
  // sets its own) lasts for the whole job; a new page puts CurrentX/CurrentY back
  // at the scale's corner. The lines printed by PrintLine go onto the same page.
  virtual Canvas& Page() = 0;
};

// The font in which lines print whole on job's pages: font itself when its widest
// line fits the printable width and a page holds pageLines lines of it (0: any
// number), else the same face at the largest size, in steps of a tenth of a point,
// at which both hold. The face is monospaced: each size measures only the lines that
// can be the widest in such a face, so the cost grows with the lines, not with the
// lines times the sizes tried.
Font FontFittingLines(const PrintJob& job, Font font, const std::vector<std::string>& lines, int pageLines);

// What every printout tells the user, the same for every print command.
// A print that did not start: the folder that cannot be written, or the printer.
void TellPrintNotStarted(Platform& platform, const PrintRequest& request, const PrintStart& start);
// A finished print: nothing for a printer; the file it was saved as when there is no
// printer, and the warning of every durable save when its name may not be on the
// disk; a warning, naming the file, when it could not be finished.
void TellPrintOutcome(Platform& platform, const PrintOutcome& outcome);

}  // namespace ui
