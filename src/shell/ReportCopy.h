#pragma once
// The report copy: a second, shorter version of a report that its writer fills line
// by line beside the report buffers (tables may be set side by side in it) and then
// puts on the clipboard as plain text.

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Platform;
}

namespace shell {

class ReportCopy {
 public:
  // A copy of lineCount empty lines, the current line 0.
  explicit ReportCopy(int lineCount);

  // The current line becomes the text.
  void Store(std::string_view text);
  // The current line becomes its old text, three blanks and the text.
  void SetBeside(std::string_view text);
  // The current line moves on by k lines; lines stepped over stay as they are.
  void StepOn(int k = 1);
  // The current line moves back by k lines, so that a table can be set beside lines
  // already stored.
  void MoveBack(int k);

  int CurrentLine() const { return current_; }
  const std::string& Line(int index) const;

  // Lines from (included) up to to (excluded), each followed by CR LF.
  std::string TextOfLines(int from, int to) const;
  // Every line before the current one, each followed by CR LF: the clipboard text.
  std::string Text() const { return TextOfLines(0, current_); }

 private:
  // A writer stays within the lines it made the copy with; a line beyond them is
  // added rather than lost.
  std::string& At(int index);

  std::vector<std::string> lines_;
  int current_ = 0;
};

// Replaces the clipboard's contents with the copy's text.
void PutOnClipboard(ui::Platform& platform, const ReportCopy& copy);

}  // namespace shell
