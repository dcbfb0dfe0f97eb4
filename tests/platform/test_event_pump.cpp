#include "platform/event_pump.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <functional>

class TestEventPump : public QObject {
    Q_OBJECT
private slots:
    void handlesWhatIsPendingAndReturnsWithoutWaiting() {
        int handled = 0;
        for (int i = 0; i < 3; ++i) QTimer::singleShot(0, [&] { ++handled; });
        QTimer later;
        later.setSingleShot(true);
        bool lateRan = false;
        connect(&later, &QTimer::timeout, [&] { lateRan = true; });
        later.start(500);
        QElapsedTimer clock;
        clock.start();
        ProcessMessages();
        QCOMPARE(handled, 3);
        QVERIFY(!lateRan);
        QVERIFY(clock.elapsed() < 400);
    }

    // Each event's handler pumps again and posts another event: the nesting
    // stops at a fixed depth instead of growing with the input.
    void nestingIsBounded() {
        int deepest = 0;
        int handled = 0;
        std::function<void()> handler = [&] {
            ++handled;
            deepest = std::max(deepest, ProcessMessagesDepth());
            if (handled < 5000) QTimer::singleShot(0, handler);
            ProcessMessages();
        };
        QTimer::singleShot(0, handler);
        for (int i = 0; i < 200 && handled < 5000; ++i) ProcessMessages();
        QVERIFY(deepest <= kMaxProcessMessagesDepth);
        QVERIFY(handled > kMaxProcessMessagesDepth);
    }

    // A loop of the program's own started at the cap (handlers nested that
    // deep by queued input) still handles what arrives.
    void theProgramsLoopHearsInputAtAnyDepth() {
        bool heard = false;
        int loopDepth = 0;
        std::function<void()> nest = [&] {
            if (ProcessMessagesDepth() < kMaxProcessMessagesDepth) {
                QTimer::singleShot(0, nest);
                ProcessMessages();
                return;
            }
            loopDepth = ProcessMessagesDepth();
            QTimer::singleShot(0, [&] { heard = true; });
            ProcessMessages();  // at the cap: only flushes
            QVERIFY(!heard);
            for (int pass = 0; pass < 10 && !heard; ++pass) ProcessMessagesOfLoop();
        };
        QTimer::singleShot(0, nest);
        QTRY_VERIFY(loopDepth > 0);
        QCOMPARE(loopDepth, kMaxProcessMessagesDepth);
        QVERIFY(heard);
    }

    void sleepBlocksForTheGivenTime() {
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        QElapsedTimer clock;
        clock.start();
        Sleep(50);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(!ran);  // input waits until events are processed
    }
};

QTEST_MAIN(TestEventPump)
#include "test_event_pump.moc"
