#include "lesson/number_text.h"

#include "lesson/handler_error.h"
#include "core/decimal_text.h"

#include <QStringView>

#include <optional>

// The texts themselves are made and read in decimal_text, free of toolkit
// types and of the C library's locale; here they meet the fields' strings.

QString NumberText(double value) { return QString::fromStdString(HundredthsText(value, ',')); }

double StrToFloat(const QString& text) {
    const QStringView view(text);
    const std::optional<double> value =
        ReadDecimal(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())), u',');
    if (!value)
        throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Gleitkommawert"));
    return *value;
}
