#include "ui/Print.h"

#include <algorithm>
#include <cmath>

#include "ui/Platform.h"

namespace ui {

Font FontFittingLines(const PrintJob& job, Font font, const std::vector<std::string>& lines, int pageLines) {
  const double room = job.PrintableWidth();
  auto widest = [&job, &lines](const Font& f) {
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, job.TextWidth(f, line));
    return width;
  };
  auto fits = [&](const Font& f) {
    return widest(f) <= room && (pageLines <= 0 || job.LinesPerPageIn(f) >= pageLines);
  };
  if (room <= 0 || fits(font)) return font;

  // Type widths grow with the size, nearly in proportion: start from the proportional
  // size and step down until the printer's own metrics say the lines fit.
  constexpr double kSmallestTenths = 10;  // 1 point
  const double width = widest(font);
  double tenths = std::floor(font.size * 10.0 * std::min(1.0, width > 0 ? room / width : 1.0));
  Font fitted = font;
  for (fitted.size = tenths / 10.0; tenths > kSmallestTenths && !fits(fitted); fitted.size = tenths / 10.0) {
    tenths -= 1.0;
  }
  return fitted;
}

void TellPrintNotStarted(Platform& platform, const PrintRequest& request, const PrintStart& start) {
  const std::string text = start.folderUnwritable
                               ? "The folder " + request.fileFolder.string() + " cannot be written. Nothing was printed."
                               : std::string("The printer could not be started. Nothing was printed.");
  ShowMessage(platform, text, MsgIcon::Exclamation, "Warning!");
}

void TellPrintOutcome(Platform& platform, const PrintOutcome& outcome) {
  if (!outcome.printed) {
    const std::string text = outcome.toFile
                                 ? "The printout could not be saved as " + outcome.destination + ". Nothing was printed."
                                 : std::string("The printout could not be finished.");
    ShowMessage(platform, text, MsgIcon::Exclamation, "Warning!");
  } else if (outcome.toFile) {
    ShowMessage(platform,
                "There is no printer on this computer. The printout was saved as " + outcome.destination + ".",
                MsgIcon::Information, "Information");
  }
}

}  // namespace ui
