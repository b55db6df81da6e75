/*
 * Keeps the lines and a current index that storing never moves: a writer has to step on after each
 * line, the last one too, because the clipboard text ends before the current line.
 */
#include "shell/ReportCopy.h"

#include <algorithm>

#include "common/Tables.h"
#include "ui/Platform.h"

namespace shell {

ReportCopy::ReportCopy(int lineCount) : lines_(static_cast<std::size_t>(std::max(lineCount, 0))) {}

std::string& ReportCopy::At(int index) {
  auto i = static_cast<std::size_t>(std::max(index, 0));
  // With 3 lines, index 5 grows the list to 6, the new ones empty. Growing may move the strings,
  // so a reference from an earlier call must not be kept.
  if (i >= lines_.size()) lines_.resize(i + 1);
  return lines_[i];
}

void ReportCopy::Store(std::string_view text) { At(current_) = std::string(text); }

void ReportCopy::SetBeside(std::string_view text) {
  std::string& line = At(current_);
  line += "   ";
  line += text;
}

void ReportCopy::StepOn(int k) { current_ += k; }

void ReportCopy::MoveBack(int k) { current_ = std::max(current_ - k, 0); }

const std::string& ReportCopy::Line(int index) const {
  static const std::string kEmpty;
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return kEmpty;
  return lines_[static_cast<std::size_t>(index)];
}

std::string ReportCopy::TextOfLines(int from, int to) const {
  std::string text;
  for (int i = std::max(from, 0); i < to; ++i) {
    text += Line(i);
    text += common::CrLf;
  }
  return text;
}

void PutOnClipboard(ui::Platform& platform, const ReportCopy& copy) {
  platform.SetClipboardText(copy.Text());
}

}  // namespace shell
