#include "command_line/picture_request.h"

#include "runtime/language.h"

#include <QCoreApplication>

#include "pictures/picture_layout.h"
#include "runtime/error_display.h"


namespace {
CheckedRequest Refused(const QString& problem) { return {std::nullopt, problem}; }

std::optional<std::string> Utf8(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}
}  // namespace

CheckedRequest CheckPictureOptions(const PictureOptions& options) {
    PictureRequest request;
    if (!options.picture) {
        const bool anyGiven = options.lines || options.field;
        for (const auto* given : {&options.w1, &options.w2, &options.steps, &options.step,
                                  &options.scale, &options.phase2, &options.amplitude2})
            if (*given || anyGiven)
                return Refused(QCoreApplication::translate("CommandLine", "--w1, --w2, --steps, --step, --scale, --phase2, "
                                              "--amplitude2, --lines und --field gelten nur zusammen mit --picture DATEI"));
        return Refused(QCoreApplication::translate("CommandLine", "ohne --picture DATEI gibt es nichts zu tun; --help zeigt die Optionen"));
    }
    request.path = *options.picture;
    const auto format = FormatOfPath(request.path);
    if (request.path.isEmpty() || !format)
        return Refused(QCoreApplication::translate("CommandLine", "„%1“: die Endung der Datei muss .png, .pdf oder .gif sein")
                           .arg(request.path));
    request.format = *format;

    const picture::GivenLessonOptions given{Utf8(options.w1),     Utf8(options.w2),
                                            Utf8(options.steps),  Utf8(options.step),
                                            Utf8(options.phase2), Utf8(options.amplitude2),
                                            options.lines,        options.field};
    if (const auto problem = picture::CheckLessonOptions(given, request.lesson))
        return Refused(EngineMessageText(*problem));
    if (options.scale) {
        const auto scale =
            picture::WholeNumber(options.scale->toStdString(), picture::kMinScale, picture::kMaxScale);
        if (!scale)
            return Refused(QCoreApplication::translate("CommandLine", "--scale „%1“: der Maßstab muss 1, 2, 3 oder 4 sein")
                               .arg(*options.scale));
        request.scale = int(*scale);
    }
    return {request, {}};
}
