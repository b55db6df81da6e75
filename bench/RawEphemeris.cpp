// The library's calls are made here directly, not through chart::Ephemeris, so that the
// figure holds nothing of the program's own: no checks, no copies of the chart, no
// derived points.

#include "RawEphemeris.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "chart/Ephemeris.h"
#include "swephexp.h"

double RawEphemerisSeconds(const std::filesystem::path& programFolder,
                           const std::vector<common::EphemerisRequest>& requests) {
  // The fourteen bodies of a chart, with the flags a chart asks them with.
  constexpr std::array<int, 14> kBodies = {SE_SUN,       SE_MOON,      SE_MERCURY, SE_VENUS,         SE_MARS,
                                           SE_JUPITER,   SE_SATURN,    SE_URANUS,  SE_NEPTUNE,       SE_PLUTO,
                                           SE_MEAN_NODE, SE_MEAN_APOG, SE_CHIRON,  SE_AST_OFFSET + 3};
  constexpr int kPositionFlags = SEFLG_SWIEPH | SEFLG_SPEED;
  constexpr int kEquatorialFlags = kPositionFlags | SEFLG_EQUATORIAL;
  chart::SetEphemerisPath(programFolder);
  std::array<double, 6> xx{};
  std::array<double, 13> cusps{};
  std::array<double, 10> ascmc{};
  std::array<char, AS_MAXCH> error{};
  double sum = 0;
  auto chartCalls = [&](const common::EphemerisRequest& r) {
    const double hour = r.EphemerisHourUT + r.EphemerisMinute / 60.0;
    const double ut = swe_julday(r.EphemerisYear, r.EphemerisMonth, r.EphemerisDay, hour, SE_GREG_CAL);
    const double et = ut + swe_deltat(ut);
    for (int body : kBodies) {
      swe_calc(et, body, kPositionFlags, xx.data(), error.data());
      sum += xx[0];
      swe_calc(et, body, kEquatorialFlags, xx.data(), error.data());
      sum += xx[1];
    }
    if (r.SkipHousesFlag != 1) {
      swe_houses(ut, r.HouseLatitude, r.HouseLongitude, 'P', cusps.data(), ascmc.data());
      swe_calc(et, SE_ECL_NUT, 0, xx.data(), error.data());
      sum += cusps[1] + xx[0];
    }
  };
  // The first chart opens the files untimed: the figure is for open files, as a run
  // keeps them.
  if (!requests.empty()) chartCalls(requests.front());
  auto start = std::chrono::steady_clock::now();
  for (const common::EphemerisRequest& r : requests) chartCalls(r);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(sum);
  swe_close();
  chart::SetEphemerisPath(programFolder);
  return spent.count();
}
