#include "chart/ColumnAlign.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace chart {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, an optional sign, digits, an optional point and more digits; reading
// stops at the first character that does not fit. No digits at all reads as 0.
double ReadPlainDecimal(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // "0" in front keeps ".5" readable; a trailing point is left out.
    std::string number = "0";
    bool anyDigit = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        number += text[pos++];
        anyDigit = true;
    }
    if (pos < text.size() && text[pos] == '.') {
        std::string fraction;
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) fraction += text[pos++];
        if (!fraction.empty()) {
            number += '.';
            number += fraction;
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

bool BeginsWithNegativeZeroComma(std::string_view text) { return text.starts_with("-0,"); }

std::string Prefixed(std::size_t blanks, std::string_view text) {
    std::string result(blanks, ' ');
    result += text;
    return result;
}

}  // namespace

std::string PadNumberText(std::string_view text) {
    if (BeginsWithNegativeZeroComma(text)) return Prefixed(4, text);
    const double v = ReadPlainDecimal(text);
    std::size_t blanks = 0;
    if (v >= 10000) blanks = 1;
    else if (v >= 1000) blanks = 2;
    else if (v >= 100) blanks = 3;
    else if (v >= 10) blanks = 4;
    else if (v >= 0) blanks = 5;
    else if (v > -10) blanks = 4;
    else if (v > -100) blanks = 3;
    else if (v > -1000) blanks = 2;
    else if (v > -10000) blanks = 1;
    return Prefixed(blanks, text);
}

std::string PadSignedTo4(std::string_view text) {
    if (BeginsWithNegativeZeroComma(text)) return Prefixed(2, text);
    const double v = ReadPlainDecimal(text);
    std::size_t blanks = 0;
    if (v >= 100) blanks = 1;
    else if (v >= 10) blanks = 2;
    else if (v >= 0) blanks = 3;
    else if (v > -10) blanks = 2;
    else if (v > -100) blanks = 1;
    return Prefixed(blanks, text);
}

std::string PadSignedTo3(std::string_view text) {
    if (BeginsWithNegativeZeroComma(text)) return Prefixed(1, text);
    const double v = ReadPlainDecimal(text);
    std::size_t blanks = 0;
    if (v >= 10) blanks = 1;
    else if (v >= 0) blanks = 2;
    else if (v > -10) blanks = 1;
    return Prefixed(blanks, text);
}

std::string PadTo3(std::string_view text) {
    const double v = ReadPlainDecimal(text);
    std::size_t blanks = 2;
    if (v >= 100) blanks = 0;
    else if (v >= 10) blanks = 1;
    return Prefixed(blanks, text);
}

std::string PadTo2(std::string_view text) {
    const double v = ReadPlainDecimal(text);
    return Prefixed(v >= 10 ? 0 : 1, text);
}

}  // namespace chart
