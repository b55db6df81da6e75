#pragma once
// Aspect codes as the tables, the orb slots and the reports number them
// (common::AspectAngles and common::AspectNameTable are indexed by them).

namespace AspectCode {

enum Code : int {
  None = 1,
  Conjunction = 2,
  Sextile = 3,
  Square = 4,
  Trine = 5,
  Opposition = 6,
  Parallel = 7,
  SemiSextile = 8,
  SemiSquare = 9,
  Sesquisquare = 10,
  Quincunx = 11,
  SemiQuintile = 12,
  Nonagen = 13,
  Quintile = 14,
  Trecile = 15,
  BiQuintile = 16,
};

}  // namespace AspectCode

namespace common {

// What an aspect's code alone makes of its score between two charts or within one:
// +1 harmony (sextile, trine, semi-sextile), -1 discord (square, semi-square,
// sesquiquadrate), 0 for the codes whose share depends on the points (conjunction,
// opposition, quincunx) and for every other code.
constexpr int HarmonyOfCode(int aspectCode) {
  switch (aspectCode) {
    case AspectCode::Sextile:
    case AspectCode::Trine:
    case AspectCode::SemiSextile:
      return 1;
    case AspectCode::Square:
    case AspectCode::SemiSquare:
    case AspectCode::Sesquisquare:
      return -1;
    default:
      return 0;
  }
}

}  // namespace common
