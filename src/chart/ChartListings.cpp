/*
 * Builds the text of the chart listings: headings with birth data, house cusps, and body positions
 * with declinations. Small formatters turn one date, longitude or declination into text, line
 * builders join these, and the section builders return whole blocks as vectors of lines. Nothing
 * is printed or stored here; the caller decides where the lines go. The column layout rests on
 * fixed field widths, so a change to one piece shifts whatever follows it on the line.
 */
#include "chart/ChartListings.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "chart/AngleMath.h"
#include "common/DateText.h"
#include "common/Mask.h"
#include "common/Tables.h"

namespace chart {

namespace {

// Numbers other than 1 and 2 fall back to month first, so an unexpected setting still gives a
// usable order.
common::DateOrder ToDateOrder(int dateOrder) {
  switch (dateOrder) {
    case 1:
      return common::DateOrder::DayMonthYear;
    case 2:
      return common::DateOrder::YearMonthDay;
    default:
      return common::DateOrder::MonthDayYear;
  }
}

using common::TwoDigits;

// Field b (10 characters) of a per-body text, filled up with blanks when the text is
// shorter.
std::string BodyField(const std::string& text, int body) {
  // Bodies count from 1, so body 3 starts at offset 20. The size test comes first because substr
  // throws when the start lies beyond the end of the text.
  const std::size_t start = 10 * static_cast<std::size_t>(body - 1);
  std::string field = start < text.size() ? text.substr(start, 10) : std::string();
  field.resize(10, ' ');
  return field;
}

// One character per body, with body 1 at index 0. A short flag text gives a blank, which keeps the
// columns after it in place.
char RetrogradeFlag(const common::ChartSet& chart, int body) {
  const std::size_t index = static_cast<std::size_t>(body - 1);
  return index < chart.RetrogradeFlags.size() ? chart.RetrogradeFlags[index] : ' ';
}

}  // namespace

// dateOrder matters only for reading: 3, 4 and 1950 mean 3 April with order 1 and 4 March with the
// default order. The output has one form whatever the order.
std::string FormatChartDate(std::string_view dateText, int dateOrder) {
  const std::optional<common::CivilDate> date = common::ReadDate(dateText, ToDateOrder(dateOrder));
  // A text that is no date is printed as it stands, like a mask applied to plain text.
  if (!date) return std::string(dateText);
  return common::FormatDateTime({date->year, date->month, date->day, 0, 0, 0}, "dd mmm yyyy");
}

// Latitude and longitude lose their signs because the direction words carry them. Those words are
// taken from the input as they stand and are not compared with the sign, so both must already
// agree.
std::string ChartDataLine(const common::ChartInput& input, int dateOrder) {
  std::string line = "  " + FormatChartDate(input.DateText, dateOrder);
  line += "    TZ = " + common::FormatNumber(input.TimeZone, "##0.0");
  line += "      " + common::FormatNumber(input.Time, "#0.00") + " " + input.AmPm;
  line += "   " + common::FormatNumber(std::fabs(input.Latitude), "##0.00") + " " + input.NorthSouthWord;
  line += "    " + common::FormatNumber(std::fabs(input.Longitude), "##0.00") + " " + input.EastWestWord;
  return line;
}

std::string NameLine(std::string_view name) { return "  " + std::string(name); }

std::vector<std::string> NatalHeaderLines(std::string_view natalName, const common::ChartInput& natal,
                                          int dateOrder) {
  return {"", NameLine(natalName), ChartDataLine(natal, dateOrder)};
}

std::string DiurnalDateLine(const common::ChartInput& diurnal, int dateOrder) {
  return "  Diurnal date = " + FormatChartDate(diurnal.DateText, dateOrder);
}

// Adds only the second chart's date to the natal header, while SecondPersonHeadingLines gives the
// second chart a name and a full data line.
std::vector<std::string> TransitHeadingLines(std::string_view natalName, const common::ChartInput& natal,
                                             const common::ChartInput& diurnal, int dateOrder) {
  std::vector<std::string> lines = NatalHeaderLines(natalName, natal, dateOrder);
  lines.push_back(DiurnalDateLine(diurnal, dateOrder));
  return lines;
}

std::vector<std::string> SecondPersonHeadingLines(std::string_view natalName, const common::ChartInput& natal,
                                                  std::string_view secondPersonName,
                                                  const common::ChartInput& diurnal, int dateOrder) {
  std::vector<std::string> lines = NatalHeaderLines(natalName, natal, dateOrder);
  lines.push_back("");
  lines.push_back(NameLine(secondPersonName));
  lines.push_back(ChartDataLine(diurnal, dateOrder));
  return lines;
}

// Codes are compared whole, so "M" and "EM" stay distinct. The table covers each code that
// CheckedHouseSystemCode can return; an unknown code gives an empty name, and the cusp title then
// ends after its dash. The returned view points at literals and stays valid.
std::string_view HouseSystemName(std::string_view houseSystemCode) {
  struct Entry {
    std::string_view code;
    std::string_view name;
  };
  static constexpr std::array<Entry, 10> kNames = {{{"P", "Placidus"},
                                                    {"R", "Regiomontanus"},
                                                    {"K", "Koch"},
                                                    {"C", "Campanus"},
                                                    {"O", "Porphyry"},
                                                    {"EA", "Equal - Ascendant"},
                                                    {"EM", "Equal - MC"},
                                                    {"M", "Meridian"},
                                                    {"I", "Morinus"},
                                                    {"Q", "Antique"}}};
  for (const Entry& entry : kNames) {
    if (entry.code == houseSystemCode) return entry.name;
  }
  return {};
}

std::vector<std::string> HouseCuspLines(const common::ChartSet& chart, std::string_view houseSystemCode) {
  std::vector<std::string> lines = {"", "  HOUSE CUSPS - " + std::string(HouseSystemName(houseSystemCode))};
  std::string line;
  for (int slot = 1; slot <= 12; ++slot) {
    // An empty line marks the start of a row, which gets the two-blank indent; later cusps get a
    // single separating blank.
    line += line.empty() ? "  " : " ";
    line += common::HouseLabelField(slot);
    line += " house = " + FormatSignPosition(chart.Cusps[static_cast<std::size_t>(slot)]);
    // Three cusps fill a row, giving four rows. Since 12 divides evenly by 3, no partly filled
    // line is left after the loop.
    if (slot % 3 == 0) {
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

std::string FormatSignPosition(double longitude) {
  const LongitudeSplit split = SplitLongitude(longitude);
  return TwoDigits(split.SplitDegrees) + " " + std::string(common::SignAbbreviation(split.SignOrAspectCode)) +
         " " + TwoDigits(split.SplitMinutes);
}

// Minutes and seconds come from one split, so they belong together; minutes from SplitLongitude
// should not be mixed in here.
std::string FormatSignPositionSeconds(double longitude) {
  const LongitudeSplit split = SplitLongitudeSeconds(longitude);
  return TwoDigits(split.SplitDegrees) + " " + std::string(common::SignAbbreviation(split.SignOrAspectCode)) +
         " " + TwoDigits(split.SplitMinutes) + "m " + TwoDigits(split.SplitSeconds) + "s";
}

// The sign becomes the letter, with zero counted as north: -23.5 has magnitude 23.5 and reads "23
// S 30".
std::string FormatDeclination(double declination) {
  const double magnitude = std::fabs(declination);
  // The whole degrees of the magnitude itself: a declination beyond 30 degrees must
  // not be reduced like a longitude within its sign.
  const double degrees = std::floor(magnitude);
  // The minutes may come from the longitude split, since taking off whole signs of 30 degrees
  // leaves the fraction alone: 31.5 becomes 1.5, still 30 minutes.
  const int minutes = SplitLongitude(magnitude).SplitMinutes;
  return common::FormatNumber(degrees, "00") + (declination >= 0 ? " N " : " S ") + TwoDigits(minutes);
}

// Kind 0 is what NatalDataLines passes and kind 3 what DiurnalPositionsLines passes. The tick
// counts only for kind 3, where plain transits go without the house column.
bool ListingShowsHouses(int chartKind, bool secondPersonTicked) {
  return chartKind == 0 || (chartKind == 3 && secondPersonTicked);
}

// The chart's number arrays are indexed by the body number itself, while the packed texts start
// with body 1 at offset 0; BodyField and RetrogradeFlag make that shift.
std::string FormatPlanetLine(const common::ChartSet& chart, int body, bool houseColumn) {
  std::string line = "  " + FormatSignPositionSeconds(chart.Longitudes[static_cast<std::size_t>(body)]);
  line += "   ";
  line += BodyField(std::string(common::BodyNameTable), body);
  line += RetrogradeFlag(chart, body);
  line += "    ";
  // Both branches are 16 characters wide (1 + 10 + 1 + 4 with houses), so the declination starts
  // in the same column either way.
  line += houseColumn ? "(" + BodyField(chart.HousePlacementText, body) + ")    " : std::string(16, ' ');
  return line;
}

std::string PlanetListingLine(const common::ChartSet& chart, int body, bool houseColumn) {
  return FormatPlanetLine(chart, body, houseColumn) +
         FormatDeclination(chart.Declinations[static_cast<std::size_t>(body)]);
}

// With three-letter signs a planet line is 2 + 14 + 3 + 10 + 1 + 4 + 16 = 50 characters long, so
// declinations begin in column 51 and this word in column 52, beneath them. A width changed in
// FormatPlanetLine must be matched here.
std::string DeclinationFooterLine() { return std::string(51, ' ') + "Decl."; }

std::vector<std::string> PlanetListingLines(const common::ChartSet& chart, bool houseColumn) {
  std::vector<std::string> lines = {""};
  // Bodies appear in the order of ListingBodyOrder, which also decides which of them are listed.
  for (int body : ListingBodyOrder) lines.push_back(PlanetListingLine(chart, body, houseColumn));
  lines.push_back(DeclinationFooterLine());
  return lines;
}

std::vector<std::string> NatalDataLines(const common::ChartSet& natalChart,
                                        std::string_view houseSystemCode) {
  std::vector<std::string> lines = HouseCuspLines(natalChart, houseSystemCode);
  // For kind 0 the second argument has no effect; the house column is shown regardless.
  const std::vector<std::string> bodies = PlanetListingLines(natalChart, ListingShowsHouses(0, false));
  lines.insert(lines.end(), bodies.begin(), bodies.end());
  lines.push_back("");
  return lines;
}

std::string DiurnalPositionsTitleLine(bool secondPersonTicked, std::string_view secondPersonName) {
  if (!secondPersonTicked) return "  TRANSIT POSITIONS";
  return "  " + std::string(secondPersonName) + "'s NATAL POSITIONS";
}

// The tick changes the title and the house column only: the cusp table is printed for transits
// too. Unlike NatalDataLines, the block ends with the declination footer and adds no blank line.
// The chart and the input must come from the same computation, as nothing here compares them.
std::vector<std::string> DiurnalPositionsLines(const common::ChartSet& diurnalChart,
                                               const common::ChartInput& diurnal, bool secondPersonTicked,
                                               std::string_view secondPersonName,
                                               std::string_view houseSystemCode, int dateOrder) {
  std::vector<std::string> lines = {"", DiurnalPositionsTitleLine(secondPersonTicked, secondPersonName),
                                    ChartDataLine(diurnal, dateOrder)};
  const std::vector<std::string> cusps = HouseCuspLines(diurnalChart, houseSystemCode);
  lines.insert(lines.end(), cusps.begin(), cusps.end());
  const std::vector<std::string> bodies =
      PlanetListingLines(diurnalChart, ListingShowsHouses(3, secondPersonTicked));
  lines.insert(lines.end(), bodies.begin(), bodies.end());
  return lines;
}

}  // namespace chart
