/*
 * Drives the up-down control through direct presses and through real mouse events on its arrow
 * buttons, then compares the position with the clicked signals it emitted. The tests share no
 * state: each builds its own control, sets the range 0 to 350 before the position, and attaches a
 * spy last where signals matter.
 */
#include "controls/up_down.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestUpDown : public QObject {
    Q_OBJECT
private slots:
    void arrowsMoveThePositionThenReport_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("reported");
        QTest::newRow("up") << 100 << 0 << 101 << true;
        QTest::newRow("down") << 100 << 1 << 99 << true;
        QTest::newRow("up at max") << 350 << 0 << 350 << false;
        QTest::newRow("down at min") << 0 << 1 << 0 << false;
        // 415 lies above the maximum of 350, so up is refused without pulling the position back to
        // 350, while down takes one reported step to 414, still out of range.
        QTest::newRow("up beyond max") << 415 << 0 << 415 << false;
        QTest::newRow("down beyond max") << 415 << 1 << 414 << true;
    }
    void arrowsMoveThePositionThenReport() {
        QFETCH(int, start);
        QFETCH(int, button);
        QFETCH(int, position);
        QFETCH(bool, reported);
        TUpDown upDown;
        upDown.setRange(0, 350);
        upDown.setPosition(start);
        QSignalSpy spy(&upDown, &TUpDown::clicked);
        upDown.press(static_cast<TUpDown::Button>(button));
        QCOMPARE(upDown.Position(), position);
        QCOMPARE(spy.count(), reported ? 1 : 0);
        if (reported) QCOMPARE(spy.at(0).at(0).toInt(), button);
    }

    void writtenPositionIsKeptWithoutRangeCheck() {
        TUpDown upDown;
        upDown.setRange(0, 350);
        upDown.setPosition(415);
        QCOMPARE(upDown.Position(), 415);
        // Wrapping to 16 bits would give 1000000 - 15 * 65536 = 16960.
        upDown.setPosition(1000000);  // saturates instead of wrapping
        QCOMPARE(upDown.Position(), 32767);
    }

    // The mouse presses the arrow buttons themselves; the step comes with
    // the press, the first repeat 400 ms later, then one every 100 ms.
    void mouseOnTheUpperHalfRaisesAndHoldingRepeats() {
        TUpDown upDown;
        upDown.setRange(0, 350);
        upDown.setPosition(100);
        upDown.resize(16, 28);
        upDown.show();
        QCOMPARE(upDown.arrow(TUpDown::btNext)->geometry(), QRect(0, 0, 16, 14));
        QCOMPARE(upDown.arrow(TUpDown::btPrev)->geometry(), QRect(0, 14, 16, 14));
        QAbstractButton* up = upDown.arrow(TUpDown::btNext);
        QSignalSpy spy(&upDown, &TUpDown::clicked);
        // Started before the press, so the measured time is never shorter than the real delay
        // before the first repeat.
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
        // The count may exceed 4 by now, so later checks build on it: 4 signals mean position 104,
        // then 103 after the down click. The 300 ms wait spans three repeat intervals, enough to
        // expose a timer still running.
        const int afterRelease = spy.count();
        QTest::qWait(300);
        QCOMPARE(spy.count(), afterRelease);
        QCOMPARE(upDown.Position(), 100 + afterRelease);
        QTest::mouseClick(upDown.arrow(TUpDown::btPrev), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(spy.last().at(0).toInt(), 1);
        QCOMPARE(upDown.Position(), 100 + afterRelease - 1);
    }
};

QTEST_MAIN(TestUpDown)
#include "test_up_down.moc"
