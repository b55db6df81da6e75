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
// The range groups: 1 to 4 for both windows, 5 (latitude minutes) for the natal one.
int FailingRangeGroups(const common::BirthData& data, bool natal);
// Latitude above 66 degrees 00 minutes (the sign plays no part).
bool AbovePolarLimit(const common::BirthData& data);

// Whether the checks refuse a person in the natal window (filled and natal ranges),
// in the second-chart window (filled and second-chart ranges), and by the polar rule
// (which the Meridian and Morinus house systems switch off).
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
