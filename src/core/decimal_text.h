#pragma once

// Number texts of the distances, free of any toolkit type and of the C
// locale, so that they read and write the same on every platform. The
// decimal separator is a parameter; the program passes its comma.

#include <optional>
#include <string>
#include <string_view>

// The value with exactly two decimals after `separator` and at least one
// digit before it ("0.00" format), rounded on the exact binary value with
// an exact half at the third decimal going away from zero (1.125 -> 1,13).
// No thousands separator; a minus sign only where the text is not all
// zeros. NaN and infinities give "NAN", "INF" and "-INF".
std::string HundredthsText(double value, char separator);

// Reads a number of the form: optional spaces (U+0020 only), optional sign,
// digits with at most one separator (at least one digit in all), optional
// exponent (E or e, optional sign, at least one digit), optional spaces.
// Gives the correctly rounded nearest double, or nothing for any other text
// and for values too large for a double; values too small for one give 0.
std::optional<double> ReadDecimal(std::u16string_view text, char16_t separator);
