#pragma once
// The signs that receive each planet: the signs it rules and its sign of exaltation.
// Two planets are in mutual reception when each stands in a sign of the other's set;
// the single-chart cosmodynes and the two-chart comparison both test it with this table.

#include <array>
#include <cstddef>
#include <cstdint>

namespace common {

// By body slot 1 (Sun) .. 10 (Moon); slot 0 is empty. Signs run 1 (Aries) .. 12 (Pisces),
// a 0 fills the unused places of a set.
inline constexpr std::array<std::array<std::int8_t, 3>, 11> ReceptionSignSets = {{
    {0, 0, 0},    //
    {1, 5, 0},    // Sun: Leo, exalted in Aries
    {3, 6, 11},   // Mercury: Gemini and Virgo, exalted in Aquarius
    {2, 7, 12},   // Venus: Taurus and Libra, exalted in Pisces
    {1, 8, 10},   // Mars: Aries and Scorpio, exalted in Capricorn
    {4, 9, 12},   // Jupiter: Sagittarius and Pisces, exalted in Cancer
    {7, 10, 11},  // Saturn: Capricorn and Aquarius, exalted in Libra
    {3, 11, 0},   // Uranus: Aquarius, exalted in Gemini
    {9, 12, 0},   // Neptune: Pisces, exalted in Sagittarius
    {5, 8, 0},    // Pluto: Scorpio, exalted in Leo
    {2, 4, 0},    // Moon: Cancer, exalted in Taurus
}};

// Whether the sign is in the planet's set; false for a planet outside 1..10 and for a
// sign outside 1..12.
constexpr bool IsReceptionSign(int planet, int sign) {
  if (planet < 1 || planet > 10 || sign < 1 || sign > 12) return false;
  for (std::int8_t s : ReceptionSignSets[static_cast<std::size_t>(planet)]) {
    if (s == sign) return true;
  }
  return false;
}

}  // namespace common
