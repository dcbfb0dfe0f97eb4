#include "picture_checks.h"
#include "support/required_program.h"
#include "pictures/gif_encoder.h"
#include "pictures/picture_files.h"
#include "pictures/picture_layout.h"
#include "core/vector/png.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The picture after start-up with the texts and `presses` presses of "step".
PictureContent ContentAfter(int presses, int steps = 8, const QString& w1 = "1,00",
                            const QString& w2 = "1,00") {
    return picture::ContentOf(LessonAfterPresses(w1, w2, steps, presses));
}

// Every pixel of `image` is an exact scale x scale block of `picture`.
bool IsBlocksOf(const QImage& picture, const QImage& image, QPoint place, int scale) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = image.pixel(x, y);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (picture.pixel((place.x() + x) * scale + dx, (place.y() + y) * scale + dy) !=
                        want)
                        return false;
        }
    return true;
}

// The rectangle of the black (text) pixels in the free place right of the map.
QRect TextBox(const QImage& picture, int scale) {
    QRect box;
    const int left = 200 * scale, bottom = 222 * scale;
    for (int y = 0; y < bottom; ++y)
        for (int x = left; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xffffff) == 0) box |= QRect(x, y, 1, 1);
    return box;
}

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xffffff);
    return colours;
}
}  // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    // The pixel layer of an SVG, read back by Qt's PNG reader: colours where
    // shown, transparent elsewhere, also beyond one stored block (64 KiB).
    void pixelLayerIsAPngWithTransparency() {
        raster::PixelBuffer pixels(150, 120);
        std::vector<bool> shown(150 * 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x) {
                pixels.row(y)[x] = raster::Rgb(x, y, (x * y) & 0xff);
                shown[std::size_t(y) * 150 + x] = (x + y) % 3 != 0;
            }
        const std::string png = vector::PngOf(pixels, shown);
        QImage read;
        QVERIFY(read.loadFromData(QByteArray::fromStdString(png), "PNG"));
        QCOMPARE(read.size(), QSize(150, 120));
        read = read.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x) {
                const QRgb want = (x + y) % 3 ? qRgba(x, y, (x * y) & 0xff, 255) : qRgba(0, 0, 0, 0);
                const QRgb got = read.pixel(x, y);
                if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
    }

    void pictureHoldsMapPanelAndValues_data() {
        QTest::addColumn<int>("scale");
        for (int s = 1; s <= 4; ++s) QTest::addRow("scale %d", s) << s;
    }
    void pictureHoldsMapPanelAndValues() {
        QFETCH(int, scale);
        const PictureContent content = ContentAfter(3, 16, "1,5", "2,25");
        const QImage picture = ComposePicture(content, scale).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(650, 522) * scale);
        const QImage map = ImageCopyOf(content.map), panel = ImageCopyOf(content.panel);
        QVERIFY(IsBlocksOf(picture, map, QPoint(0, 0), scale));
        QVERIFY(IsBlocksOf(picture, panel, QPoint(0, 222), scale));

        // The values stand right of the map, above the panel, in a text of
        // the scale's size, in no colour beyond the drawings' and black.
        const QRect text = TextBox(picture, scale);
        const QRect atOne = TextBox(ComposePicture(content, 1), 1);
        QVERIFY(!atOne.isEmpty());
        QVERIFY(text.left() >= 200 * scale && text.bottom() < 222 * scale);
        QVERIFY2(qAbs(text.height() - atOne.height() * scale) <= 2 * scale,
                 qPrintable(QStringLiteral("%1 vs %2").arg(text.height()).arg(atOne.height())));
        QSet<QRgb> allowed = ColoursOf(map) + ColoursOf(panel);
        allowed << 0x000000 << 0xffffff;
        QVERIFY(ColoursOf(picture).subtract(allowed).isEmpty());
    }

    void valuesAreWrittenInGerman() {
        const lesson::DrawnValues values{1.5, 4.1433, 16, 3};
        QStringList lines;
        for (int line = 0; line < picture::kValuesLineCount; ++line)
            lines << QString::fromStdString(picture::ValuesLine(values, line));
        QCOMPARE(lines, (QStringList{"Entfernung 1: 1,50 λ", "Entfernung 2: 4,14 λ",
                                     "Schritte pro Periode: 16", "Schritt: 3", "", "", "", "", "", ""}));
        // Source 2's settings, where they are not the defaults.
        const lesson::DrawnValues shifted{1.5, 4.1433, 16, 3, -90, 0.5};
        QCOMPARE(QString::fromStdString(picture::ValuesLine(shifted, 4)),
                 QStringLiteral("Phasenverschiebung der Quelle 2: -90°"));
        QCOMPARE(QString::fromStdString(picture::ValuesLine(shifted, 5)),
                 QStringLiteral("Amplitude der Quelle 2: 0,50"));
    }

    void pngKeepsEveryPixel() {
        const QImage picture = ComposePicture(ContentAfter(0), 2);
        QImage back;
        QVERIFY(back.loadFromData(PngBytes(picture), "PNG"));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
    }

    // One period from the step shown, read back with giflib: n frames, each
    // the picture of its step, each shown for the pause, looping forever.
    void gifHoldsThePeriodFromTheStepShown_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("scale");
        QTest::newRow("start, 8 steps, 200 ms") << 8 << 0 << 200 << 20 << 1;
        QTest::newRow("16 steps from step 5, 1000 ms") << 16 << 5 << 1000 << 100 << 1;
        // Viewers show frames under 20 ms at 100 ms: faster pauses get 20.
        QTest::newRow("4 steps, 10 ms, scale 2") << 4 << 2 << 10 << 2 << 2;
        QTest::newRow("8 steps, 14 ms") << 8 << 0 << 14 << 2 << 1;
        QTest::newRow("8 steps, 25 ms, scale 4") << 8 << 3 << 25 << 3 << 4;
        QTest::newRow("12 steps, 205 ms") << 12 << 1 << 205 << 21 << 1;
    }
    void gifHoldsThePeriodFromTheStepShown() {
        QFETCH(int, steps);
        QFETCH(int, presses);
        QFETCH(int, delayMs);
        QFETCH(int, hundredths);
        QFETCH(int, scale);
        lesson::Lesson scene = LessonAfterPresses("1,3", "2,2", steps, presses);
        scene.Apply(lesson::command::SetPause{delayMs});
        QCOMPARE(scene.State().delay_ms, delayMs);
        const GifContents gif = ReadGif(AnimationBytes(scene, scale));
        QVERIFY(gif.ok);
        QVERIFY(gif.loopsForever);
        QCOMPARE(int(gif.frames.size()), steps);
        for (int i = 0; i < steps; ++i) {
            QCOMPARE(gif.frames[i].delayHundredths, hundredths);
            // The start picture is no frame of a run (the distances typed
            // are not yet taken, its frames are narrower): a run shows step
            // 0 as after a period of steps.
            const int shownAfter = presses + i == 0 ? steps : presses + i;
            const QImage want =
                ComposePicture(ContentAfter(shownAfter, steps, "1,3", "2,2"), scale);
            QVERIFY2(gif.frames[i].image == want.convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // Each frame is written only where it differs from the one before;
    // read back, every frame is whole again, whatever changed, and a colour
    // first seen in a later frame comes out as itself.
    void gifFramesComeBackWhole_data() {
        QTest::addColumn<QList<QImage>>("frames");
        QImage white(40, 30, QImage::Format_RGB32);
        white.fill(Qt::white);
        const auto with = [](QImage image, QRect area, QRgb colour) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, colour);
            return image;
        };
        const QImage red = with(white, QRect(5, 5, 10, 4), qRgb(255, 0, 0));
        QTest::newRow("a patch comes and goes") << QList<QImage>{white, red, white};
        QTest::newRow("the same frame twice") << QList<QImage>{red, red, red};
        QTest::newRow("corner pixels") << QList<QImage>{
            white, with(white, QRect(39, 29, 1, 1), qRgb(0, 0, 0)),
            with(white, QRect(0, 0, 1, 1), qRgb(0, 0, 0))};
        QTest::newRow("new colours later") << QList<QImage>{
            white, red, with(red, QRect(20, 10, 3, 3), qRgb(0, 128, 0)),
            with(red, QRect(0, 20, 40, 2), qRgb(1, 2, 3))};
    }
    void gifFramesComeBackWhole() {
        QFETCH(QList<QImage>, frames);
        const GifContents gif = ReadGif(AnimatedGif({frames.begin(), frames.end()}, 100));
        QVERIFY(gif.ok);
        QCOMPARE(int(gif.frames.size()), frames.size());
        for (int i = 0; i < frames.size(); ++i)
            QVERIFY2(gif.frames[i].image == frames[i], qPrintable(QStringLiteral("frame %1").arg(i)));
    }

    void gifShowsAnyFurtherColourAsTheNearest() {
        // 300 shades of gray: the first 256 kept, the rest the nearest.
        QImage frame(300, 1, QImage::Format_RGB32);
        for (int x = 0; x < 300; ++x) frame.setPixel(x, 0, qRgb(x % 256, x % 256, x < 256 ? 0 : 1));
        const GifContents gif = ReadGif(AnimatedGif({frame}, 100));
        QVERIFY(gif.ok);
        QCOMPARE(gif.frames.front().image.pixel(10, 0), qRgb(10, 10, 0));
        QCOMPARE(gif.frames.front().image.pixel(266, 0), qRgb(10, 10, 0));
    }

    void pdfIsOneLandscapePageShowingThePicture() {
        REQUIRE_PROGRAM("pdftoppm");
        QTemporaryDir dir;
        const QString path = dir.filePath("bild.pdf");
        const PictureContent content = ContentAfter(2, 8, "1,25", "1,75");
        QVERIFY(WriteWholeFile(path, PdfBytes(content, {})).isEmpty());
        const PdfInfo info = ReadPdfInfo(path);
        QCOMPARE(info.pages, 1);
        QVERIFY(info.width > info.height);  // landscape
        QVERIFY(qAbs(info.width - 841.89) < 1 && qAbs(info.height - 595.28) < 1);  // A4
        const QImage page = RenderPdfPage(path, 300);
        QVERIFY(!page.isNull() && page.width() > page.height());
        // Each picture pixel a sharp square: its centre shows its colour.
        const PageCheck check = CheckPage(page, ComposePicture(content, 1));
        QCOMPARE(check.mapAndPanelMismatches, 0);
        QVERIFY(check.valuesInk > 100);
    }

    void fileIsReplacedOnlyByACompleteOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bild.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        // Nothing to write (a failed picture): the old file stays.
        QVERIFY(!WriteWholeFile(path, QByteArray()).isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        kept.close();

        QVERIFY(WriteWholeFile(path, "new").isEmpty());
        QFile replaced(path);
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
    }

    void unwritablePlacesAreNamed_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "fehlt/bild.png" << "existiert nicht";
        QTest::newRow("a folder") << "ordner.png" << "ist ein Ordner";
    }
    void unwritablePlacesAreNamed() {
        QFETCH(QString, relative);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("ordner.png"));
        const QString problem = WriteWholeFile(dir.filePath(relative), "x");
        QVERIFY2(problem.contains(message), qPrintable(problem));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void pageFitKeepsTheShapeInsideTheMargins() {
        const QRect page(100, 50, 1000, 500);
        const QRect fitted = FittedOnPage(QSize(650, 522), page);
        QVERIFY(page.contains(fitted));
        QCOMPARE(fitted.height(), 500);
        QVERIFY(qAbs(fitted.width() - 623) <= 1);
        QVERIFY(qAbs(fitted.center().x() - page.center().x()) <= 1);
    }
};

QTEST_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
