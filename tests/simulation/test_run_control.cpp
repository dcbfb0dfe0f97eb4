/*
 * Drives the main window through single steps, runs, stops and closing, and checks the simulation
 * state, the picture and the recorded drawing calls. A click on "lauf" returns only when the run
 * has ended, so whatever must happen during a run is done by a PumpProbe, set up before the click
 * and called whenever the program lets events through. The probes tell where a run stands by two
 * counters: `step` moves on when a pass begins, and `step_prev` catches up once its frame is
 * drawn.
 */
#include "platform/application.h"
#include "platform/button.h"
#include "platform/event_pump.h"
#include "platform/paint_box.h"
#include "platform/radio_group.h"
#include "platform/up_down.h"
#include "run_probe.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {
bool clearsThePanel(const CanvasOp& op) {
    return op.kind == CanvasOp::Rectangle && op.x1 == 0 && op.y1 == 0 && op.x2 == 650 &&
           op.y2 == 300;
}

// Tip of the red source hand in the recorded frame: the first 2-pixel line
// drawn after the first row's source circle.
QPoint firstSourceHandTip(const std::vector<CanvasOp>& ops) {
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for a
    // recording of fewer than two calls. Circle, MoveTo and LineTo must follow each other
    // directly, and the tip is the point of the MoveTo.
    for (size_t i = 0; i + 2 < ops.size(); ++i)
        if (ops[i].kind == CanvasOp::Ellipse && ops[i].x1 == 20 && ops[i].y1 == 20 &&
            ops[i + 1].kind == CanvasOp::MoveTo && ops[i + 2].kind == CanvasOp::LineTo &&
            ops[i + 2].penWidth == 2)
            return QPoint(ops[i + 1].x1, ops[i + 1].y1);
    // No such hand was recorded; a point off the panel matches no expected tip.
    return QPoint(-1, -1);
}

// After the panel was last cleared, both wave rows (their source circles)
// and the superposition row (its wipe) were drawn.
bool wholeFrameSinceLastClear(const std::vector<CanvasOp>& ops) {
    const auto lastClear = std::find_if(ops.rbegin(), ops.rend(), clearsThePanel);
    // base() of the reverse iterator points just behind the last clear, so the clear itself is
    // left out. Without a clear the whole recording is searched.
    const auto from = lastClear == ops.rend() ? ops.begin() : lastClear.base();
    auto drawn = [&](CanvasOp::Kind kind, int x1, int y1) {
        return std::any_of(from, ops.end(), [&](const CanvasOp& op) {
            return op.kind == kind && op.x1 == x1 && op.y1 == y1;
        });
    };
    return drawn(CanvasOp::Ellipse, 20, 20) && drawn(CanvasOp::Ellipse, 20, 100) &&
           drawn(CanvasOp::Rectangle, 2, 169);
}

// Ends the test program if a run never returns, instead of hanging.
class Watchdog {
public:
    // The thread sleeps until the destructor sets `over_` or the time is up. wait_for gives false
    // only if `over_` is still unset at the end, so an early or spurious wake-up does not end the
    // program.
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return over_; })) {
                  std::fprintf(stderr, "FAIL: the run did not end within %d s\n", seconds);
                  // Leaves without running destructors, as the main thread is still stuck in the
                  // run and cannot unwind.
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            // Held only while the flag is set: the thread needs this mutex to wake up, so joining
            // with it locked would never return.
            std::lock_guard<std::mutex> lock(mutex_);
            over_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    // Declared last so that it starts after the mutex, the condition and the flag it uses have
    // been constructed.
    std::thread thread_;
};
}  // namespace

class TestRunControl : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() {
        form = StartMainWindow();
        form->Scroll_lauf->setValue(10);  // keep runs short
    }
    void cleanup() { form.reset(); }

    // Eight steps make a period, so after step 7 the next click gives 0. Each click gets a fresh
    // recording, whose first call must be the clearing of the panel.
    void eightStepsCycleThroughAPeriodOnAClearedPanel() {
        const QList<int> expected{1, 2, 3, 4, 5, 6, 7, 0};
        for (int want : expected) {
            CanvasRecording rec(form->PB1->Canvas());
            QTest::mouseClick(form->b_step, Qt::LeftButton);
            QCOMPARE(form->lesson().sim.step, want);
            QCOMPARE(form->lesson().sim.step_prev, want);
            QVERIFY(!rec.ops.empty() && clearsThePanel(rec.ops.front()));
        }
    }

    void runShowsTheFollowingStepsAndStopLeavesTheLastFrame() {
        QList<int> seen;
        PumpProbe probe([&] {
            // A step is noted only when it changes, since several pumps fall into one pass.
            if (seen.isEmpty() || seen.last() != form->lesson().sim.step) seen << form->lesson().sim.step;
            if (seen.size() == 4) form->B_stop->click();
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);  // returns when the run ends
        // The probe would otherwise go on firing in the wait below, where the picture has to stand
        // still by itself.
        probe.stop();
        QCOMPARE(seen.mid(0, 4), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!form->lesson().sim.running);
        QVERIFY(!form->lesson().RunInProgress());
        QCOMPARE(form->lesson().sim.step_prev, form->lesson().sim.step);
        const QImage last = form->PB1->picture().copy();
        QTest::qWait(50);
        QCOMPARE(form->PB1->picture(), last);
    }

    void stopWithoutARunChangesNothing() {
        const SimulationState before = form->lesson().sim;
        const QImage picture = form->PB1->picture().copy();
        QTest::mouseClick(form->B_stop, Qt::LeftButton);
        QCOMPARE(form->lesson().sim.step, before.step);
        QCOMPARE(form->lesson().sim.running, before.running);
        QCOMPARE(form->PB1->picture(), picture);
    }

    void stepDuringARunEndsItOneStepFurther() {
        int lastDrawnByRun = -1;
        bool pressed = false;
        PumpProbe probe([&] {
            // Equal counters mean that the frame of step 2 is complete. The single step then leads
            // to 3, and a run that went on would move past it.
            if (!pressed && form->lesson().sim.step == 2 && form->lesson().sim.step_prev == 2) {
                pressed = true;
                lastDrawnByRun = form->lesson().sim.step;
                form->b_step->click();
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QVERIFY(pressed);
        QVERIFY(!form->lesson().RunInProgress());
        QCOMPARE(form->lesson().sim.step, lastDrawnByRun + 1);
    }

    // Choosing 16 steps mid-run draws step 0 at once; the run then turns the
    // source hands by 22.5 degrees a step.
    void sixteenStepsDuringARun() {
        std::vector<CanvasOp> ops;
        bool switched = false;
        QList<int> after;
        PumpProbe probe([&] {
            if (!switched && form->lesson().sim.step == 3) {
                switched = true;
                form->RG_1->item(3)->click();
                QCOMPARE(form->lesson().sim.n_steps, 16);
                QCOMPARE(form->lesson().sim.step, 0);
                // Step 0 is left for the next pump to note, which shows that the run itself goes
                // on from there.
                return;
            }
            if (switched && (after.isEmpty() || after.last() != form->lesson().sim.step)) {
                after << form->lesson().sim.step;
                // Recording starts when step 1 is first seen, with its source hand already drawn,
                // so the first hand recorded is that of step 2. With 8 steps a period that hand
                // would stand at 90 degrees, not 45.
                if (form->lesson().sim.step == 1 && ops.empty()) form->PB1->Canvas().setRecorder(&ops);
                if (form->lesson().sim.step == 2) {
                    form->PB1->Canvas().setRecorder(nullptr);
                    form->B_stop->click();
                }
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QCOMPARE(after.mid(0, 3), (QList<int>{0, 1, 2}));
        // Step 2 of 16 stands at 45 degrees: tip (Trunc(50 - 29 sin 45°), Trunc(50 - 29 cos 45°)).
        QCOMPARE(firstSourceHandTip(ops), QPoint(29, 29));
    }

    void scrollBarSetsTheLabelAndTheNextPause() {
        // init() has already set 10, and a scroll bar reports only real changes, so the value goes
        // to 1000 before it returns to 10.
        form->Scroll_lauf->setValue(1000);
        QCOMPARE(form->L_lauf->text(), QStringLiteral("1000"));
        QCOMPARE(form->lesson().sim.delay_ms, 1000);
        form->Scroll_lauf->setValue(10);
        QCOMPARE(form->L_lauf->text(), QStringLiteral("10"));
        QCOMPARE(form->lesson().sim.delay_ms, 10);

        QElapsedTimer clock;
        qint64 changedAt = -1, nextPassAt = -1;
        int stepAtChange = -1;
        PumpProbe probe([&] {
            // Caught between two passes, with step 2 drawn. The clock then runs until the frame of
            // step 3 is complete, so the pause in between must already be the new 300 ms, not the
            // old 10.
            if (changedAt < 0 && form->lesson().sim.step == 2 && form->lesson().sim.step_prev == 2) {
                form->Scroll_lauf->setValue(300);
                clock.start();
                changedAt = 0;
                stepAtChange = form->lesson().sim.step;
            } else if (changedAt == 0 && nextPassAt < 0 && form->lesson().sim.step_prev == stepAtChange + 1) {
                nextPassAt = clock.elapsed();
                form->B_stop->click();
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QVERIFY(nextPassAt >= 300);
        QVERIFY(nextPassAt < 1000);
    }

    // Every "lauf" during a run restarts the picture, but the run stays one
    // loop deep; one "stop" ends the animation.
    void manyLaufClicksDuringARunDoNotNest() {
        // Far more than the stack could be trusted to hold if each click started a run inside the
        // last one.
        const int clicks = 10000;
        int deepest = 0;
        bool queued = false;
        PumpProbe probe([&] {
            deepest = std::max(deepest, form->lesson().RunDepth());
            if (!queued) {
                queued = true;
                // Queued calls are delivered in the order they were posted, so "stop" is handled
                // after the last "lauf".
                for (int i = 0; i < clicks; ++i)
                    QMetaObject::invokeMethod(form->b_lauf, "click", Qt::QueuedConnection);
                QMetaObject::invokeMethod(form->B_stop, "click", Qt::QueuedConnection);
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        probe.stop();
        QCOMPARE(deepest, 1);
        QVERIFY(!form->lesson().RunInProgress());
        QVERIFY(!form->lesson().sim.running);
    }

    // "lauf" and "stop" handled in one round of pending events, while a row
    // is drawn or after the pause: the run ends on a whole frame, not on a
    // cleared or half drawn panel.
    void laufAndStopInOneRoundEndOnAWholeFrame_data() {
        QTest::addColumn<bool>("whileARowIsDrawn");
        QTest::newRow("while a row is drawn") << true;
        QTest::newRow("after the pause") << false;
    }
    void laufAndStopInOneRoundEndOnAWholeFrame() {
        QFETCH(bool, whileARowIsDrawn);
        CanvasRecording panel(form->PB1->Canvas());
        bool queued = false;
        PumpProbe probe([&] {
            // Unequal counters mean that a pass has begun but its frame is not finished; equal
            // ones mean the pause after it. Each data row waits for its own case at step 2.
            const bool inFrame = form->lesson().sim.step_prev != form->lesson().sim.step;
            if (queued || form->lesson().sim.step != 2 || inFrame != whileARowIsDrawn) return;
            queued = true;
            QMetaObject::invokeMethod(form->b_lauf, "click", Qt::QueuedConnection);
            QMetaObject::invokeMethod(form->B_stop, "click", Qt::QueuedConnection);
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        probe.stop();
        QVERIFY(queued);
        QVERIFY(!form->lesson().RunInProgress());
        QVERIFY(wholeFrameSinceLastClear(panel.ops));
        QCOMPARE(form->lesson().sim.step_prev, form->lesson().sim.step);
    }

    // Queued input (a burst of arrow keys in the first field) nests its
    // handlers, each of which redraws and lets events through, up to the
    // pump's cap; a "lauf" handled that deep starts its run there. The run
    // must still hear "stop".
    void runStartedAtTheDeepestNestingStillStops() {
        int passes = 0;
        int runDepthOfPumps = -1;
        // Each call queues itself again and pumps, so the next one runs one level deeper, until
        // the cap is reached and the run starts there. It is a std::function because the lambda
        // has to name itself.
        std::function<void()> nest = [&] {
            if (ProcessMessagesDepth() < kMaxProcessMessagesDepth) {
                QTimer::singleShot(0, nest);
                ProcessMessages();
                return;
            }
            runDepthOfPumps = ProcessMessagesDepth();
            PumpProbe probe([&] {
                // Counts pumps that meet a finished frame, not different steps; the third one
                // presses "stop".
                if (form->lesson().RunInProgress() && form->lesson().sim.step_prev == form->lesson().sim.step && ++passes == 3)
                    form->B_stop->click();
            });
            // The timeout of QTRY_VERIFY below cannot help here: it is checked only after this
            // nested call has returned, which a run deaf to "stop" would prevent.
            Watchdog watchdog(60);
            form->b_lauf->click();  // returns when the run ends
        };
        QTimer::singleShot(0, nest);
        QTRY_VERIFY_WITH_TIMEOUT(runDepthOfPumps >= 0 && !form->lesson().RunInProgress(), 30000);
        QCOMPARE(runDepthOfPumps, kMaxProcessMessagesDepth);
        QVERIFY(passes >= 3);
        QVERIFY(!form->lesson().sim.running);
    }

    // A window closed while a held arrow keeps redrawing stays closed.
    void closedWindowStaysClosedWhileAnArrowIsHeld() {
        QAbstractButton* up = form->UpDown1->arrow(TUpDown::btNext);
        QTest::mousePress(up, Qt::LeftButton, {}, QPoint(8, 4));
        QTimer::singleShot(100, form.get(), [&] { form->close(); });
        // Read after the press, so only later steps count. More than two of them prove that the
        // arrow really kept repeating.
        const int before = form->UpDown1->Position();
        QTest::qWait(900);  // repeats redraw the panel and the map meanwhile
        QVERIFY(form->UpDown1->Position() > before + 2);
        QVERIFY(!form->isVisible());
        QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(8, 4));
    }

    void endeAndTheWindowsCloseEndARunWithinOnePass_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("button Ende") << 0;
        QTest::newRow("menu Ende") << 1;
        QTest::newRow("window close") << 2;
    }
    void endeAndTheWindowsCloseEndARunWithinOnePass() {
        QFETCH(int, how);
        int stepAtEnd = -1;
        PumpProbe probe([&] {
            if (stepAtEnd < 0 && form->lesson().sim.step == 2) {
                // Set before the window is told to close, so that this happens once. Since `step`
                // moves when a pass begins, an unchanged value afterwards means that none did.
                stepAtEnd = form->lesson().sim.step;
                if (how == 0) form->b_ende->click();
                if (how == 1) form->Ende1->trigger();
                if (how == 2) form->close();
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QCOMPARE(form->lesson().sim.step, stepAtEnd);  // no further pass began
        QVERIFY(!form->lesson().RunInProgress());
        QVERIFY(!form->isVisible());
        QVERIFY(Application::Terminated());
    }

    // The failed conversion ends the handler before it touches the step or the picture, and the
    // message arrives with its full stop added.
    void unreadableDistanceStartsNoRun() {
        ErrorRecorder errors;
        form->Edit_w1->setText(QStringLiteral("abc"));
        const QImage picture = form->PB1->picture().copy();
        const int step = form->lesson().sim.step;
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")});
        QCOMPARE(form->lesson().sim.step, step);
        QCOMPARE(form->PB1->picture(), picture);
        QVERIFY(!form->lesson().RunInProgress());
    }
};

QTEST_MAIN(TestRunControl)
#include "test_run_control.moc"
