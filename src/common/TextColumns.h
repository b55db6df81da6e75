#pragma once
// Records kept as parallel text columns, one vector per field and one row per record
// (the cities of a cities file, the zones of the time-zone list).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The first row whose text in this column is text; -1 when there is none.
inline int FindRow(const std::vector<std::string>& column, std::string_view text) {
  auto it = std::find(column.begin(), column.end(), text);
  return it == column.end() ? -1 : static_cast<int>(it - column.begin());
}

// Empties every column of the records.
template <class... Columns>
void ClearColumns(Columns&... columns) {
  (columns.clear(), ...);
}

}  // namespace common
