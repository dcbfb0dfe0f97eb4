/*
 * Has the program write PNG, SVG and PDF files and lets outside tools turn the latter two back
 * into pixels, text or a list of images. The PNG is the reference: a rasterised SVG must agree
 * with it almost everywhere, and a single part must match its area of the whole picture. Both the
 * program and the tools go through one helper that waits for the end and returns status and
 * output. File names are used again from row to row in a shared folder, so a file is read only
 * after the run that writes it has returned 0; otherwise an older one could pass.
 */
#include "support/required_program.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Pictures as figures, read back with other programs: an SVG rasterised
// without smoothing by librsvg gives the PNG's pixels but where a font or a
// slanting line falls otherwise; a PDF holds the values as text and no
// image of the whole picture.
namespace {
// The status is -1 unless the process ended normally. Standard error is not kept.
struct Outcome {
    int status = -1;
    QByteArray out;
};

Outcome Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

Outcome Lurenta(const QStringList& arguments) { return Run(QStringLiteral(LURENTA_PROGRAM), arguments); }

// Splits at spaces, so no value may contain one. Skipping empty parts matters for the row without
// options: its empty text must give no argument, not one empty argument.
QStringList Options(const char* options) {
    return QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The share of pixels with the same red, green and blue; alpha is masked out because the PNG and
// the rasterised SVG may differ in it. Different sizes count as 0. Two images that both failed to
// load give 0 / 0, which is not a number and fails every comparison with a threshold.
double EqualShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    long long equal = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) equal += (a.pixel(x, y) & 0xffffff) == (b.pixel(x, y) & 0xffffff);
    return double(equal) / (double(a.width()) * a.height());
}
}  // namespace

class TestVectorPictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void svgGivesThePicturesPixels_data() {
        QTest::addColumn<QString>("options");
        QTest::newRow("start") << "";
        QTest::newRow("distances, step") << "--w1 1,50 --w2 2,25 --step 3";
        QTest::newRow("phase shift, lines") << "--phase2 90 --lines";
        QTest::newRow("wave field") << "--field --step 2";
        QTest::newRow("grating") << "--slits 5 --angle 12,5";
    }
    void svgGivesThePicturesPixels() {
        QFETCH(QString, options);
        REQUIRE_PROGRAM("rsvg-convert");
        const QString png = dir.filePath("p.png"), svg = dir.filePath("p.svg"), drawn = dir.filePath("svg.png");
        QCOMPARE(Lurenta(QStringList{"--picture", png} + Options(qPrintable(options))).status, 0);
        QCOMPARE(Lurenta(QStringList{"--picture", svg} + Options(qPrintable(options))).status, 0);
        QCOMPARE(Run("rsvg-convert", {svg, "-o", drawn}).status, 0);
        // At least 99 % must agree. Of the 650 × 522 = 339300 pixels of a whole picture, 3393 may
        // differ, enough for the edges of letters and slanting lines but not for a missing figure.
        const double equal = EqualShare(QImage(png), QImage(drawn));
        QVERIFY2(equal >= 0.99, qPrintable(QString::number(equal)));

        // Lines and texts are figures; only the map's pixel layers may be an image.
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains("<path ") && text.contains("<text "));
        // Only these two options put pixel layers on the map. Every other row must do without any
        // image, or the SVG would merely wrap a bitmap.
        const bool layers = options.contains("--field") || options.contains("--lines");
        QCOMPARE(text.contains("<image "), layers);
        // The map measures 200 by 200, so a larger image would mean that more than its layers had
        // been stored as pixels.
        const QRegularExpression image(QStringLiteral("<image [^>]*width=\"(\\d+)\" height=\"(\\d+)\""));
        for (auto match = image.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            QVERIFY(found.captured(1).toInt() <= 200 && found.captured(2).toInt() <= 200);
        }
    }

    // --scale makes the document larger, its figures the same.
    void svgScale() {
        const QString svg = dir.filePath("s.svg");
        QCOMPARE(Lurenta({"--picture", svg, "--scale", "3"}).status, 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Three times 650 by 522 is 1950 by 1566. The viewBox keeps the unscaled size, so the
        // figures keep their coordinates and the viewer does the enlarging.
        QVERIFY(text.contains("width=\"1950\" height=\"1566\" viewBox=\"0 0 650 522\""));
    }

    // --part and --blank: the part's place in the whole picture; the blank
    // panel without colour, the same wherever nothing coloured covers it.
    void partsAndBlankTemplates_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QRect>("place");
        for (bool blank : {false, true}) {
            const char* kind = blank ? "blank " : "";
            // The panel begins at row 222 and its 300 rows reach the lower edge at 522; the map
            // fills the upper left corner.
            QTest::addRow("%spanel", kind) << "panel" << blank << QRect(0, 222, 650, 300);
            QTest::addRow("%smap", kind) << "map" << blank << QRect(0, 0, 200, 200);
            QTest::addRow("%sall", kind) << "all" << blank << QRect(0, 0, 650, 522);
        }
    }
    void partsAndBlankTemplates() {
        QFETCH(QString, part);
        QFETCH(bool, blank);
        QFETCH(QRect, place);
        const QStringList lesson = Options("--w1 1,50 --w2 2,25 --step 3");
        const QString whole = dir.filePath("whole.png"), png = dir.filePath("part.png");
        QStringList options = lesson + QStringList{"--part", part};
        if (blank) options << "--blank";
        // Always drawn without --blank: it has to supply the colours that tell which pixels a
        // blank template may change.
        QCOMPARE(Lurenta(QStringList{"--picture", whole} + lesson).status, 0);
        QCOMPARE(Lurenta(QStringList{"--picture", png} + options).status, 0);
        const QImage full = QImage(whole).copy(place), made(png);
        QCOMPARE(made.size(), place.size());
        // The panel in the coordinates of the part. For the panel itself it moves to 0, 0; for the
        // whole picture it stays at row 222; for the map it lies below the 200 rows and the
        // intersection is empty, so the map must be the same with --blank as without.
        const QRect panel = QRect(0, 222, 650, 300).translated(-place.topLeft()).intersected(made.rect());
        int coloured = 0;
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x) {
                const QColor was(full.pixel(x, y)), is(made.pixel(x, y));
                const bool inPanel = panel.contains(x, y);
                // A saturation of 0 means black, white or grey. Such pixels, and those outside the
                // panel, must be unchanged. A panel pixel that was coloured may become any grey in
                // the blank template, since what lay beneath the colour is unknown here; it is
                // counted if colour remains.
                if (!blank || !inPanel || was.saturation() == 0) {
                    if (was != is) QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
                } else {
                    coloured += is.saturation() != 0;
                }
            }
        QCOMPARE(coloured, 0);

        // The same as figures.
        REQUIRE_PROGRAM("rsvg-convert");
        const QString svg = dir.filePath("part.svg"), drawn = dir.filePath("part_svg.png");
        QCOMPARE(Lurenta(QStringList{"--picture", svg} + options).status, 0);
        QCOMPARE(Run("rsvg-convert", {svg, "-o", drawn}).status, 0);
        QVERIFY(EqualShare(made, QImage(drawn)) >= 0.99);
    }

    // The first run names a valid part but an animation as its target, the second a valid target
    // but an unknown part. Either alone is enough for status 2.
    void noPartOfAnAnimation() {
        QCOMPARE(Lurenta({"--picture", dir.filePath("a.gif"), "--part", "map"}).status, 2);
        QCOMPARE(Lurenta({"--picture", dir.filePath("a.png"), "--part", "karte"}).status, 2);
    }

    void pdfHoldsTextAndFigures_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        // The expected lines check wording and number format together: 1,50 with a comma in
        // German, 1.50 with a point in English, and always two decimals, even for an angle entered
        // as 12,5.
        QTest::newRow("German") << "--w1 1,50 --w2 2,25 --step 3" << "de_DE.UTF-8"
                                << QStringList{"Entfernung 1: 1,50 λ", "Entfernung 2: 2,25 λ", "Schritt: 3"};
        QTest::newRow("English") << "--w1 1,50 --phase2 90" << "en_GB.UTF-8"
                                 << QStringList{"Distance 1: 1.50 λ", "Phase shift of source 2: 90°"};
        QTest::newRow("grating") << "--slits 5 --angle 12,5 --field" << "de_DE.UTF-8"
                                 << QStringList{"Anordnung: Gitter", "Richtung von P: 12,50°"};
    }
    void pdfHoldsTextAndFigures() {
        QFETCH(QString, options);
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        REQUIRE_PROGRAM("pdftotext");
        REQUIRE_PROGRAM("pdfimages");
        const QString pdf = dir.filePath("p.pdf");
        // Started directly and not through Lurenta(), which offers no way to set the environment
        // that chooses the language.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
        env.insert("LANG", language);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(LURENTA_PROGRAM), QStringList{"--picture", pdf} + Options(qPrintable(options)));
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), 0);

        // The dash makes pdftotext write to standard output, where Run collects it.
        const QString text = QString::fromUtf8(Run("pdftotext", {pdf, "-"}).out);
        for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line + " in:\n" + text));
        // No image as large as the picture: at most the map's layers.
        const QString images = QString::fromUtf8(Run("pdfimages", {"-list", pdf}).out);
        // Matches the lines of the list that begin with two numbers and a word, and captures the
        // width and height after them. The heading does not begin with a number and is passed
        // over. A PDF without images gives no match, which is allowed.
        const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+\\w+\\s+(\\d+)\\s+(\\d+)"),
                                     QRegularExpression::MultilineOption);
        for (auto match = row.globalMatch(images); match.hasNext();) {
            const auto image = match.next();
            QVERIFY2(image.captured(1).toInt() <= 200 && image.captured(2).toInt() <= 200, qPrintable(images));
        }
    }
};

QTEST_MAIN(TestVectorPictures)
#include "test_vector_pictures.moc"
