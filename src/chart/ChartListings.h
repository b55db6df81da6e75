#pragma once
// The lines of the report headings and of the two chart data listings: the birth-data
// line, the heading blocks, the house-cusp block, sign positions and the body lines.
// Every function returns finished report lines; an empty string is a blank line.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/ChartTypes.h"

namespace chart {

// ---- Dates and birth data -------------------------------------------------------------

// A chart's date text written "dd mmm yyyy" ("05 Mar 1990"), read in the date order
// (0 month/day/year, 1 day/month/year, 2 year/month/day; any other value reads as 0).
// A text that is no readable date is returned as it stands.
std::string FormatChartDate(std::string_view dateText, int dateOrder);

// "  dd mmm yyyy    TZ = z      t A.M.   lat NORTH    lon WEST": the date, the zone by
// "##0.0", the clock time by "#0.00" with its A.M./P.M. word, then the absolute
// latitude and longitude by "##0.00" with their direction words. The columns move
// with the lengths of the numbers.
std::string ChartDataLine(const common::ChartInput& input, int dateOrder);

// ---- Heading blocks -------------------------------------------------------------------

// Two blanks and the name.
std::string NameLine(std::string_view name);

// A blank line, the name line and the natal data line.
std::vector<std::string> NatalHeaderLines(std::string_view natalName, const common::ChartInput& natal,
                                          int dateOrder);

// "  Diurnal date = " and chart 2's date "dd mmm yyyy".
std::string DiurnalDateLine(const common::ChartInput& diurnal, int dateOrder);

// The natal heading followed by chart 2's date line.
std::vector<std::string> TransitHeadingLines(std::string_view natalName, const common::ChartInput& natal,
                                             const common::ChartInput& diurnal, int dateOrder);

// The natal heading, a blank line, two blanks and the second person's name (the
// caption of the "2nd Person" box), then chart 2's data line.
std::vector<std::string> SecondPersonHeadingLines(std::string_view natalName, const common::ChartInput& natal,
                                                  std::string_view secondPersonName,
                                                  const common::ChartInput& diurnal, int dateOrder);

// ---- House cusps ----------------------------------------------------------------------

// The printed name of a house-system code ("P" Placidus ... "Q" Antique); empty for
// any other code.
std::string_view HouseSystemName(std::string_view houseSystemCode);

// A blank line, "  HOUSE CUSPS - " with the system's name, then four lines of three
// cusps in MC-first order (10th to 12th, 1st to 3rd, 4th to 6th, 7th to 9th), each
// entry the house label, " house = " and the cusp by FormatSignPosition, entries
// separated by one blank and the line opened by two.
std::vector<std::string> HouseCuspLines(const common::ChartSet& chart, std::string_view houseSystemCode);

// ---- Positions ------------------------------------------------------------------------

// "dd SIG mm": whole degrees in the sign, the sign's abbreviation and the minutes
// rounded (59 at most, never carried into the degree). Nine characters.
std::string FormatSignPosition(double longitude);

// Whole degrees in the sign, the sign, then the truncated minutes and seconds marked
// "m" and "s": "12 ARI 20m 44s". Fourteen characters.
std::string FormatSignPositionSeconds(double longitude);

// "dd N mm": whole degrees of the absolute declination (not reduced to a sign), "N"
// for 0 or more and "S" for negative, and the minutes rounded (59 at most). Seven
// characters for declinations under 100 degrees.
std::string FormatDeclination(double declination);

// Whether a listing shows the house column: the natal listing (chart kind 0) always,
// the chart-2 listing (kind 3) only for a second person, never for transits.
bool ListingShowsHouses(int chartKind, bool secondPersonTicked);

// Columns 1-50 of body b's listing line: 2 blanks, the longitude by
// FormatSignPositionSeconds, 3 blanks, the 10-character name field, the retrograde
// flag character, 4 blanks, and "(" + the 10-character house field + ")" + 4 blanks
// when houseColumn is set, 16 blanks otherwise.
std::string FormatPlanetLine(const common::ChartSet& chart, int body, bool houseColumn);

// The whole 57-character listing line: FormatPlanetLine and the body's declination.
// Both listings list a copy of the chart itself, so positions and declinations come
// from the one chart.
std::string PlanetListingLine(const common::ChartSet& chart, int body, bool houseColumn);

// Body slots in listing order: Sun, Moon, then Mercury to Pluto, the North Node and
// slots 13 to 20. The South Node is never listed.
inline constexpr std::array<int, 19> ListingBodyOrder = {1,  10, 2,  3,  4,  5,  6,  7,  8, 9,
                                                         11, 13, 14, 15, 16, 17, 18, 19, 20};

// 51 blanks and "Decl.", under the declination column.
std::string DeclinationFooterLine();

// A blank line, one line a body in listing order and the footer.
std::vector<std::string> PlanetListingLines(const common::ChartSet& chart, bool houseColumn);

// ---- The two data listings ------------------------------------------------------------

// The natal listing that follows the natal heading: the house cusps, the body lines
// with their houses and the footer, then a blank line.
std::vector<std::string> NatalDataLines(const common::ChartSet& natalChart, std::string_view houseSystemCode);

// "  TRANSIT POSITIONS", or for a second person "  " + name + "'s NATAL POSITIONS".
std::string DiurnalPositionsTitleLine(bool secondPersonTicked, std::string_view secondPersonName);

// The chart-2 listing: a blank line, the title, chart 2's data line, the house cusps,
// then the body lines (houses for a second person only) and the footer.
std::vector<std::string> DiurnalPositionsLines(const common::ChartSet& diurnalChart,
                                               const common::ChartInput& diurnal, bool secondPersonTicked,
                                               std::string_view secondPersonName,
                                               std::string_view houseSystemCode, int dateOrder);

}  // namespace chart
