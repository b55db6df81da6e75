#pragma once
// The checks of both input windows before a computation. Every failing group of
// tests shows one "Warning!" and sets InputErrorFlag; all checks always run to
// their end. In a batch run (BatchMode 1) the groups still fail and set the flag, but
// no box is shown: the run skips the pair and says so on its page.

#include <string>

#include "common/ChartTypes.h"

class App;

namespace chart {

inline constexpr const char* kNatalInputError = "Error in natal input data section. Please correct.";
inline constexpr const char* kDiurnalInputError = "Error in diurnal input data section. Please correct.";
inline constexpr const char* kPolarLatitudeError =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";

// The checks as functions of one window's birth data: how many groups fail.
// Six groups of missing or zero fields.
int FailingFilledGroups(const common::BirthData& data);
// The five range groups, the same for both windows: 1 the date (month, day and year,
// and a day that its month holds: Julian calendar before 15 October 1582, Gregorian
// from then on, 5 to 14 October 1582 left out), 2 the time, 3 the zone, 4 the
// longitude, 5 the latitude (minutes, and no more than 90 degrees 00 minutes).
int FailingRangeGroups(const common::BirthData& data);
// Latitude above 66 degrees 00 minutes (the sign plays no part).
bool AbovePolarLimit(const common::BirthData& data);

// Whether a date names no day in the calendar the charts are computed in: the Julian
// calendar before 15 October 1582 and the Gregorian one from then on, with 5 to 14
// October 1582 left out at the change. A month outside 1 to 12 is not judged here.
bool DateNamesNoDay(double year, double month, double day);

// Whether the checks refuse a person in the natal window, in the second-chart window
// (the same filled and range groups in both), and by the polar rule (which the
// Meridian and Morinus house systems switch off).
bool NatalChecksFail(const common::BirthData& data);
bool DiurnalChecksFail(const common::BirthData& data);
bool PolarCheckFails(App& app, const common::BirthData& data);
// Whether the polar rule applies with the house system chosen now.
bool PolarRuleApplies(App& app);

// Why the checks refuse two persons' data, the first in the natal window and the
// second in the second-chart window: the first warning the chart driver would show
// (its first sentence), or the last date the checks accept when that warning's only
// fault is a later year; empty when the checks let both through.
std::string RefusalReason(const common::BirthData& natal, const common::BirthData& diurnal, bool polarRule);

void CheckInputFilled(App& app);
void CheckPolarLatitude(App& app);
void CheckNatalRanges(App& app);
void CheckDiurnalRanges(App& app);

}  // namespace chart
