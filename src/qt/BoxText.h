#pragma once
// How a message box shows a text that holds file paths. The box wraps a long text at
// its word breaks, and a path breaks after any of its slashes, so a path would be cut
// in two over two lines; here each path that shares its line with other words gets a
// line of its own, and the box is made wide enough for that line.

#include <QString>

class QMessageBox;

namespace qtfront {

// The text with every path on a line of its own (CR LF read as a line end). A path is
// a word that begins with "/" (after an opening quote or bracket), with the
// punctuation that closes it; blanks inside it are kept where the folder before them
// exists.
QString WithPathsOnTheirOwnLines(const QString& text);

// The lines of a box text that hold a path (as WithPathsOnTheirOwnLines leaves them).
QStringList PathLines(const QString& shownText);

// Sets the box's text with its paths on lines of their own, and widens the text's
// column so that each such line fits without a break (as far as the screen allows).
void SetBoxText(QMessageBox& box, const QString& text);

}  // namespace qtfront
