#pragma once
// The whole end state of a run as lines of text, so that two runs made different ways
// can be compared byte for byte: the report buffers and the page file, the result list
// and the totals, the progress reports, the boxes, the clipboard, every loaded window
// with its controls and menus, the charts, the cosmodynes and the names file in memory.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "ui/ScriptedPlatform.h"

namespace testing_support {

std::vector<std::string> EndState(App& app, ui::ScriptedPlatform& platform,
                                  const std::vector<std::pair<long, long>>& progressCalls,
                                  const std::filesystem::path& folder);

}  // namespace testing_support
