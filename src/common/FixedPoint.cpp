#include "common/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/Mask.h"

namespace common {

namespace {

// A 128-bit product holds a 53-bit mantissa times a power of ten exactly.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTens[20] = {1ULL,
                                     10ULL,
                                     100ULL,
                                     1000ULL,
                                     10000ULL,
                                     100000ULL,
                                     1000000ULL,
                                     10000000ULL,
                                     100000000ULL,
                                     1000000000ULL,
                                     10000000000ULL,
                                     100000000000ULL,
                                     1000000000000ULL,
                                     10000000000000ULL,
                                     100000000000000ULL,
                                     1000000000000000ULL,
                                     10000000000000000ULL,
                                     100000000000000000ULL,
                                     1000000000000000000ULL,
                                     10000000000000000000ULL};

Wide TenTo(int n) { return n < 20 ? Wide{kTens[n]} : Wide{kTens[19]} * kTens[n - 19]; }

constexpr std::uint64_t kLeast15Digits = 100000000000000ULL;  // 1E+14
constexpr std::uint64_t kPast15Digits = 1000000000000000ULL;  // 1E+15
// The widest magnitude taken here: below 1E+15, and narrow enough that the value in
// units of its last decimal fits 64 bits.
double FastLimit(int decimals) { return decimals <= 3 ? 1e15 : static_cast<double>(kTens[18 - decimals]); }
constexpr int kMostDecimals = 6;

// The decimal power of a magnitude, which the digit count below corrects when a
// power of ten below 1 is not exact as a double.
int DecimalPower(double magnitude) {
  int k = 0;
  double power = 1;
  if (magnitude >= 1) {
    while (k < 14 && magnitude >= power * 10) {
      power *= 10;
      ++k;
    }
  } else {
    while (k > -(kMostDecimals + 2) && magnitude < power) {
      power /= 10;
      --k;
    }
  }
  return k;
}

// The magnitude times 10^s rounded to a whole number, ties to even, as the shortest
// correctly rounded decimal text gives it; exact for 0 < magnitude < 2^53 and s <= 22.
std::uint64_t ScaledAndRounded(std::uint64_t mantissa, int shift, int s) {
  const Wide product = Wide{mantissa} * TenTo(s);
  const Wide whole = product >> shift;
  const Wide rest = product - (whole << shift);
  const Wide half = Wide{1} << (shift - 1);
  auto rounded = static_cast<std::uint64_t>(whole);
  if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  return rounded;
}

// The digits of value, at least leastDigits of them, written backwards from end;
// returns where they start.
char* WholeDigitsBefore(char* end, std::uint64_t value, int leastDigits) {
  int count = 0;
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
    ++count;
  } while (value != 0 || count < leastDigits);
  return end;
}

// Below this magnitude the 15 significant digits hold at least one decimal more than
// any count taken here, and the value in units of its last decimal is far below 2^52.
constexpr double kQuickLimit = 1e8;
constexpr double kTensAsDoubles[kMostDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// The rounded value in units of the last decimal when the magnitude times 10^decimals
// lies clearly off a half unit: holding the value to 15 digits moves it by less than
// 5E-15 of itself, and the product's own rounding by far less, so neither carries it
// across the half, and the nearest whole number is the answer. Nothing when it lies
// too near the half to tell.
std::optional<std::uint64_t> QuickUnits(double magnitude, int decimals) {
  if (!(magnitude < kQuickLimit)) return std::nullopt;
  const double scaled = magnitude * kTensAsDoubles[decimals];
  const double whole = std::floor(scaled);
  const double rest = scaled - whole;  // exact below 2^52
  if (std::fabs(rest - 0.5) <= scaled * 1e-13) return std::nullopt;
  return static_cast<std::uint64_t>(whole) + (rest > 0.5 ? 1 : 0);
}

std::string MaskOf(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

}  // namespace

FixedPointShape AppendFixedPoint(std::string& out, double value, int decimals) {
  const double magnitude = std::fabs(value);
  if (decimals < 1 || decimals > kMostDecimals || !(magnitude < FastLimit(decimals))) {
    const std::string text = FormatNumber(value, MaskOf(decimals));
    out += text;
    // The shape of a plain decimal text: an optional minus, digits, a point, digits.
    FixedPointShape shape;
    std::size_t at = text.starts_with('-') ? 1 : 0;
    shape.negative = at == 1;
    const std::size_t point = text.find('.');
    shape.wholeDigits = static_cast<int>(point == std::string::npos ? 0 : point - at);
    shape.plain = shape.wholeDigits > 0 &&
                  text.find_first_not_of("0123456789.", at) == std::string::npos &&
                  text.find('.', point + 1) == std::string::npos;
    return shape;
  }
  // Below a tenth of the last decimal's unit the value held to 15 digits stays below
  // half of it: the text is zero, without a sign.
  std::uint64_t units = 0;  // the rounded value in units of the last decimal
  if (std::optional<std::uint64_t> quick = QuickUnits(magnitude, decimals)) {
    units = *quick;
  } else if (magnitude >= 1 / static_cast<double>(kTens[decimals + 1])) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // magnitude = mantissa / 2^shift, shift >= 3 here
    // The 15 significant digits: digits15 x 10^-s.
    int k = DecimalPower(magnitude);
    std::uint64_t digits15 = 0;
    for (int tries = 0; tries < 3; ++tries) {
      digits15 = ScaledAndRounded(mantissa, shift, 14 - k);
      if (digits15 >= kPast15Digits && k == 14) {
        // Rounded up to 1E+15: its 15 digits stand one place further left.
        digits15 = kLeast15Digits;
        k = 15;
        break;
      }
      if (digits15 >= kPast15Digits) {
        ++k;
      } else if (digits15 < kLeast15Digits) {
        --k;
      } else {
        break;
      }
    }
    const int s = 14 - k;
    const int dropped = s - decimals;
    if (dropped <= 0) {
      units = digits15 * kTens[-dropped];
    } else {
      const std::uint64_t unit = kTens[dropped];
      units = digits15 / unit;
      if (digits15 % unit >= unit / 2) ++units;
    }
  }
  // The text is made backwards in a buffer and added at once.
  char text[48];
  char* const end = text + sizeof text;
  const std::uint64_t scale = kTens[decimals];
  char* first = WholeDigitsBefore(end, units % scale, decimals);
  *--first = '.';
  char* const point = first;
  first = WholeDigitsBefore(first, units / scale, 1);
  FixedPointShape shape{true, value < 0 && units != 0, static_cast<int>(point - first)};
  if (shape.negative) *--first = '-';
  out.append(first, static_cast<std::size_t>(end - first));
  return shape;
}

int AlignedBlanks(const FixedPointShape& shape, int width) {
  const int digits = std::min(shape.wholeDigits, width);
  return shape.negative ? std::max(0, width - 1 - digits) : std::max(1, width - digits);
}

std::string FixedPointText(double value, int decimals) {
  // Most texts fit the string's own small buffer.
  std::string out;
  AppendFixedPoint(out, value, decimals);
  return out;
}

}  // namespace common
