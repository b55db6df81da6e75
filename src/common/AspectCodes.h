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
