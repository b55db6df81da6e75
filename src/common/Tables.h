#pragma once
// The program's fixed tables: body slots and names, sign, house and aspect labels,
// grid headings, the per-house cosmodyne tables, month names and wheel ring layouts.
// They never change while the program runs, so they are constants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// ---- Body slots ---------------------------------------------------------------------

// Upper bound of every body loop; per-body arrays have slots 0..BodyCount, slot 0 empty.
inline constexpr std::int16_t BodyCount = 20;

// Body names by slot; slot 0 is empty. "MC " and "P of F " carry a trailing blank.
inline constexpr std::array<std::string_view, BodyCount + 1> BodyNames = {
    "",       "SUN",     "MERCURY", "VENUS",  "MARS",      "JUPITER", "SATURN",
    "URANUS", "NEPTUNE", "PLUTO",   "MOON",   "N. NODE",   "S. NODE", "CHIRON",
    "ASC",    "MC ",     "P of F ", "Vertex", "BM_Lilith", "Juno",    "Unused"};

// Twenty 10-character fields in body order, names in capitals padded with blanks.
inline constexpr std::string_view BodyNameTable =
    "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
    "PLUTO     MOON      N. NODE   S. NODE   CHIRON    ASC       MC        "
    "P OF F    VERTEX    BM_LILITH JUNO      UNUSED    ";
static_assert(BodyNameTable.size() == 10 * BodyCount);

// ---- Sign, house and aspect labels --------------------------------------------------

// Three characters a sign, sign 1 (Aries) first.
inline constexpr std::string_view SignAbbreviationTable = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS";
static_assert(SignAbbreviationTable.size() == 36);

// Four characters a cusp slot in MC-first order (slot 1 "10TH", slot 4 " 1ST"),
// then a 13th field of four blanks.
inline constexpr std::string_view HouseLabelTable = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ";
static_assert(HouseLabelTable.size() == 52);

// Sixteen 12-character fields by aspect code; code 1 (no aspect) is twelve blanks.
inline constexpr std::string_view AspectNameTable =
    "            conjunct    sextile     square      trine       "
    "opposite    PARALLEL    s.sextile   s.square    ses.square  "
    "quincunx    s.quintile  nonagen     quintile    trecile     "
    "bi-quintile ";
static_assert(AspectNameTable.size() == 192);

// Exact angle by aspect code; slots 0 and 1 are 0, and so is 7 (parallel).
inline constexpr std::array<std::int16_t, 17> AspectAngles = {0,  0,   0,   60, 90, 120, 180, 0,  30,
                                                              45, 135, 150, 36, 40, 72,  108, 144};

namespace tables_detail {
constexpr std::string_view Field(std::string_view table, int index, std::size_t width) {
  if (index < 1 || static_cast<std::size_t>(index) * width > table.size()) return {};
  return table.substr((static_cast<std::size_t>(index) - 1) * width, width);
}
}  // namespace tables_detail

// Field k of BodyNameTable (characters 10k-9..10k); empty outside 1..20.
constexpr std::string_view BodyNameField(int body) { return tables_detail::Field(BodyNameTable, body, 10); }
// Field k of HouseLabelTable (characters 4k-3..4k); empty outside 1..13.
constexpr std::string_view HouseLabelField(int cuspSlot) {
  return tables_detail::Field(HouseLabelTable, cuspSlot, 4);
}
// Sign s of SignAbbreviationTable (characters 3s-2..3s); empty outside 1..12.
constexpr std::string_view SignAbbreviation(int sign) {
  return tables_detail::Field(SignAbbreviationTable, sign, 3);
}
// Field k of AspectNameTable (characters 12k-11..12k); empty outside 1..16.
constexpr std::string_view AspectNameField(int aspectCode) {
  return tables_detail::Field(AspectNameTable, aspectCode, 12);
}

// ---- Grid headings ------------------------------------------------------------------

// Columns for bodies 20 down to 2.
inline constexpr std::string_view CompositeAspectGridHeader =
    "       Unu  Pro  Lil  Ver  PoF   MC  Asc  Chi  S.N  N.N  Moo  Plu  Nep  Ura  Sat  Jup  "
    "Mar  Ven  Mer";
static_assert(CompositeAspectGridHeader.size() == 100);

// Columns for bodies 20 down to 1.
inline constexpr std::string_view NatalAspectGridHeader =
    "       Unu  Pro  Lil  Ver  PoF   MC  Asc  Chi  S.N  N.N  Moo  Plu  Nep  Ura  Sat  Jup  "
    "Mar  Ven  Mer  Sun";
static_assert(NatalAspectGridHeader.size() == 105);
static_assert(NatalAspectGridHeader.substr(0, 100) == CompositeAspectGridHeader);

// Columns for bodies 1 to 20.
inline constexpr std::string_view SynastryGridHeader =
    "       SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  CHI  ASC   MC  PoF  "
    "VER  LIL  PRO  UNU  ";
static_assert(SynastryGridHeader.size() == 107);

// Point grids of the cosmodynes and the comparison: points 1..10, then the optional
// Chiron, Ascendant and MC columns.
inline constexpr std::string_view PointGridHeader =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo";
inline constexpr std::string_view PointGridHeaderAsc =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc";
inline constexpr std::string_view PointGridHeaderAscMC =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC";
inline constexpr std::string_view PointGridHeaderChiron =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Chi";
inline constexpr std::string_view PointGridHeaderChironAsc =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Chi    Asc";
inline constexpr std::string_view PointGridHeaderChironAscMC =
    "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Chi    Asc"
    "    MC";

// ---- Start values of the per-chart texts --------------------------------------------

// BodyCount blanks: no body retrograde.
std::string InitialRetrogradeFlags();

// One 10-character field a body, all blank except the Ascendant's and the MC's
// (bodies 14 and 15), which read "---- -----".
std::string InitialHousePlacementText();

// ---- Cosmodyne house tables (slot h is house h, slot 0 empty) -----------------------

inline constexpr std::array<float, 13> CuspPowerTable = {0.0f,  15.0f, 8.5f,  8.0f,  14.0f, 7.5f, 7.0f,
                                                         14.5f, 10.9f, 10.0f, 15.0f, 11.9f, 9.3f};
inline constexpr std::array<float, 13> PowerLossTable = {0.0f, 2.0f, 0.5f, 0.5f, 2.0f, 0.5f, 0.5f,
                                                         2.0f, 0.9f, 0.7f, 2.0f, 1.0f, 0.7f};

// ---- Numeric constants --------------------------------------------------------------

// The ten-decimal value every degree/radian conversion uses, deliberately not the
// full-precision constant.
inline constexpr double Pi = 3.1415926535;

// Line separator of message, editor and clipboard texts and of the per-minute file.
inline constexpr std::string_view CrLf = "\r\n";

// ---- Chart-wheel ring layouts --------------------------------------------------------

// One ring of the wheel, indexed by house 1..12 (slot 0 unused): the start angle in
// degrees of the house's body slots and the radius, in wheel scale units, at which the
// ring's glyphs stand.
struct RingLayout {
  std::array<std::int16_t, 13> HouseAngles;
  std::array<std::int16_t, 13> Radii;
};

// Main ring of every wheel.
inline constexpr RingLayout OuterRing = {{0, 180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153},
                                         {0, 217, 212, 201, 196, 194, 197, 199, 202, 206, 208, 212, 217}};
// Second ring of the dual wheel.
inline constexpr RingLayout InnerRing = {{0, 181, 209, 240, 273, 306, 337, 7, 37, 68, 96, 126, 154},
                                         {0, 138, 130, 123, 119, 120, 121, 126, 126, 129, 132, 137, 139}};
// Rings of the three-chart wheel.
inline constexpr RingLayout MiddleRing = {{0, 180, 209, 240, 272, 305, 335, 5, 34, 65, 95, 125, 153},
                                          {0, 165, 160, 147, 145, 144, 146, 152, 152, 152, 156, 163, 165}};
inline constexpr RingLayout TripleInnerRing = {{0, 181, 210, 241, 273, 306, 337, 8, 37, 67, 96, 125, 153},
                                               {0, 106, 101, 97, 94, 93, 94, 97, 100, 103, 105, 109, 110}};

// ---- Month names --------------------------------------------------------------------

// "Jan" .. "Dec"; slot 0 is January.
inline constexpr std::array<std::string_view, 12> MonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "January" .. "December"; slot 0 is January.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace common
