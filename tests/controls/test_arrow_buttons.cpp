#include "controls/arrow_buttons.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestUpDown : public QObject {
    Q_OBJECT
private slots:
    // The arrows only report: what a press does, and where the range
    // ends, is the lesson's, which writes the position back.
    void arrowsReportTheirButtonAndLeaveThePosition() {
        ArrowButtons upDown;
        upDown.setPosition(350);
        QSignalSpy spy(&upDown, &ArrowButtons::clicked);
        upDown.press(ArrowButtons::kUp);
        upDown.press(ArrowButtons::kDown);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        QCOMPARE(upDown.Position(), 350);
    }

    void writtenPositionIsKeptWithoutRangeCheck() {
        ArrowButtons upDown;
        upDown.setPosition(415);
        QCOMPARE(upDown.Position(), 415);
        upDown.setPosition(1000000);  // saturates instead of wrapping
        QCOMPARE(upDown.Position(), 32767);
    }

    // The mouse presses the arrow buttons themselves; the step comes with
    // the press, the first repeat 400 ms later, then one every 100 ms.
    void mouseOnTheUpperHalfRaisesAndHoldingRepeats() {
        ArrowButtons upDown;
        upDown.resize(16, 28);
        upDown.show();
        QCOMPARE(upDown.arrow(ArrowButtons::kUp)->geometry(), QRect(0, 0, 16, 14));
        QCOMPARE(upDown.arrow(ArrowButtons::kDown)->geometry(), QRect(0, 14, 16, 14));
        QAbstractButton* up = upDown.arrow(ArrowButtons::kUp);
        QSignalSpy spy(&upDown, &ArrowButtons::clicked);
        QElapsedTimer held;
        held.start();
        QTest::mousePress(up, Qt::LeftButton, {}, QPoint(8, 4));
        QCOMPARE(spy.count(), 1);
        QVERIFY(up->isDown());
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 2000);
        QVERIFY(held.elapsed() >= 400);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 4, 2000);
        QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(8, 4));
        QVERIFY(!up->isDown());
        const int afterRelease = spy.count();
        QTest::qWait(300);
        QCOMPARE(spy.count(), afterRelease);
        QTest::mouseClick(upDown.arrow(ArrowButtons::kDown), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(spy.count(), afterRelease + 1);
        QCOMPARE(spy.last().at(0).toInt(), 1);
    }
};

QTEST_MAIN(TestUpDown)
#include "test_arrow_buttons.moc"
