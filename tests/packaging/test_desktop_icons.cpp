// The desktop icons show the program's own picture: the 32 x 32 icon is
// the window icon pixel for pixel, and the 256 x 256 icon is the same design
// drawn at eight times the size.
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {
QImage load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}
const QString kIconDir = QStringLiteral(LURENTA_ICON_DIR);
}  // namespace

class TestDesktopIcons : public QObject {
    Q_OBJECT
private slots:
    void smallIconIsTheProgramPicture() {
        const QImage picture = load(QStringLiteral(":/lurenta/program_icon.bmp"));
        const QImage icon = load(kIconDir + QStringLiteral("/32x32.png"));
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(icon.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY2(icon.pixel(x, y) == picture.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    // Each picture pixel's colour appears in its 8 x 8 cell of the large
    // icon, and the large icon brings no colour of its own (no blending).
    void largeIconIsTheSameDesign() {
        const QImage picture = load(QStringLiteral(":/lurenta/program_icon.bmp"));
        const QImage icon = load(kIconDir + QStringLiteral("/256x256.png"));
        QCOMPARE(icon.size(), QSize(256, 256));
        QSet<QRgb> pictureColours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) pictureColours.insert(picture.pixel(x, y));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                bool found = false;
                for (int j = 0; j < 8; ++j)
                    for (int i = 0; i < 8; ++i) {
                        const QRgb c = icon.pixel(8 * x + i, 8 * y + j);
                        QVERIFY2(pictureColours.contains(c),
                                 qPrintable(QStringLiteral("foreign colour at %1,%2")
                                                .arg(8 * x + i)
                                                .arg(8 * y + j)));
                        found = found || c == picture.pixel(x, y);
                    }
                QVERIFY2(found, qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
            }
    }
};

QTEST_GUILESS_MAIN(TestDesktopIcons)
#include "test_desktop_icons.moc"
