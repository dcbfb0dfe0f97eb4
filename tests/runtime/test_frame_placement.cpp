/*
 * Compares KeptWithin, row by row, with worked placements of a 690 x 375 window on various screen
 * areas.
 */
#include "runtime/frame_placement.h"

#include <QtTest>

class TestFramePlacement : public QObject {
    Q_OBJECT
private slots:
    // Outer bounds kept within the screen's available area: unchanged where
    // they fit, moved in where they stick out, shrunk where they are larger.
    void keptWithinTheAvailableArea_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("kept");
        const QRect restored(203, 199, 690, 375);
        QTest::newRow("fits") << restored << QRect(0, 0, 1600, 1000) << restored;
        QTest::newRow("panel at the top")
            << restored << QRect(0, 220, 1600, 780) << QRect(203, 220, 690, 375);
        // Both rules at once: the width is cut from 690 to 512 and starts at 0, while the height
        // of 375 fits, so the top only moves from 199 to 384 - 375 = 9.
        QTest::newRow("scale 2 on 1024 x 768")
            << restored << QRect(0, 0, 512, 384) << QRect(0, 9, 512, 375);
        QTest::newRow("off to the bottom right")
            << QRect(1400, 900, 690, 375) << QRect(0, 0, 1600, 1000) << QRect(910, 625, 690, 375);
        QTest::newRow("off to the top left")
            << QRect(-50, -10, 690, 375) << QRect(0, 0, 1600, 1000) << QRect(0, 0, 690, 375);
        // The area need not start at 0: the left edge moves from 1500 to this screen's 1600, and
        // the top stays at 100.
        QTest::newRow("second screen to the right")
            << QRect(1500, 100, 690, 375) << QRect(1600, 0, 1280, 1024)
            << QRect(1600, 100, 690, 375);
    }
    void keptWithinTheAvailableArea() {
        QFETCH(QRect, outer);
        QFETCH(QRect, available);
        QFETCH(QRect, kept);
        QCOMPARE(KeptWithin(outer, available), kept);
    }
};

QTEST_MAIN(TestFramePlacement)
#include "test_frame_placement.moc"
