#include "core/lesson/distance_text.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace lesson {

std::string DistanceText(double value) { return HundredthsText(value, ','); }

std::optional<double> ReadDistanceText(std::string_view text) {
    // Every character a number may have is ASCII; any other byte, taken as
    // a character of its own, makes the text no number, as it should.
    std::u16string wide(text.size(), u'\0');
    std::transform(text.begin(), text.end(), wide.begin(),
                   [](char c) { return char16_t(static_cast<unsigned char>(c)); });
    const std::optional<double> value = ReadDecimal(wide, u',');
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string WithCommaForFullStop(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::optional<double> ReadTypedNumber(const std::string& text) {
    return ReadDistanceText(WithCommaForFullStop(text));
}

}  // namespace lesson
