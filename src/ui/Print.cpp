#include "ui/Print.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/TextFile.h"
#include "ui/Platform.h"

namespace ui {

namespace {

// The lines among which the widest is, at any size of a monospaced face. A character
// that takes the face's one advance adds that advance to its line, so of the lines made
// only of such characters the widest are those with the most characters, each distinct
// one measured once. A line holding any other character (a tab, which jumps to a tab
// stop; a soft hyphen, which takes no room; a character drawn from another face) is
// measured whole. The advance of each character the lines hold is read once, at the
// size the fitting starts from.
std::vector<std::string> LinesThatCanBeWidest(const PrintJob& job, const Font& font,
                                              const std::vector<std::string>& lines) {
  std::array<bool, 256> held{};
  for (const std::string& line : lines) {
    for (char c : line) held[static_cast<unsigned char>(c)] = true;
  }
  const double advance = job.TextWidth(font, " ");
  std::array<bool, 256> plain{};
  for (std::size_t c = 0; c < held.size(); ++c) {
    plain[c] = held[c] && job.TextWidth(font, std::string(1, static_cast<char>(c))) == advance;
  }
  auto isPlain = [&plain](const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [&plain](char c) { return plain[static_cast<unsigned char>(c)]; });
  };
  std::size_t most = 0;
  for (const std::string& line : lines) {
    if (line.size() > most && isPlain(line)) most = line.size();
  }
  std::vector<std::string> candidates;
  for (const std::string& line : lines) {
    if (!isPlain(line) || line.size() == most) candidates.push_back(line);
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

}  // namespace

Font FontFittingLines(const PrintJob& job, Font font, const std::vector<std::string>& lines, int pageLines) {
  const double room = job.PrintableWidth();
  if (room <= 0) return font;
  const std::vector<std::string> measured = LinesThatCanBeWidest(job, font, lines);
  auto widest = [&job, &measured](const Font& f) {
    double width = 0;
    for (const std::string& line : measured) width = std::max(width, job.TextWidth(f, line));
    return width;
  };
  // Each size is measured once: its widest line, then the lines a page holds.
  auto fits = [&](const Font& f, double width) {
    return width <= room && (pageLines <= 0 || job.LinesPerPageIn(f) >= pageLines);
  };
  const double width = widest(font);
  if (fits(font, width)) return font;

  // Type widths grow with the size, nearly in proportion: start from the proportional
  // size and step down until the printer's own metrics say the lines fit.
  constexpr double kSmallestTenths = 10;  // 1 point
  double tenths = std::floor(font.size * 10.0 * std::min(1.0, width > 0 ? room / width : 1.0));
  Font fitted = font;
  for (fitted.size = tenths / 10.0; tenths > kSmallestTenths && !fits(fitted, widest(fitted));
       fitted.size = tenths / 10.0) {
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
    if (outcome.notConfirmed) {
      ShowMessage(platform, common::NotConfirmedMessage(outcome.destination), MsgIcon::Exclamation,
                  "Warning!");
    }
  }
}

}  // namespace ui
