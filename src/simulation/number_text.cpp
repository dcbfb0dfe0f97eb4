#include "simulation/number_text.h"

#include "platform/error_display.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// An exact tie at the third decimal is a value k/8 with k odd: of the odd
// multiples of 1/200, only these can a binary fraction hold exactly.
bool isHalfAtThirdDecimal(double magnitude) {
    const double eighths = std::ldexp(magnitude, 3);  // exact: a power of two
    return eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0;
}

[[noreturn]] void notANumber(const QString& text) {
    throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Gleitkommawert"));
}

// The "C" locale, so that the conversion never takes a separator from the
// environment.
locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Checks the text against the grammar and gives it back in the form strtod
// reads under the "C" locale (full stop as separator, no blanks); false if
// the text does not fit.
bool toPlainAscii(const QString& text, std::string& ascii) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ') ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ascii += char(text[i++].unicode());
    qsizetype digits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            ascii += char(text[i].unicode());
            ++digits;
        } else if (text[i] == u',' && !comma) {
            ascii += '.';
            comma = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ascii += char(text[i++].unicode());
        qsizetype exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++exponentDigits) ascii += char(text[i].unicode());
        if (exponentDigits == 0) return false;
    }
    while (i < n && text[i] == u' ') ++i;
    return i == n;
}
}  // namespace

QString NumberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    double magnitude = std::fabs(value);
    // The conversion below rounds ties to even; lifting a tie to the next
    // double above makes it go away from zero, and nothing else changes.
    if (isHalfAtThirdDecimal(magnitude))
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    char buffer[std::numeric_limits<double>::max_exponent10 + 8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(u'.', u',');
    const bool roundsToZero = text == QStringLiteral("0,00");
    if (value < 0 && !roundsToZero) text.prepend(u'-');
    return text;
}

double StrToFloat(const QString& text) {
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()));
    if (!toPlainAscii(text, ascii)) notANumber(text);
    char* end = nullptr;
    const double value = strtod_l(ascii.c_str(), &end, classicLocale());
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(value)) notANumber(text);
    return value;
}
