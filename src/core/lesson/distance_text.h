#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of the two distance fields. They use the decimal comma, whatever
// the user's locale: the start texts and every text the program writes
// presuppose it. Texts are UTF-8.
namespace lesson {

// Two decimals after a comma, at least one digit before it: 1 -> "1,00",
// 2.5 -> "2,50"; rounded on the exact binary value, an exact half at the
// third decimal away from zero (1.125 -> "1,13"); "-0,00" is written "0,00".
std::string DistanceText(double value);

// The number a field's text stands for: optional spaces (U+0020 only),
// optional sign, digits with at most one comma (at least one digit in all),
// optional exponent, optional spaces; the correctly rounded nearest double.
// Nothing for any other text and for values that are no finite number.
std::optional<double> ReadDistanceText(std::string_view text);

// A field that is left reads a full stop as the comma.
std::string WithCommaForFullStop(std::string text);

// A number typed in a setting's field or given as an option: as a field's
// text, with a comma or a full stop.
std::optional<double> ReadTypedNumber(const std::string& text);

}  // namespace lesson
