/*
 * Redraws the graph window's drawing commands into pixels and saves them as a GIF under REPORTS.
 * CaptureGraph needs a graph in the window first; it then sizes the image, adds the title labels,
 * renders, encodes and writes, giving up at the first step that fails. GraphImageFileName makes
 * the file name from the chart's name and the run letter.
 */
#include "wheels/GraphCapture.h"

#include <cmath>

#include "app/App.h"
#include "common/Cp1252.h"
#include "common/GifImage.h"
#include "common/TextFile.h"
#include "ui/Platform.h"
#include "wheels/GraphWindow.h"

namespace wheels {

std::string GraphImageFileName(std::string_view natalName, std::string_view runLetter) {
  std::string name;
  for (char c : natalName) {
    // Without the cast, letters above 127 would be negative where char is signed and be taken for
    // control characters below 32.
    auto byte = static_cast<unsigned char>(c);
    bool unsafe = c == '/' || c == '\\' || byte < 32 || byte == 127;
    name += unsafe ? '_' : c;
  }
  if (!name.empty() && name[0] == '.') name[0] = '_';
  return common::Cp1252ToUtf8(name) + "_" + std::string(runLetter) + ".gif";
}

bool CaptureGraph(App& app, std::string_view runLetter) {
  GraphWindow& window = app.graphWindow;
  // This false comes without a message; the later ones go through fail, which shows one.
  if (!window.HasGraph()) return false;
  const double widthTwips = window.ScaleWidth();
  const double heightTwips = window.ScaleHeight();
  const int widthPx = static_cast<int>(std::lround(widthTwips / ui::kTwipsPerPixelAt96Dpi));
  const int heightPx = static_cast<int>(std::lround(heightTwips / ui::kTwipsPerPixelAt96Dpi));
  const std::filesystem::path file = app.ProgramFile("REPORTS") / GraphImageFileName(app.chart.NatalName, runLetter);
  auto fail = [&] {
    ui::ShowMessage(app.platform, "The graph could not be written to " + file.string() + ".",
                    ui::MsgIcon::Exclamation, "Warning!");
    return false;
  };
  if (widthPx <= 0 || heightPx <= 0) return fail();

  // The window's drawing with the texts of its title labels, at their places.
  std::vector<ui::DrawCommand> commands = window.canvas().Commands();
  // The texts go into a local copy of the commands, so the window's own drawing stays unchanged,
  // and they come last, after the graph's lines.
  for (const ui::Label* label : {&window.Label4, &window.Label5}) {
    ui::Rect g = label->Geometry();
    commands.push_back(ui::DrawScale{0, 0, 0, 0});
    commands.push_back(ui::DrawText{g.left, g.top, label->Caption(), window.GetFont(), ui::kBlack, true, ui::kWhite});
  }
  std::vector<ui::Color> pixels = app.platform.RenderDrawingToPixels(commands, widthPx, heightPx, ui::kWhite);
  std::optional<std::string> gif = common::EncodePaletteGif(widthPx, heightPx, pixels);
  // The image's name is the program's: whatever stands under it is replaced, never
  // written through.
  if (!gif) return fail();
  const common::SaveResult saved = common::WriteProgramFileAtomically(file, *gif);
  if (!saved) return fail();
  // The file counts as written here: the user is told, but the result stays true.
  if (saved.NotConfirmed()) {
    ui::ShowMessage(app.platform, common::NotConfirmedMessage(file), ui::MsgIcon::Exclamation, "Warning!");
  }
  return true;
}

}  // namespace wheels
