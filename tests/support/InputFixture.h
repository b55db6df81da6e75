#pragma once
// An App whose input windows hold a valid birth in each chart, for the tests of the
// checks, the transfer and the chart driver.

#include <vector>

#include "people/InputWindows.h"
#include "support/TestSupport.h"

namespace testing_support {

struct Birth {
  const char* month;
  const char* day;
  const char* year;
  const char* hour;
  const char* minute;
  bool am;
  const char* zone;
  const char* longDeg;
  const char* longMin;
  bool east;
  const char* latDeg;
  const char* latMin;
  bool south;
};

// Two births the chart tests share: a natal person in the West and North, and a
// second chart in the East.
inline constexpr Birth kNatalBirth{"3",  "14", "1960", "10", "30", true, "5",
                                   "74", "0",  false,  "40", "43", false};
inline constexpr Birth kSecondBirth{"7",  "4",  "1985", "3",  "15", false, "-1",
                                    "13", "24", true,   "52", "31", false};

// Writes a birth into one window's boxes, as a user's typing would end.
void TypeBirth(const Birth& birth, const people::BirthDataControls& boxes);

class InputTest : public AppTest {
 protected:
  InputTest();
  // Writes a birth into the natal or the second-chart window, as a user's typing would end.
  void TypeNatal(const Birth& birth, const char* name = "Test Person");
  void TypeDiurnal(const Birth& birth);
  // Shows the graph of three days' results for "Ann" (the run of a transit graph),
  // whose image the graph's capture then writes as REPORTS/Ann_t.gif.
  void ShowSmallGraph();

 private:
  void Type(const Birth& birth, const people::BirthDataControls& boxes);
};

// Both births typed and computed, with the options and the wheel tables read: what
// the wheel commands and the prints of a chart need.
class ComputedChartsTest : public InputTest {
 protected:
  ComputedChartsTest();
};

// Typing over a box's selected text: the box, its text before, what is typed ("^V"
// pastes the clipboard, which holds "A"), its text after and how often Change ran.
struct TypingOverSelection {
  const char* name;
  ui::TextBox& box;
  const char* before;
  const char* typed;
  const char* after;
  int changes;
};
std::vector<TypingOverSelection> TypingOverSelectionCases(people::NatalInputWindow& w);

}  // namespace testing_support
