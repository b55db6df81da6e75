#pragma once
// The result list printed best score first. A line's score is the number in its last
// 7 characters; the sort is a quicksort whose exact steps decide the order of equal
// scores.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class App;

namespace comparison {

// The number read from the last 7 characters of a line (the whole line when it is
// shorter); 0 when they hold no number.
double LineScore(std::string_view line);

// The middle of low and high, an exact half going to the even neighbour (0 and 1 give
// 0, 0 and 3 give 2, 1 and 4 give 2, 2 and 3 give 2).
std::int32_t SortMidpoint(std::int32_t low, std::int32_t high);

// Orders lines low..high (both inclusive) by descending score, comparing scores in
// single precision. A line scoring the pivot stops both scans and is exchanged, so two
// equal lines come out exchanged and three in reverse order. Each score is read once.
void SortLinesByTrailingScore(std::vector<std::string>& lines, std::int32_t low, std::int32_t high);

// Sorts the result list (unless both DayListMode and GraphRunMode are 1), lowers
// ResultLineCount to the index of the last line, appends a blank line and every line
// whose score has an absolute value of at least the Names window's threshold (Text1),
// or noneShown (when given) if no line reaches it, and shows the page. An empty list
// prints nothing.
void PrintSortedResults(App& app, const char* noneShown = nullptr);

}  // namespace comparison
