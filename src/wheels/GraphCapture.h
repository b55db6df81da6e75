#pragma once
// The image of a graph run: the graph window's picture drawn again offscreen at its
// client size, titles included, in the 16 palette colours, and written as a GIF file
// into the REPORTS folder. No clipboard, key press or outside program takes part.

#include <string>
#include <string_view>

class App;

namespace wheels {

// The file name for a chart name (code page 1252) and a run letter ("g" or "t"): the
// name as UTF-8 with "/", "\", control characters and a leading "." made "_", then
// "_g.gif" or "_t.gif".
std::string GraphImageFileName(std::string_view natalName, std::string_view runLetter);

// Writes the graph window's image; a failure shows a "Warning!" naming the file. A
// window with nothing to plot writes nothing. True when the file was written.
bool CaptureGraph(App& app, std::string_view runLetter);

}  // namespace wheels
