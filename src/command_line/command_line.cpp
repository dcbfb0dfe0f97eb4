#include "command_line/command_line.h"

#include "command_line/picture_request.h"
#include "pictures/picture_files.h"
#include "core/picture/lesson_pictures.h"
#include "lesson/handler_error.h"
#include <QPalette>
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace {
constexpr int kBadValue = 2;

int Refuse(const QString& message) {
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << ErrorBoxText(message)
                        << '\n';
    return kBadValue;
}

std::optional<QString> ValueOf(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    return parser.value(name);
}

QByteArray PictureBytes(const PictureRequest& request) {
    // Until its first drawing, the window shows its own colour.
    lesson::Lesson scene(QApplication::palette().color(QPalette::Window).rgb());
    PictureContent content;
    if (const auto error = picture::PictureForOptions(scene, request.lesson, content))
        throw EConvertError(EngineMessageText(*error));
    if (request.format == PictureFormat::Gif) return AnimationBytes(scene, request.scale);
    return StillPictureBytes(content, request.format, request.scale);
}
}  // namespace

bool WantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* own : {"--picture", "--help", "--help-all", "--version", "-h", "-?", "-v"})
            if (argument == own) return true;
        if (argument.startsWith("--picture=")) return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[]) {
    // Pictures are drawn off screen; no window opens, and no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(LURENTA_VERSION));
    return AnswerCommandLine(QCoreApplication::arguments());
}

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
        "„step“ gedrückt wird. Die Endung wählt das Format: .png, .pdf oder .gif (eine\n"
        "Periode als Animation, beginnend mit dem Schritt des Bildes)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("picture"), QCoreApplication::translate("CommandLine", "Schreibt das Bild in DATEI."),
         QCoreApplication::translate("CommandLine", "DATEI")},
        {QStringLiteral("w1"), QCoreApplication::translate("CommandLine", "Entfernung von Quelle 1 in Wellenlängen, 1 bis 3 (1,00)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("w2"), QCoreApplication::translate("CommandLine", "Entfernung von Quelle 2 in Wellenlängen, 1 bis 3 (1,00)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("steps"), QCoreApplication::translate("CommandLine", "Schritte pro Periode: 4, 8, 12 oder 16 (8)."),
         QStringLiteral("N")},
        {QStringLiteral("step"), QCoreApplication::translate("CommandLine", "So oft wird „step“ gedrückt (0: das Startbild)."),
         QStringLiteral("K")},
        {QStringLiteral("scale"),
         QCoreApplication::translate("CommandLine", "Maßstab von PNG und GIF: 1, 2, 3 oder 4 (1); ein PDF hat immer Maßstab 4."),
         QStringLiteral("S")},
        {QStringLiteral("phase2"),
         QCoreApplication::translate("CommandLine", "Phasenverschiebung der Quelle 2 in ganzen Grad, -180 bis 180 (0)."),
         QStringLiteral("GRAD")},
        {QStringLiteral("amplitude2"),
         QCoreApplication::translate("CommandLine", "Amplitude der Quelle 2 im Verhältnis zu Quelle 1, 0 bis 2 (1,00)."),
         QStringLiteral("A")},
        {QStringLiteral("lines"), QCoreApplication::translate("CommandLine", "Zeigt die Linien der Maxima und Minima.")},
        {QStringLiteral("field"), QCoreApplication::translate("CommandLine", "Zeigt das Wellenfeld.")},
    });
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
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QCoreApplication::translate("CommandLine", "unerwartetes Argument „%1“")
                          .arg(parser.positionalArguments().front()));

    const CheckedRequest checked = CheckPictureOptions(
        {ValueOf(parser, QStringLiteral("picture")), ValueOf(parser, QStringLiteral("w1")),
         ValueOf(parser, QStringLiteral("w2")), ValueOf(parser, QStringLiteral("steps")),
         ValueOf(parser, QStringLiteral("step")), ValueOf(parser, QStringLiteral("scale")),
         ValueOf(parser, QStringLiteral("phase2")), ValueOf(parser, QStringLiteral("amplitude2")),
         parser.isSet(QStringLiteral("lines")), parser.isSet(QStringLiteral("field"))});
    if (!checked.request) return Refuse(checked.problem);
    const QString problem = WriteWholeFile(checked.request->path, PictureBytes(*checked.request));
    if (!problem.isEmpty()) return Refuse(problem);
    return 0;
}
