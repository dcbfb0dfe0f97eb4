#include "drawing/pixel_blocks.h"

#include <QtTest>

namespace {
// A source whose every pixel has a colour of its own.
QImage Numbered(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, (x * 7 + y) % 256));
    return image;
}
}  // namespace

class TestPixelBlocks : public QObject {
    Q_OBJECT
private slots:
    // Every target pixel inside the blocks takes the colour of the source
    // pixel it lies on; every pixel outside stays as it was, also where the
    // blocks run over the target's edges.
    void blocksCoverExactlyTheirPixels_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("area");  // of the source
        QTest::addColumn<QPoint>("at");   // in the target
        QTest::newRow("scale 1, a copy") << 1 << QRect(2, 3, 5, 4) << QPoint(1, 1);
        QTest::newRow("scale 2, whole source") << 2 << QRect(0, 0, 9, 7) << QPoint(0, 0);
        QTest::newRow("scale 3, a part") << 3 << QRect(4, 1, 3, 5) << QPoint(5, 2);
        QTest::newRow("scale 4, cut off left and top") << 4 << QRect(0, 0, 9, 7) << QPoint(-5, -6);
        QTest::newRow("scale 3, cut off right and bottom") << 3 << QRect(1, 1, 8, 6) << QPoint(20, 15);
        QTest::newRow("scale 5, beyond the switch") << 5 << QRect(0, 0, 4, 3) << QPoint(-2, 1);
        QTest::newRow("area beyond the source") << 2 << QRect(6, 5, 10, 10) << QPoint(3, 3);
    }
    void blocksCoverExactlyTheirPixels() {
        QFETCH(int, scale);
        QFETCH(QRect, area);
        QFETCH(QPoint, at);
        const QImage source = Numbered(9, 7);
        QImage target(31, 23, QImage::Format_RGB32);
        target.fill(qRgb(1, 2, 3));
        DrawPixelBlocks(target, at, source, area, scale);

        const QRect part = area & source.rect();
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const QPoint inBlocks = QPoint(x, y) - at;
                const bool covered = inBlocks.x() >= 0 && inBlocks.y() >= 0 &&
                                     inBlocks.x() < part.width() * scale &&
                                     inBlocks.y() < part.height() * scale;
                const QRgb expected =
                    covered ? source.pixel(part.left() + inBlocks.x() / scale,
                                           part.top() + inBlocks.y() / scale)
                            : qRgb(1, 2, 3);
                if (target.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("target pixel (%1, %2)").arg(x).arg(y)));
            }
    }
};

QTEST_MAIN(TestPixelBlocks)
#include "test_pixel_blocks.moc"
