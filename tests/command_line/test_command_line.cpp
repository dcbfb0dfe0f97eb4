/*
 * Starts the built program as a process of its own for each case and checks its exit status, both
 * output streams and the files it leaves. Expected pictures are composed inside the test process
 * from the same distances, steps and scale, then compared pixel for pixel. Where a slot has a
 * namesake ending in _data, that one fills a table and the slot runs once per row. Slots run in
 * the order they are declared and several write to one shared folder; the test that replaces an
 * existing file counts on finding that folder empty.
 */
#include "pictures/picture_checks.h"
#include "support/required_program.h"
#include "pictures/picture_layout.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A status of -1 stands for a run without an exit code of its own: not started, timed out or
// crashed. It differs from the 0 and 2 the tests expect, so such a run fails their comparison.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The real program, as a user starts it from a shell.
Outcome Run(const QStringList& arguments, const QProcessEnvironment& env =
                                              QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LURENTA_PROGRAM), arguments);
    // False also when the program could not be started. After two minutes the run is given up, and
    // leaving the function destroys the QProcess, which kills a program still running.
    if (!program.waitForFinished(120000)) return {};
    // exitCode() means something only after a normal exit, so a crash is turned into -1; what the
    // program had written until then is still handed back for the failure message.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// The expected picture, composed without starting the program. The distances are text with a
// decimal comma, steps is the length of the period and presses how far into it the lesson has
// gone.
QImage PictureAfter(const QString& w1, const QString& w2, int steps, int presses, int scale) {
    return ComposePicture(picture::ContentOf(LessonAfterPresses(w1, w2, steps, presses)), scale);
}

// Hidden and system entries are listed too, so that a leftover temporary file with a leading dot
// is noticed. Folders are not listed.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void helpAndVersion() {
        const Outcome help = Run({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("Aufruf: "));
        // The placeholder belongs to the text looked for, so an option that loses its value in the
        // help, or gets another name for it, fails here.
        for (const char* option : {"--picture <DATEI>", "--describe", "--w1 <TEXT>", "--w2 <TEXT>",
                                   "--steps <N>", "--step <K>", "--scale <S>", "--slits <N>", "--grating",
                                   "--spacing <D>", "--slit-width <B>", "--angle <GRAD>"})
            QVERIFY2(help.out.contains(option), option);
        const Outcome version = Run({"--version"});
        QCOMPARE(version.status, 0);
        // Compared whole, with the line end: nothing else may reach standard output.
        QCOMPARE(version.out, QStringLiteral("lurenta 1.0\n"));
    }

    // --help advertises --help-all, and --help-all gives the same help with
    // the options of Qt, which the window takes.
    void helpWithQtsOptions() {
        const Outcome help = Run({"--help-all"});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains("--picture <DATEI>"), qPrintable(help.out));
        // Three of the texts stop at the opening bracket: they require that the option takes a
        // value, but not what Qt calls it.
        for (const char* option : {"-platform <", "-session <", "-qwindowtitle <", "-reverse"})
            QVERIFY2(help.out.contains(option), option);
        QVERIFY(Run({"--help"}).out.contains("--help-all"));
    }

    // Every bad value: a German message naming it on standard error, status
    // 2, and no file, not even a temporary one.
    void badValuesAreRefused_data() {
        // The message column holds the end of the expected error line, so a row may leave out a
        // beginning that depends on the temporary folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString png = "bild.png";
        QTest::newRow("w1 no number") << QStringList{"--picture", png, "--w1", "abc"}
                                      << "--w1: 'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("w2 empty") << QStringList{"--picture", png, "--w2", ""}
                                  << "--w2: '' ist kein gültiger Gleitkommawert.";
        // One comma is a decimal sign, as in 1,5; a second one makes the whole text no number
        // instead of being cut off after 1,5.
        QTest::newRow("w2 two commas") << QStringList{"--picture", png, "--w2", "1,5,0"}
                                       << "--w2: '1,5,0' ist kein gültiger Gleitkommawert.";
        // A number between two permitted ones, numbers below and above them, a word, and a
        // negative number, which has to arrive as the option's value although it begins with a
        // dash.
        for (const char* steps : {"5", "0", "20", "acht", "-8"})
            QTest::addRow("steps %s", steps)
                << QStringList{"--picture", png, "--steps", steps}
                << QStringLiteral("--steps „%1“: die Schrittzahl muss 4, 8, 12 oder 16 sein.").arg(steps);
        // The last value has twenty digits and exceeds even an unsigned 64-bit integer. It must be
        // refused and quoted as typed, not wrapped round to some valid step.
        for (const char* step : {"-1", "1,5", "x", "99999999999999999999"})
            QTest::addRow("step %s", step)
                << QStringList{"--picture", png, "--step", step}
                << QStringLiteral("--step „%1“: der Schritt muss eine ganze Zahl ab 0 sein.").arg(step);
        // The text 2x begins with a permitted scale; the trailing letter must still make it
        // invalid.
        for (const char* scale : {"0", "5", "2x"})
            QTest::addRow("scale %s", scale)
                << QStringList{"--picture", png, "--scale", scale}
                << QStringLiteral("--scale „%1“: der Maßstab muss 1, 2, 3 oder 4 sein.").arg(scale);
        // The slit options: out of range with the option and its range,
        // a slit width checked against the spacing given with it.
        QTest::newRow("slits 21") << QStringList{"--picture", png, "--slits", "21"}
                                  << "--slits: „21“: die Spaltzahl muss eine ganze Zahl von 0 (zwei Quellen) bis 20 sein.";
        // Typed as 0.4 but quoted as 0,40: the value is read as a number first and written back in
        // German form with two decimals, so the message differs from the argument.
        QTest::newRow("spacing 0.4") << QStringList{"--picture", png, "--slits", "3", "--spacing", "0.4"}
                                     << "--spacing: „0,40“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 "
                                        "Wellenlängen sein.";
        // A width of 2 is measured against the spacing of 1,5 from the same command line, which
        // appears in the message as the upper limit 1,50.
        QTest::newRow("slit width beyond spacing")
            << QStringList{"--picture", png, "--slits", "2", "--spacing", "1,5", "--slit-width", "2"}
            << "--slit-width: „2,00“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 1,50 sein.";
        QTest::newRow("angle 90") << QStringList{"--picture", png, "--slits", "1", "--angle", "90"}
                                  << "--angle: „90,00“: die Richtung muss eine Zahl von -89 bis 89 Grad sein.";
        QTest::newRow("angle no number") << QStringList{"--picture", png, "--angle", "steil"}
                                         << "--angle: 'steil' ist kein gültiger Gleitkommawert.";
        // One slit is within the general range of 0 to 20, as the row before with --slits 1 shows
        // by complaining of the angle alone. Only together with --grating does the lower limit
        // rise to 2.
        QTest::newRow("single slit grating") << QStringList{"--picture", png, "--slits", "1", "--grating"}
                                             << "--grating: „1“: die Spaltzahl des Gitters muss eine ganze Zahl "
                                                "von 2 bis 20 sein.";
        QTest::newRow("unknown ending") << QStringList{"--picture", "bild.jpg"}
                                        << "„bild.jpg“: die Endung der Datei muss .png, .pdf, .svg oder .gif sein.";
        QTest::newRow("no ending") << QStringList{"--picture", "bild"}
                                   << "„bild“: die Endung der Datei muss .png, .pdf, .svg oder .gif sein.";
        // Only the end of the message is given, because the path before it lies in a temporary
        // folder with a new name for each row.
        QTest::newRow("missing folder") << QStringList{"--picture", "fehlt/bild.png"}
                                        << "existiert nicht.";
        // The name has a permitted ending, so it passes the check of endings and the run gets as
        // far as noticing the folder.
        QTest::newRow("a folder") << QStringList{"--picture", "ordner.gif"} << "ist ein Ordner, keine Datei.";
        QTest::newRow("value missing") << QStringList{"--picture", png, "--w1"}
                                       << "Nach „--w1“ fehlt ein Wert.";
        QTest::newRow("unknown option") << QStringList{"--picture", png, "--farbe", "rot"}
                                        << "Unbekannte Option „farbe“.";
        QTest::newRow("stray argument") << QStringList{"--picture", png, "noch.png"}
                                        << "unerwartetes Argument „noch.png“.";
        // A value for the lesson needs something to be written; with neither a picture nor a
        // description asked for, it is refused.
        QTest::newRow("values without picture") << QStringList{"--step", "3"}
                                                << "nur zusammen mit --picture DATEI oder --describe.";
        QTest::newRow("words of a bad value") << QStringList{"--describe", "--w2", "x"}
                                              << "--w2: 'x' ist kein gültiger Gleitkommawert.";
        // Without --picture the arguments go to the window; what Qt leaves
        // of them is refused as before, with no window opened.
        QTest::newRow("unknown option, no picture") << QStringList{"--farbe", "rot"}
                                                    << "Unbekannte Option „farbe“.";
        // Qt takes -style together with its value, so noch.png is the one argument left over and
        // the one the message has to name.
        QTest::newRow("beside one of Qt's") << QStringList{"-style", "fusion", "noch.png"}
                                            << "unerwartetes Argument „noch.png“.";
    }
    void badValuesAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A folder of its own for each row, so that the file list at the end tells of this run
        // alone.
        QTemporaryDir work;
        // The target for the row that names a folder as its picture. FilesIn lists no folders, so
        // it does not disturb the final check.
        QVERIFY(QDir(work.path()).mkdir("ordner.gif"));
        // Paths relative to the work folder.
        for (int i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == "--picture") arguments[i + 1] = work.filePath(arguments[i + 1]);
        // The message quotes the path as it was passed, and that has just been made absolute.
        // „bild.jpg“ thus becomes the work folder's path followed by bild.jpg. Messages that begin
        // with an option or are only an ending stay as they are.
        if (message.startsWith("„bild")) message.replace("„bild", "„" + work.filePath("bild"));
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.status, 2);
        // Qt may add notes of its own about the environment; the program's
        // message is one line of its own.
        bool found = false;
        for (const QString& line : outcome.err.split('\n'))
            found = found || (line.startsWith("lurenta: ") && line.endsWith(message));
        QVERIFY2(found, qPrintable(outcome.err));
        // Errors belong on standard error alone; a refused run writes nothing to standard output.
        QCOMPARE(outcome.out, QString());
        QCOMPARE(FilesIn(work.path()), QStringList());
    }

    // --describe writes what the picture shows, in words, in the desktop's
    // language: alone, or with --picture beside the picture's file.
    void describeWritesThePictureInWords_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("words");
        const QStringList link{"--describe", "--w1", "1,35", "--w2", "2,60"};
        // The numbers follow from the distances: 2,60 - 1,35 = 1,25 wavelengths, of which the
        // quarter beyond a whole one is 90°. Two equal waves 90° apart add up to √2, the 1,41 of
        // the text. The locale C.UTF-8 names no language, and the program answers in German.
        QTest::newRow("German") << link << "C.UTF-8"
                                << "P ist 1,35 Wellenlängen von Quelle 1 und 2,60 Wellenlängen von Quelle 2 "
                                   "entfernt. Der Gangunterschied Δs beträgt 1,25 Wellenlängen; Welle 2 kommt in "
                                   "P um 90° hinter Welle 1 an. In P verstärken sich die Wellen weder ganz, noch "
                                   "löschen sie sich ganz aus. Die Summe hat das 1,41-Fache der Amplitude von "
                                   "Welle 1. Schritt 0 einer Periode von 8 Schritten.\n";
        // Source 2 keeps its default distance of 1.00, so the difference is 1.00 - 1.50 = -0.50
        // wavelengths, or -180°. Taking off the phase shift of -90° leaves -90°, which is 270°
        // behind. At a right angle the amplitudes 1 and 0.5 give √1.25, about 1.12. The arguments
        // mix point and comma; the output uses the point of the language.
        QTest::newRow("English")
            << QStringList{"--describe", "--w1", "1.5", "--steps", "16", "--step", "3", "--phase2", "-90",
                           "--amplitude2", "0,5", "--field"}
            << "en_GB.UTF-8"
            << "P is 1.50 wavelengths from source 1 and 1.00 wavelengths from source 2. The path difference "
               "Δs is -0.50 wavelengths; wave 2 arrives at P 270° behind wave 1. At P the waves neither fully "
               "reinforce nor fully cancel each other. The sum has 1.12 times the amplitude of wave 1. Step 3 "
               "of a period of 16 steps. The phase shift of source 2 is -90°. Source 2 has 0.50 times the "
               "amplitude of source 1. The map shows the wave field.\n";
    }
    void describeWritesThePictureInWords() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, words);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each of these outranks LANG when messages are chosen. Left in place, the settings of the
        // machine would decide the language instead of the row.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
        env.insert("LANG", lang);
        const Outcome alone = Run(arguments, env);
        QCOMPARE(alone.status, 0);
        QCOMPARE(alone.out, words);
        QTemporaryDir work;
        const QString png = work.filePath("described.png");
        // The same arguments again, now with a picture: the words must stay exactly the same and
        // the file must come in addition, with no note about it on standard output.
        const Outcome both = Run(arguments + QStringList{"--picture", png}, env);
        QCOMPARE(both.status, 0);
        QCOMPARE(both.out, words);
        QVERIFY(QFile::exists(png));
    }

    // An existing file is kept on a bad value and replaced by a good one.
    void existingFileIsReplacedOnlyByAWholePicture() {
        const QString path = dir.filePath("bestand.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // 7 is not a permitted number of steps, so the run has to end before it touches the file
        // that already stands at the path.
        QCOMPARE(Run({"--picture", path, "--steps", "7"}).status, 2);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        kept.close();

        QCOMPARE(Run({"--picture", path}).status, 0);
        // With no further options the program draws distances of 1,00, a period of 8 steps, step 0
        // and scale 1. The loaded image is converted because images of different formats do not
        // compare as equal as a matter of course.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), PictureAfter("1,00", "1,00", 8, 0, 1));
        // Nothing may lie beside the replaced file, such as a temporary one from writing it or
        // from the refused run before.
        QCOMPARE(FilesIn(dir.path()), QStringList{"bestand.png"});
    }

    // Distances without a press of "step" give their own start picture,
    // not the start's.
    void distancesWithoutAStepGiveTheirStartPicture_data() {
        QTest::addColumn<QStringList>("step");
        QTest::newRow("no --step") << QStringList{};
        QTest::newRow("--step 0") << QStringList{"--step", "0"};
    }
    void distancesWithoutAStepGiveTheirStartPicture() {
        QFETCH(QStringList, step);
        const QString png = dir.filePath("start.png");
        QCOMPARE(Run(QStringList{"--picture", png, "--w1", "1,50", "--w2", "2,00"} + step).status, 0);
        const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
        // The expected picture comes from CommandLinePicture, not from presses of the step button,
        // because both rows stand for no step at all.
        QCOMPARE(written, ComposePicture(CommandLinePicture("1,50", "2,00", 8, 0), 1));
        // Makes sure that the comparison above can tell the difference: had the distances been
        // ignored, the default picture would have been written.
        QVERIFY(written != PictureAfter("1,00", "1,00", 8, 0, 1));
    }

    // The three formats, with no display to open a window on.
    void picturesWithoutADisplay() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        // The xcb platform cannot start without a display. A run that tried to open a window would
        // therefore end in failure instead of quietly using another platform.
        env.insert("QT_QPA_PLATFORM", "xcb");

        const QString png = dir.filePath("a.png");
        // One distance has a point and the other a comma; both must be read as decimals and give
        // the picture of 1,5 and 2,3.
        QCOMPARE(Run({"--picture", png, "--w1", "1.5", "--w2", "2,3", "--steps", "16", "--step",
                      "2", "--scale", "2"}, env).status, 0);
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), PictureAfter("1,5", "2,3", 16, 2, 2));

        const QString gif = dir.filePath("a.gif");
        QCOMPARE(Run({"--picture", gif, "--steps", "4", "--step", "1"}, env).status, 0);
        QFile gifFile(gif);
        QVERIFY(gifFile.open(QIODevice::ReadOnly));
        const GifContents frames = ReadGif(gifFile.readAll());
        // One frame for each step of the period. Frame i shows the lesson after 1 + i presses, so
        // the last of the four shows it after press 4, one full period after press 0.
        QCOMPARE(int(frames.frames.size()), 4);
        QCOMPARE(frames.frames[0].delayHundredths, 20);  // the start pause, 200 ms
        // From the step of the picture on.
        for (int i = 0; i < 4; ++i)
            QVERIFY(frames.frames[i].image == PictureAfter("1,00", "1,00", 4, 1 + i, 1));

        // Asked for only here, so the PNG and GIF checks above have already run when pdfinfo is
        // looked for.
        REQUIRE_PROGRAM("pdfinfo");
        // The capitals are deliberate input: the ending has to be recognised whatever its case.
        const QString pdf = dir.filePath("a.PDF");
        QCOMPARE(Run({"--picture", pdf}, env).status, 0);
        QCOMPARE(ReadPdfInfo(pdf).pages, 1);
    }
};

// Supplies main() with the application object. The .moc include has to follow because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
