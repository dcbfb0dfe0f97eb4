/*
 * Turns program arguments into printed words, a picture file or a refusal, without opening a
 * window. WantsCommandLine looks at the raw arguments before an application object exists;
 * RunCommandLine then creates an offscreen one. Both that path and the window's start-up meet in
 * AnswerCommandLine, which parses, has CheckPictureOptions check the values and hands the finished
 * request to Answer. Problems found on the way come back as text and leave through Refuse.
 */
#include "command_line/command_line.h"

#include "command_line/picture_request.h"
#include "pictures/picture_files.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture_options.h"
#include "core/lesson/lesson_description.h"
#include "lesson_controller/handler_error.h"
#include <QPalette>
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace {
constexpr int kBadValue = 2;

// Returns the exit status, so that a caller can print the message and leave in one statement.
int Refuse(const QString& message) {
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << ErrorBoxText(message)
                        << '\n';
    return kBadValue;
}

// Keeps an option that was not given apart from one given with an empty value: "--picture=" yields
// an empty string here, not nullopt, and is refused later for its missing ending.
std::optional<QString> ValueOf(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    return parser.value(name);
}

// The picture's words on standard output, then the picture in its file.
// Returns the problem with the file, if any.
QString Answer(const PictureRequest& request) {
    // Until its first drawing, the window shows its own colour.
    lesson::Lesson scene(QApplication::palette().color(QPalette::Window).rgb());
    PictureContent content;
    vector::Recorded recorded;  // the drawing calls, for a PDF's or an SVG's figures
    // Has to run before anything below: it fills the scene that the words and an animation are
    // made from, and the content and calls that a still picture is made from.
    if (const auto error = vector::RecordPicture(scene, request.lesson, content, recorded))
        throw ConversionError(MessageText(*error));
    if (request.describe) QTextStream(stdout) << DescriptionText(lesson::Description(scene)) << '\n';
    // The path is empty when only --describe was given; the empty result means success.
    if (request.path.isEmpty()) return {};
    if (request.blank) vector::BlankTemplate(content, recorded);
    // An animation is built from the scene itself, a still picture from what was recorded, so only
    // the latter takes a part.
    return WriteWholeFile(request.path, request.format == PictureFormat::Gif
                                            ? AnimationBytes(scene, request.scale)
                                            : StillPictureBytes(content, request.format, request.scale, recorded,
                                                                request.part));
}
}  // namespace

// Compares whole arguments, plus the joined form "--picture=x.png". An option such as --w1 on its
// own does not count here.
bool WantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* own : {"--picture", "--describe", "--help", "--help-all", "--version", "-h", "-?", "-v"})
            if (argument == own) return true;
        if (argument.startsWith("--picture=")) return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[]) {
    // Pictures are drawn off screen; no window opens, and no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created only after the variable is set, because the constructor chooses the platform plugin.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(LURENTA_VERSION));
    return AnswerCommandLine(QCoreApplication::arguments());
}

// The language is settled first because the option texts below are translated at the moment they
// are added.
int AnswerCommandLine(const QStringList& arguments) {
    // A terminal speaks the desktop's language, whatever the window chose.
    if (!LanguageInUse()) UseLanguage(LanguageOfEnvironment());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", 
        "Zeigeraddition zweier kohärenter Wellen. Ohne Optionen öffnet sich das Fenster.\n"
        "Mit --picture schreibt Lurenta ein Bild, ohne ein Fenster zu öffnen. Ohne --step\n"
        "(oder mit --step 0) ist es das Startbild für die Entfernungen: P und die Zeiger\n"
        "bei Schritt 0. Mit --step K ist es das Bild, das das Fenster zeigt, wenn nach\n"
        "dem Start diese Entfernungen eingetippt, diese Schrittzahl gewählt und K-mal\n"
        "„step“ gedrückt wird. Die Endung wählt das Format: .png, .pdf, .svg oder .gif\n"
        "(eine Periode als Animation, beginnend mit dem Schritt des Bildes)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({QStringLiteral("picture"),
                      QCoreApplication::translate("CommandLine", "Schreibt das Bild in DATEI."),
                      QCoreApplication::translate("CommandLine", "DATEI")});
    parser.addOption({QStringLiteral("describe"),
                      QCoreApplication::translate("CommandLine",
                                                  "Schreibt in Worten, was das Bild zeigt, wie es ein Bildschirmleser "
                                                  "vorliest.")});
    // An empty value name makes the parser treat the option as a switch that takes no value.
    for (const picture::Option& option : picture::Options())
        parser.addOption({QString::fromUtf8(option.name),
                          QCoreApplication::translate(option.helpContext, option.help),
                          QString::fromUtf8(option.valueName)});
    // parse() only reports an error, whereas process() would end the program itself with its own
    // status. Help and version therefore have to be handled by hand below.
    if (!parser.parse(arguments)) return Refuse(parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    // Only the parser itself knows Qt's options: it prints the help with
    // them and ends the program with status 0.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
    // Checked after help and version, so "--help extra" still prints the help and returns 0.
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QCoreApplication::translate("CommandLine", "unerwartetes Argument „%1“")
                          .arg(parser.positionalArguments().front()));

    PictureOptions given{ValueOf(parser, QStringLiteral("picture")), parser.isSet(QStringLiteral("describe")), {}};
    for (const picture::Option& option : picture::Options()) {
        const QString name = QString::fromUtf8(option.name);
        // Only options that were given get an entry: "--steps 8" stores the text "8", a switch
        // stores an empty text, and its presence alone carries the meaning.
        if (parser.isSet(name)) given.values[option.name] = option.flag ? "" : parser.value(name).toStdString();
    }
    const CheckedRequest checked = CheckPictureOptions(given);
    if (!checked.request) return Refuse(checked.problem);
    const QString problem = Answer(*checked.request);
    if (!problem.isEmpty()) return Refuse(problem);
    return 0;
}
