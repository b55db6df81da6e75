#pragma once
// The sign dignities of the ten planets: domicile and exaltation add harmony,
// detriment and fall (the opposite signs) discord, and one further sign each way adds
// 1. The domicile and exaltation signs of a planet are its reception signs, so this
// table and common::ReceptionSignSets are checked against each other at compile time.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/ReceptionSignSets.h"

namespace cosmodynes {

struct DignityRow {
  std::array<std::int8_t, 2> Domicile;   // +2 harmony; 0 fills an unused place
  std::array<std::int8_t, 2> Detriment;  // +2 discord
  std::int8_t Exaltation;                // +3 harmony
  std::int8_t Fall;                      // +3 discord
  std::int8_t MinorHarmony;              // +1 harmony
  std::int8_t MinorDiscord;              // +1 discord
};

// By body slot 1 (Sun) .. 10 (Moon); slot 0 is empty.
inline constexpr std::array<DignityRow, 11> DignityRules = {{
    {{0, 0}, {0, 0}, 0, 0, 0, 0},
    {{5, 0}, {11, 0}, 1, 7, 9, 3},    // Sun
    {{3, 6}, {9, 12}, 11, 5, 8, 2},   // Mercury
    {{2, 7}, {8, 1}, 12, 6, 11, 5},   // Venus
    {{1, 8}, {7, 2}, 10, 4, 5, 11},   // Mars
    {{9, 12}, {3, 6}, 4, 10, 2, 8},   // Jupiter
    {{10, 11}, {4, 5}, 7, 1, 6, 12},  // Saturn
    {{11, 0}, {5, 0}, 3, 9, 7, 1},    // Uranus
    {{12, 0}, {6, 0}, 9, 3, 4, 10},   // Neptune
    {{8, 0}, {2, 0}, 5, 11, 1, 7},    // Pluto
    {{4, 0}, {10, 0}, 2, 8, 12, 6},   // Moon
}};

// Harmony (positive) or discord (negative) that the planet gains in the sign; 0 for a
// sign its row does not hold and for anything outside 1..10 and 1..12.
constexpr int DignityAmount(int planet, int sign) {
  if (planet < 1 || planet > 10 || sign < 1 || sign > 12) return 0;
  const DignityRow& row = DignityRules[static_cast<std::size_t>(planet)];
  if (row.Domicile[0] == sign || row.Domicile[1] == sign) return 2;
  if (row.Detriment[0] == sign || row.Detriment[1] == sign) return -2;
  if (row.Exaltation == sign) return 3;
  if (row.Fall == sign) return -3;
  if (row.MinorHarmony == sign) return 1;
  if (row.MinorDiscord == sign) return -1;
  return 0;
}

namespace dignity_detail {

constexpr int Opposite(int sign) { return sign == 0 ? 0 : (sign + 5) % 12 + 1; }

// Every discord sign is opposite the harmony sign on its left.
constexpr bool DiscordOpposesHarmony(const DignityRow& r) {
  return r.Detriment[0] == Opposite(r.Domicile[0]) && r.Detriment[1] == Opposite(r.Domicile[1]) &&
         r.Fall == Opposite(r.Exaltation) && r.MinorDiscord == Opposite(r.MinorHarmony);
}

// No sign stands twice in a row, so at most one cell applies.
constexpr bool SignsDistinct(const DignityRow& r) {
  const int signs[8] = {r.Domicile[0], r.Domicile[1], r.Detriment[0], r.Detriment[1],
                        r.Exaltation,  r.Fall,        r.MinorHarmony, r.MinorDiscord};
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b)
      if (signs[a] != 0 && signs[a] == signs[b]) return false;
  return true;
}

// Domicile and exaltation together are exactly the planet's reception signs.
constexpr bool MatchesReceptionSigns(int planet) {
  const DignityRow& r = DignityRules[static_cast<std::size_t>(planet)];
  int own = 0;
  for (int sign = 1; sign <= 12; ++sign) {
    bool dignity = r.Domicile[0] == sign || r.Domicile[1] == sign || r.Exaltation == sign;
    if (dignity != common::IsReceptionSign(planet, sign)) return false;
    own += dignity ? 1 : 0;
  }
  return own > 0;
}

constexpr bool TableHolds() {
  for (int planet = 1; planet <= 10; ++planet) {
    const DignityRow& r = DignityRules[static_cast<std::size_t>(planet)];
    if (!DiscordOpposesHarmony(r) || !SignsDistinct(r) || !MatchesReceptionSigns(planet)) return false;
  }
  return true;
}

}  // namespace dignity_detail

static_assert(dignity_detail::TableHolds(),
              "dignity table: discord signs oppose harmony signs, no sign twice in a row, "
              "domicile and exaltation are the reception signs");

}  // namespace cosmodynes
