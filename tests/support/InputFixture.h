#pragma once
// An App whose input windows hold a valid birth in each chart, for the tests of the
// checks, the transfer and the chart driver.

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

class InputTest : public AppTest {
 protected:
  InputTest();
  // Writes a birth into the natal or the second-chart window, as a user's typing would end.
  void TypeNatal(const Birth& birth, const char* name = "Test Person");
  void TypeDiurnal(const Birth& birth);
};

}  // namespace testing_support
