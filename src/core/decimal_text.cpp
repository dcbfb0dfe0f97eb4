#include "core/decimal_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {
// Decimal texts of doubles both ways, exactly rounded. Where the C++
// library has no floating-point <charconv> (the WebAssembly build's), the
// C library's conversions do the same: there the locale is always "C", so
// they read and write a full stop like <charconv>.
char* writeFixed(char* first, char* last, double magnitude, int decimals) {
#if LURENTA_FLOAT_CHARCONV
    return std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals).ptr;
#else
    const int n = std::snprintf(first, std::size_t(last - first), "%.*f", decimals, magnitude);
    return first + n;
#endif
}

std::from_chars_result readDouble(const char* first, const char* last, double& value) {
#if LURENTA_FLOAT_CHARCONV
    return std::from_chars(first, last, value);
#else
    // The text is the grammar's plain form, so strtod reads all of it; it
    // reports values beyond the doubles as from_chars does, and keeps the
    // subnormals it can hold.
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    const bool beyond = errno == ERANGE && (value == 0 || std::isinf(value));
    return {first + (end - text.c_str()), beyond ? std::errc::result_out_of_range : std::errc()};
#endif
}


bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// An exact tie at the third decimal is a value k/8 with k odd: of the odd
// multiples of 1/200, only these can a binary fraction hold exactly.
bool isHalfAtThirdDecimal(double magnitude) {
    const double eighths = std::ldexp(magnitude, 3);  // exact: a power of two
    return eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0;
}

// A text that passed the grammar, in the form std::from_chars reads (full
// stop as separator, no blanks, no plus sign), with what decides between
// overflow and underflow when the value lies beyond the doubles.
struct PlainNumber {
    std::string ascii;
    bool negative = false;
    // Power of ten of the leading non-zero digit, held within +-10^12; only
    // its sign matters.
    std::int64_t order = 0;
    bool allZero = true;
};

constexpr std::int64_t kOrderBound = 1000000000000;
std::int64_t held(std::int64_t v) {
    return v > kOrderBound ? kOrderBound : v < -kOrderBound ? -kOrderBound : v;
}

// Checks the text against the grammar; false if it does not fit.
bool toPlainNumber(std::u16string_view text, char16_t separator, PlainNumber& number) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == u' ') ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        if (number.negative) number.ascii += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool separatorSeen = false;
    std::int64_t integerDigits = 0;   // significant digits before the separator
    std::int64_t leadingZeros = 0;    // zeros after the separator before the first other digit
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            number.ascii += char(text[i]);
            ++digits;
            const bool zero = text[i] == u'0';
            if (!separatorSeen) {
                if (!zero || !number.allZero) ++integerDigits;
            } else if (number.allZero && zero) {
                ++leadingZeros;
            }
            if (!zero) number.allZero = false;
        } else if (text[i] == separator && !separatorSeen) {
            number.ascii += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        number.ascii += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            if (negativeExponent) number.ascii += '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++exponentDigits) {
            number.ascii += char(text[i]);
            exponent = held(exponent * 10 + (text[i] - u'0'));
        }
        if (exponentDigits == 0) return false;
        if (negativeExponent) exponent = -exponent;
    }
    while (i < n && text[i] == u' ') ++i;
    number.order = held(held(integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1)) + exponent);
    return i == n;
}
}  // namespace

std::string HundredthsText(double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    double magnitude = std::fabs(value);
    // The conversion below rounds ties to even; lifting a tie to the next
    // double above makes it go away from zero, and nothing else changes.
    if (isHalfAtThirdDecimal(magnitude))
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    char buffer[std::numeric_limits<double>::max_exponent10 + 8];
    std::string text(buffer, writeFixed(buffer, buffer + sizeof buffer, magnitude, 2));
    for (char& c : text)
        if (c == '.') c = separator;
    const bool roundsToZero = text == std::string("0") + separator + "00";
    if (value < 0 && !roundsToZero) text.insert(text.begin(), '-');
    return text;
}

std::optional<double> ReadDecimal(std::u16string_view text, char16_t separator) {
    PlainNumber number;
    number.ascii.reserve(text.size());
    if (!toPlainNumber(text, separator, number)) return std::nullopt;
    const char* first = number.ascii.data();
    const char* last = first + number.ascii.size();
    double value = 0;
    const auto [end, error] = readDouble(first, last, value);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: too large is no number, too small is zero.
        if (number.allZero || number.order > 0) return std::nullopt;
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}
