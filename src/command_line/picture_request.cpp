#include "command_line/picture_request.h"

#include "pictures/picture_layout.h"
#include "runtime/error_display.h"
#include "lesson/number_text.h"

#include <limits>

namespace {
CheckedRequest Refused(const QString& problem) { return {std::nullopt, problem}; }

// A whole number in [low, high] written in plain digits, else nothing.
std::optional<long long> WholeNumber(const QString& text, long long low, long long high) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// A distance text must convert as the fields' texts do; the window then
// holds it in 1..3 itself.
std::optional<QString> DistanceProblem(const QString& text) {
    try {
        StrToFloat(text);
        return std::nullopt;
    } catch (const EConvertError& error) {
        return error.message();
    }
}
}  // namespace

CheckedRequest CheckPictureOptions(const PictureOptions& options) {
    PictureRequest request;
    if (!options.picture) {
        for (const auto* given : {&options.w1, &options.w2, &options.steps, &options.step,
                                  &options.scale})
            if (*given)
                return Refused(QStringLiteral("--w1, --w2, --steps, --step und --scale gelten "
                                              "nur zusammen mit --picture DATEI"));
        return Refused(QStringLiteral("ohne --picture DATEI gibt es nichts zu tun; --help zeigt die Optionen"));
    }
    request.path = *options.picture;
    const auto format = FormatOfPath(request.path);
    if (request.path.isEmpty() || !format)
        return Refused(QStringLiteral("„%1“: die Endung der Datei muss .png, .pdf oder .gif sein")
                           .arg(request.path));
    request.format = *format;

    const struct {
        const char* name;
        const std::optional<QString>& given;
        QString& text;
    } distances[] = {{"--w1", options.w1, request.w1}, {"--w2", options.w2, request.w2}};
    for (const auto& distance : distances) {
        if (!distance.given) continue;
        // A full stop is taken as the comma, as the fields take it when
        // they are left.
        QString text = *distance.given;
        text.replace(u'.', u',');
        if (const auto problem = DistanceProblem(text))
            return Refused(QStringLiteral("%1: %2").arg(QLatin1String(distance.name), *problem));
        distance.text = text;
    }
    if (options.steps) {
        const auto steps = WholeNumber(*options.steps, 4, 16);
        if (!steps || *steps % 4 != 0)
            return Refused(QStringLiteral("--steps „%1“: die Schrittzahl muss 4, 8, 12 oder 16 sein")
                               .arg(*options.steps));
        request.steps = int(*steps);
    }
    if (options.step) {
        const auto presses = WholeNumber(*options.step, 0, std::numeric_limits<long long>::max());
        if (!presses)
            return Refused(QStringLiteral("--step „%1“: der Schritt muss eine ganze Zahl ab 0 sein")
                               .arg(*options.step));
        request.presses = *presses;
    }
    if (options.scale) {
        const auto scale = WholeNumber(*options.scale, kMinPictureScale, kMaxPictureScale);
        if (!scale)
            return Refused(QStringLiteral("--scale „%1“: der Maßstab muss 1, 2, 3 oder 4 sein")
                               .arg(*options.scale));
        request.scale = int(*scale);
    }
    return {request, {}};
}
