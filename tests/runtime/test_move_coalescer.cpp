// A drag's moves handed on at most once a frame, the latest of them, and
// the release at once.
#include "runtime/move_coalescer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <vector>

class TestMoveCoalescer : public QObject {
    Q_OBJECT
    std::vector<QPoint> handed;
    std::vector<qint64> at;
    QElapsedTimer clock;
    MoveCoalescer* drag = nullptr;

private slots:
    void init() {
        handed.clear();
        at.clear();
        clock.start();
        drag = new MoveCoalescer([this](QPoint p) {
            handed.push_back(p);
            at.push_back(clock.elapsed());
        }, this);
    }
    void cleanup() { delete drag; }

    // A burst of moves within one frame: the first frame's wait ends with
    // the latest position only.
    void burstGivesTheLatestOnceAFrame() {
        drag->Begin();
        for (int i = 1; i <= 50; ++i) drag->Move(QPoint(i, i));
        QCOMPARE(handed.size(), std::size_t(0));  // within the press's frame
        QTRY_COMPARE(handed.size(), std::size_t(1));
        QCOMPARE(handed.back(), QPoint(50, 50));
        QVERIFY(at.back() >= MoveCoalescer::kFrameMs - 1);
        // Steady moves a millisecond apart: never two within a frame.
        for (int i = 0; i < 100; ++i) {
            drag->Move(QPoint(100 + i, 0));
            QTest::qWait(1);
        }
        QTRY_COMPARE(handed.back(), QPoint(199, 0));
        for (std::size_t i = 1; i < at.size(); ++i)
            QVERIFY2(at[i] - at[i - 1] >= MoveCoalescer::kFrameMs - 1,
                     qPrintable(QStringLiteral("%1 ms apart").arg(at[i] - at[i - 1])));
        QVERIFY(handed.size() < 20);
    }

    // The release hands on where it happened at once; a click (press and
    // release at one place) hands on nothing; after the release moves are
    // not a drag.
    void releaseHandsOnAtOnce() {
        drag->Begin();
        drag->End(QPoint(5, 5));
        QCOMPARE(handed.size(), std::size_t(0));
        drag->Begin();
        drag->Move(QPoint(6, 6));
        drag->Move(QPoint(7, 7));
        drag->End(QPoint(8, 8));
        QCOMPARE(handed, (std::vector<QPoint>{QPoint(8, 8)}));
        drag->Move(QPoint(9, 9));
        QTest::qWait(3 * MoveCoalescer::kFrameMs);
        QCOMPARE(handed.size(), std::size_t(1));
        QVERIFY(!drag->Dragging());
    }
};

QTEST_MAIN(TestMoveCoalescer)
#include "test_move_coalescer.moc"
