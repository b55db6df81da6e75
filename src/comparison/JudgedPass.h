#pragma once
// What a pass over a compared pair leaves for the report (the criteria search's pair
// runs make it): whether the pair is printed, and the text of the output line.

#include <optional>
#include <string>

#include "common/ReportBuffer.h"

namespace comparison {

struct JudgedPass {
  bool printed = false;
  // What the pass leaves in the report's output line: the printed entry, or the
  // stages' text when the pass is not printed.
  std::string text;
  // A printed pass's copies of its text for the page buffer and the output line, when
  // made where the pass was judged (a run's worker): the program's thread then appends
  // it without copying.
  std::optional<common::LineCopies> copies;
};

}  // namespace comparison
