#pragma once
// The checks of both input windows before a computation. Every failing group of
// tests shows one "Warning!" and sets InputErrorFlag; all checks always run to
// their end.

class App;

namespace chart {

inline constexpr const char* kNatalInputError = "Error in natal input data section. Please correct.";
inline constexpr const char* kDiurnalInputError = "Error in diurnal input data section. Please correct.";
inline constexpr const char* kPolarLatitudeError =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";

void CheckInputFilled(App& app);
void CheckPolarLatitude(App& app);
void CheckNatalRanges(App& app);
void CheckDiurnalRanges(App& app);

}  // namespace chart
