#pragma once
// The pieces of text that the aspect grids and the aspect lists share: row labels,
// 5-character grid cells and the one-line form of an aspect.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/AspectClassifier.h"

class App;

namespace chart {

// The never-filled body slot: no report shows an aspect or a parallel to it.
inline constexpr int kEmptyBodySlot = 20;

// Whether either body is the empty slot.
bool PairWithEmptySlot(int body1, int body2);

// Seven characters: 2 blanks, the first three letters of the body's name, 2 blanks;
// the nodes, Chiron and the Part of Fortune read "N.N", "S.N", "Chi" and "PoF".
std::string GridRowLabel(int body);

// "---  " for no aspect (code 1); otherwise the exact angle right-aligned in 3
// characters and 2 blanks ("  0  ", " 60  ", "120  ").
std::string AspectCellText(int code);

// " P   ", " CP  ", or "---  " for none.
std::string ParallelCellText(ParallelKind kind);

// A body meeting itself on the diagonal of a grid.
inline constexpr std::string_view kDiagonalCell = "***  ";

// One grid line for each body 1..20: its row label followed by cell(row, column)
// for every column from firstColumn to lastColumn, counting down when firstColumn is
// the larger. The cells are asked for in that order, row by row.
std::vector<std::string> GridRowLines(int firstColumn, int lastColumn,
                                      const std::function<std::string(int row, int column)>& cell);

// The first 8 characters of a body's name field.
std::string_view ShortBodyName(int body);

// One line of an aspect list: 2 blanks, the first body's short name, 4 blanks, the
// first 10 characters of the aspect's name, 4 blanks, the second body's short name,
// then the orb by "0.0" after 5 blanks when the printed text is not negative and 4
// when it is, and " degrees"; the orb's last digit stands in column 44.
std::string AspectListLine(int firstBody, int code, int secondBody, double orb);

}  // namespace chart
