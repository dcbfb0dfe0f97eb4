/*
 * Tries FittingScaleFactor on a table of screens: the dpi divided by 96 is rounded to a whole
 * factor, which is lowered until the scaled layout fits the available size, with 1 as the least.
 */
#include "window/screen_scale.h"

#include <QtTest>

#include <limits>

class TestScreenScale : public QObject {
    Q_OBJECT
private slots:
    void wholeFactorThatFitsTheScreen_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("factor");
        // Comes from the same call as in the test itself, so the rows built on it stay at the
        // border of fitting when the layout changes.
        const QSize layout = WindowLayoutExtent(21);
        // Laptop at 150 %: at 2 the screen is 960 x 540, too small.
        QTest::newRow("1920x1080 at 144 dpi") << 144.0 << QSize(1920, 1080) << 1;
        QTest::newRow("1920x1080 at 96 dpi") << 96.0 << QSize(1920, 1080) << 1;
        QTest::newRow("3840x2160 at 192 dpi") << 192.0 << QSize(3840, 2160) << 2;
        QTest::newRow("1366x768 at 120 dpi") << 120.0 << QSize(1366, 768) << 1;
        // 150 % rounds up where there is room.
        QTest::newRow("2560x1600 at 144 dpi") << 144.0 << QSize(2560, 1600) << 2;
        // 143 / 96 is 1.49 and rounds to 1, while 144 / 96 is exactly 1.5 and rounds up.
        QTest::newRow("143 dpi rounds down") << 143.0 << QSize(3840, 2160) << 1;
        QTest::newRow("3840x2160 at 288 dpi") << 288.0 << QSize(3840, 2160) << 3;
        QTest::newRow("3840x2160 at 384 dpi: 4 too large") << 384.0 << QSize(3840, 2160) << 3;
        QTest::newRow("2560x1440 at 240 dpi: 3 too large") << 240.0 << QSize(2560, 1440) << 2;
        QTest::newRow("exactly fits at 2") << 192.0 << layout * 2 << 2;
        QTest::newRow("a pixel too low at 2") << 192.0 << layout * 2 - QSize(0, 1) << 1;
        QTest::newRow("a pixel too narrow at 2") << 192.0 << layout * 2 - QSize(1, 0) << 1;
        QTest::newRow("netbook: not even 1 fits") << 96.0 << QSize(1024, 600) << 1;
        QTest::newRow("small screen at 192 dpi") << 192.0 << QSize(1024, 600) << 1;
        QTest::newRow("no screen size") << 192.0 << QSize(0, 0) << 1;
        // Without a usable dpi the factor is 1, however large the screen.
        QTest::newRow("no dpi") << 0.0 << QSize(3840, 2160) << 1;
        QTest::newRow("NaN dpi") << std::numeric_limits<double>::quiet_NaN() << QSize(3840, 2160)
                                 << 1;
        // The ratio is above ten million, yet the screen holds the factor at 3, as in the 384 dpi
        // row.
        QTest::newRow("absurd dpi") << 1e9 << QSize(3840, 2160) << 3;
    }
    void wholeFactorThatFitsTheScreen() {
        QFETCH(double, dpi);
        QFETCH(QSize, available);
        QFETCH(int, factor);
        QCOMPARE(FittingScaleFactor(dpi / 96.0, available, WindowLayoutExtent(21)), factor);
    }
};

QTEST_MAIN(TestScreenScale)
#include "test_screen_scale.moc"
