/*
 * Turns the parsed options into a complete request or the first problem found, never both. The
 * checks run from the general to the particular: whether there is anything to do, the file's
 * ending, the values themselves, and last the combinations that need both format and values.
 */
#include "command_line/picture_request.h"

#include "runtime/language.h"

#include <QCoreApplication>

#include "pictures/picture_layout.h"
#include "runtime/error_display.h"


namespace {
CheckedRequest Refused(const QString& problem) { return {std::nullopt, problem}; }
}  // namespace

CheckedRequest CheckPictureOptions(const PictureOptions& options) {
    PictureRequest request;
    request.describe = options.describe;
    // Picture options without a purpose get a message of their own: "--w1 5" alone ends in the
    // first, no options at all in the second.
    if (!options.picture && !options.describe) {
        if (!options.values.empty())
            return Refused(QCoreApplication::translate("CommandLine", "--w1, --w2, --steps, --step, --scale, --phase2, "
                                              "--amplitude2, --lines und --field gelten nur zusammen mit --picture DATEI "
                                              "oder --describe"));
        return Refused(QCoreApplication::translate("CommandLine", "ohne --picture DATEI oder --describe gibt es nichts "
                                                                  "zu tun; --help zeigt die Optionen"));
    }
    if (options.picture) {
        request.path = *options.picture;
        const auto format = FormatOfPath(request.path);
        // An empty path must not pass, since later on it stands for "words only" and no file would
        // be written.
        if (request.path.isEmpty() || !format)
            return Refused(QCoreApplication::translate("CommandLine", "„%1“: die Endung der Datei muss .png, .pdf, .svg oder .gif sein")
                               .arg(request.path));
        request.format = *format;
    }

    picture::OptionValues values;
    if (const auto problem = picture::CheckOptions(options.values, values)) return Refused(MessageText(*problem));
    request.lesson = values.lesson;
    request.scale = values.scale;
    request.part = values.part;
    request.blank = values.blank;
    // Possible only now that format and values are both known. Without --picture the format keeps
    // its default Png, so "--describe --blank" passes.
    if (request.format == PictureFormat::Gif && (values.part != picture::Part::All || values.blank))
        return Refused(QCoreApplication::translate("CommandLine", "--part und --blank gelten nicht für eine Animation (.gif)"));
    return {request, {}};
}
