/*
 * Turns body numbers, aspect codes and orbs into fixed-width text, so that lines built one after
 * another stay in columns. GridRowLines walks the grid and gets each cell from its caller's
 * function, which can answer with the 5-character cell texts made here. Nothing is kept between
 * calls.
 */
#include "chart/AspectText.h"

#include <cstddef>

#include "app/App.h"
#include "chart/ColumnAlign.h"
#include "common/AspectCodes.h"
#include "common/Mask.h"
#include "common/Tables.h"
#include "shell/ReportOutput.h"

namespace chart {

bool PairWithEmptySlot(int body1, int body2) { return body1 == kEmptyBodySlot || body2 == kEmptyBodySlot; }

std::string GridRowLabel(int body) {
  switch (body) {
    case 11:
      return "  N.N  ";
    case 12:
      return "  S.N  ";
    case 13:
      return "  Chi  ";
    case 16:
      return "  PoF  ";
    default:
      // The body number indexes the name table directly, without a range check.
      return "  " + std::string(common::BodyNames[static_cast<std::size_t>(body)].substr(0, 3)) + "  ";
  }
}

std::string AspectCellText(int code) {
  if (code == AspectCode::None) return "---  ";
  const double angle = common::AspectAngles[static_cast<std::size_t>(code)];
  return PadTo3(common::FormatNumber(angle, "0")) + "  ";
}

std::string ParallelCellText(ParallelKind kind) {
  switch (kind) {
    case ParallelKind::Parallel:
      return " P   ";
    case ParallelKind::ContraParallel:
      return " CP  ";
    case ParallelKind::None:
      break;
  }
  return "---  ";
}

std::vector<std::string> GridRowLines(int firstColumn, int lastColumn,
                                      const std::function<std::string(int row, int column)>& cell) {
  // The loop stops one step past lastColumn, so that column is included: 20 down to 1 ends at 0,
  // and equal bounds give one column.
  const int step = firstColumn <= lastColumn ? 1 : -1;
  std::vector<std::string> lines;
  for (int row = 1; row <= common::BodyCount; ++row) {
    std::string line = GridRowLabel(row);
    for (int column = firstColumn; column != lastColumn + step; column += step) line += cell(row, column);
    lines.push_back(line);
  }
  return lines;
}

std::string_view ShortBodyName(int body) { return common::BodyNameField(body).substr(0, 8); }

std::string AspectListLine(int firstBody, int code, int secondBody, double orb) {
  const std::string orbText = common::FormatNumber(orb, "0.0");
  std::string line = "  ";
  line += ShortBodyName(firstBody);
  line += "    ";
  line += common::AspectNameField(code).substr(0, 10);
  line += "    ";
  line += ShortBodyName(secondBody);
  // The gap makes up for the minus sign: 36 characters come before it, so both "1.5" and "-1.5"
  // end in column 44. A two-digit orb ends one column later.
  line += orbText.starts_with('-') ? "    " : "     ";
  line += orbText;
  line += " degrees";
  return line;
}

}  // namespace chart
