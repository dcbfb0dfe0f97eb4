/*
 * Drives the run of the animation through the window's own buttons, slider and menu, and checks
 * which step it stands at, what it has drawn and whether it has ended. A run goes on in the event
 * loop after the click on "lauf" returns, so a LoopProbe looks at the simulation state between
 * passes and presses the next control at a chosen step. The test function meanwhile waits for the
 * run to end and then compares the state, the picture or the recorded drawing operations.
 */
#include "controls/enter_click_button.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "run_probe.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {
// Compares all four corners, so the smaller wipe of a single row, such as the one at (2, 169),
// does not count as a clear.
bool clearsThePanel(const CanvasOp& op) {
    return op.kind == CanvasOp::Rectangle && op.x1 == 0 && op.y1 == 0 && op.x2 == 650 &&
           op.y2 == 300;
}

// Tip of the red source hand in the recorded frame: the first 2-pixel line
// drawn after the first row's source circle.
QPoint firstSourceHandTip(const std::vector<CanvasOp>& ops) {
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap to a huge number
    // for a recording of fewer than two operations. The line is drawn from the tip, so the MoveTo
    // holds the point looked for.
    for (size_t i = 0; i + 2 < ops.size(); ++i)
        if (ops[i].kind == CanvasOp::Ellipse && ops[i].x1 == 20 && ops[i].y1 == 20 &&
            ops[i + 1].kind == CanvasOp::MoveTo && ops[i + 2].kind == CanvasOp::LineTo &&
            ops[i + 2].penWidth == 2)
            return QPoint(ops[i + 1].x1, ops[i + 1].y1);
    // Stands for "no hand found" and matches no tip on the panel, so a comparison with an expected
    // tip fails.
    return QPoint(-1, -1);
}

// After the panel was last cleared, both wave rows (their source circles)
// and the superposition row (its wipe) were drawn.
bool wholeFrameSinceLastClear(const std::vector<CanvasOp>& ops) {
    // Searching from the back finds the last clear; base() of that reverse iterator is the
    // operation right after it. Without a clear, the whole recording is looked at.
    const auto lastClear = std::find_if(ops.rbegin(), ops.rend(), clearsThePanel);
    const auto from = lastClear == ops.rend() ? ops.begin() : lastClear.base();
    auto drawn = [&](CanvasOp::Kind kind, int x1, int y1) {
        return std::any_of(from, ops.end(), [&](const CanvasOp& op) {
            return op.kind == kind && op.x1 == x1 && op.y1 == y1;
        });
    };
    return drawn(CanvasOp::Ellipse, 20, 20) && drawn(CanvasOp::Ellipse, 20, 100) &&
           drawn(CanvasOp::Rectangle, 2, 169);
}

// Waits up to 20 s for the run to end.
#define RUN_ENDS() QTRY_VERIFY_WITH_TIMEOUT(!form->lesson().RunInProgress(), 20000)

}  // namespace

// QtTest calls init and cleanup around each test and each data row, so every one starts with a new
// window at step 0 and a pause of 10 ms.
class TestRunControl : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;

    // A reference to the live state: probes see each change through it, and a test that needs the
    // old values must take a copy.
    const SimulationState& sim() const { return form->lesson().lesson().State(); }

private slots:
    void init() {
        form = StartMainWindow();
        form->controls().pauseSlider->setValue(10);  // keep runs short
    }
    void cleanup() { form.reset(); }

    void eightStepsCycleThroughAPeriodOnAClearedPanel() {
        const QList<int> expected{1, 2, 3, 4, 5, 6, 7, 0};
        for (int want : expected) {
            // A new recording for each click, so its front is the first thing this click drew.
            CanvasRecording rec(form->lesson());
            QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
            QCOMPARE(sim().step, want);
            QCOMPARE(sim().step_prev, want);
            QVERIFY(!rec.ops.empty() && clearsThePanel(rec.ops.front()));
        }
    }

    void runShowsTheFollowingStepsAndStopLeavesTheLastFrame() {
        QList<int> seen;
        LoopProbe probe([&] {
            // Step 0 is the start picture, seen before the first pass.
            if (sim().step == 0) return;
            // The probe fires many times within one pause, so a step is noted only when it differs
            // from the last one noted.
            if (seen.isEmpty() || seen.last() != sim().step) seen << sim().step;
            if (seen.size() == 4) form->controls().stopButton->click();
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        // The list may still hold four steps, and the probe would then go on pressing "stop"
        // during the wait below.
        probe.stop();
        QCOMPARE(seen.mid(0, 4), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!form->lesson().RunInProgress());
        QCOMPARE(sim().step_prev, sim().step);
        const QImage last = form->controls().phasorPanel->picture().copy();
        // Several times the pause of 10 ms, so a run still alive would have drawn again by now.
        QTest::qWait(50);
        QCOMPARE(form->controls().phasorPanel->picture(), last);
    }

    void stopWithoutARunChangesNothing() {
        const SimulationState before = sim();
        const QImage picture = form->controls().phasorPanel->picture().copy();
        QTest::mouseClick(form->controls().stopButton, Qt::LeftButton);
        QCOMPARE(sim().step, before.step);
        QVERIFY(!form->lesson().RunInProgress());
        QCOMPARE(form->controls().phasorPanel->picture(), picture);
    }

    void stepDuringARunEndsItOneStepFurther() {
        int lastDrawnByRun = -1;
        bool pressed = false;
        LoopProbe probe([&] {
            if (!pressed && sim().step == 2 && sim().step_prev == 2) {
                // Set before the click, so that no later turn of the loop can press a second time.
                pressed = true;
                lastDrawnByRun = sim().step;
                form->controls().stepButton->click();
            }
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        QVERIFY(pressed);
        QVERIFY(!form->lesson().RunInProgress());
        // The run stopped at 2 and the click adds one step, giving 3; another pass of the run
        // would make it 4.
        QCOMPARE(sim().step, lastDrawnByRun + 1);
    }

    // Choosing 16 steps mid-run draws step 0 at once; the run then turns the
    // source hands by 22.5 degrees a step.
    void sixteenStepsDuringARun() {
        std::vector<CanvasOp> ops;
        bool switched = false;
        QList<int> after;
        LoopProbe probe([&] {
            if (!switched && sim().step == 3) {
                switched = true;
                form->controls().stepChoice->item(3)->click();
                // Checked right after the click, before another pass can move the step on. A
                // failing QCOMPARE returns from the lambda only, not from the test function.
                QCOMPARE(sim().n_steps, 16);
                QCOMPARE(sim().step, 0);
                return;
            }
            if (switched && (after.isEmpty() || after.last() != sim().step)) {
                after << sim().step;
                // Recording starts once step 1 is reached and ends as soon as step 2 is seen, so
                // the first source hand in it is that of step 2.
                if (sim().step == 1 && ops.empty()) form->lesson().RecordPanel(&ops);
                if (sim().step == 2) {
                    form->lesson().RecordPanel(nullptr);
                    form->controls().stopButton->click();
                }
            }
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        QCOMPARE(after.mid(0, 3), (QList<int>{0, 1, 2}));
        // Step 2 of 16 stands at 45 degrees: tip (Trunc(50 - 29 sin 45°), Trunc(50 - 29 cos 45°)).
        QCOMPARE(firstSourceHandTip(ops), QPoint(29, 29));
    }

    void scrollBarSetsTheLabelAndTheNextPause() {
        form->controls().pauseSlider->setValue(1000);
        QCOMPARE(form->controls().pauseLabel->text(), QStringLiteral("1000"));
        QCOMPARE(sim().delay_ms, 1000);
        form->controls().pauseSlider->setValue(10);
        QCOMPARE(form->controls().pauseLabel->text(), QStringLiteral("10"));
        QCOMPARE(sim().delay_ms, 10);

        QElapsedTimer clock;
        qint64 changedAt = -1, nextPassAt = -1;
        int stepAtChange = -1;
        LoopProbe probe([&] {
            // Both counters at 2 put the change into the pause between two passes. changedAt and
            // nextPassAt are below 0 until their moment has come, so each branch is taken once.
            if (changedAt < 0 && sim().step == 2 && sim().step_prev == 2) {
                // The clock first: started after the new pause, it would miss
                // the moments between, and a pass exactly on time would read
                // as 299 ms.
                clock.start();
                form->controls().pauseSlider->setValue(300);
                changedAt = 0;
                stepAtChange = sim().step;
            } else if (changedAt == 0 && nextPassAt < 0 && sim().step_prev == stepAtChange + 1) {
                nextPassAt = clock.elapsed();
                form->controls().stopButton->click();
            }
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        // The old pause of 10 ms would end far below 300. The upper bound leaves room for a slow
        // machine, yet stays under the 1000 ms set earlier in this test.
        QVERIFY(nextPassAt >= 300);
        QVERIFY(nextPassAt < 1000);
    }

    // Every "lauf" during a run restarts the picture, but there is one run
    // all along: one "stop" ends the animation, and nothing draws after it.
    void manyLaufClicksDuringARunKeepOneRun() {
        const int clicks = 10000;
        bool queued = false;
        LoopProbe probe([&] {
            if (queued || sim().step != 2) return;
            queued = true;
            // Queued clicks are handled one by one, in the order posted, after the probe has
            // returned. "stop" is posted last, so it meets whatever the 10000 clicks have left
            // running.
            for (int i = 0; i < clicks; ++i)
                QMetaObject::invokeMethod(form->controls().runButton, "click", Qt::QueuedConnection);
            QMetaObject::invokeMethod(form->controls().stopButton, "click", Qt::QueuedConnection);
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        probe.stop();
        QVERIFY(queued);
        QVERIFY(!form->lesson().RunInProgress());
        const QImage last = form->controls().phasorPanel->picture().copy();
        // Ten pauses long: a second run that the single "stop" had missed would change the picture
        // in this time.
        QTest::qWait(100);
        QCOMPARE(form->controls().phasorPanel->picture(), last);
    }

    // "lauf" and "stop" handled in one go: the run ends on a whole frame,
    // not on the panel "lauf" cleared.
    void laufAndStopInOneGoEndOnAWholeFrame() {
        // Opened before the run, so the clear made by the queued "lauf" is in the recording and
        // the check below starts from there.
        CanvasRecording panel(form->lesson());
        bool queued = false;
        LoopProbe probe([&] {
            if (queued || sim().step != 2) return;
            queued = true;
            QMetaObject::invokeMethod(form->controls().runButton, "click", Qt::QueuedConnection);
            QMetaObject::invokeMethod(form->controls().stopButton, "click", Qt::QueuedConnection);
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        probe.stop();
        QVERIFY(queued);
        QVERIFY(wholeFrameSinceLastClear(panel.ops));
        QCOMPARE(sim().step_prev, sim().step);
    }

    // A run started behind a burst of queued input (arrow presses, each of
    // which redraws) hears "stop" like any other.
    void runStartedBehindABurstOfInputStops() {
        for (int i = 0; i < 200; ++i)
            QMetaObject::invokeMethod(form->controls().distanceArrows1->arrow(ArrowButtons::kUp), "click",
                                      Qt::QueuedConnection);
        // Posted behind the 200 arrow clicks, so the run starts only when all of them have been
        // handled.
        QMetaObject::invokeMethod(form->controls().runButton, "click", Qt::QueuedConnection);
        int passes = 0;
        int lastStep = -1;
        LoopProbe probe([&] {
            const SimulationState& s = sim();
            // Steps count only while a run is on. lastStep begins at -1, so the first step seen
            // counts too, even if it is 0.
            if (!form->lesson().RunInProgress() || s.step == lastStep) return;
            lastStep = s.step;
            if (++passes == 3) form->controls().stopButton->click();
        });
        // RUN_ENDS would not do here: the click on "lauf" is still queued, so no run is in
        // progress yet and the wait would be over at once.
        QTRY_VERIFY_WITH_TIMEOUT(passes >= 3, 30000);
        QVERIFY(!form->lesson().RunInProgress());
        // From 100, 200 presses of one hundredth each lead to 300, so none of the burst was lost.
        QCOMPARE(form->controls().distanceArrows1->Position(), 300);
    }

    // At the slowest pace "stop", "step" and "Ende" do not wait for the
    // pause: the run has ended when the click returns.
    void theSlowestPaceEndsAtOnce_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("stop") << 0;
        QTest::newRow("step") << 1;
        QTest::newRow("Ende") << 2;
    }
    void theSlowestPaceEndsAtOnce() {
        QFETCH(int, how);
        form->controls().pauseSlider->setValue(1000);
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        QTRY_COMPARE(sim().step, 1);
        // About 950 of the 1000 ms are still to come, so a click that waited for the pause would
        // miss the limit of 500 ms below.
        QTest::qWait(50);  // inside the pause
        QElapsedTimer clock;
        clock.start();
        // The order must match the numbers in the data rows, as "how" is the index.
        QAbstractButton* button[] = {form->controls().stopButton, form->controls().stepButton, form->controls().endButton};
        QTest::mouseClick(button[how], Qt::LeftButton);
        QVERIFY(!form->lesson().RunInProgress());
        QVERIFY(clock.elapsed() < 500);
        // "step" ends the run and then moves on by one itself, from 1 to 2; the other two leave
        // the step alone.
        QCOMPARE(sim().step, how == 1 ? 2 : 1);
        QCOMPARE(form->isVisible(), how != 2);
    }

    // A window closed while a held arrow keeps redrawing stays closed.
    void closedWindowStaysClosedWhileAnArrowIsHeld() {
        QAbstractButton* up = form->controls().distanceArrows1->arrow(ArrowButtons::kUp);
        // Pressed without a release, so the arrow stays held and repeats on its own until the
        // release at the end.
        QTest::mousePress(up, Qt::LeftButton, {}, QPoint(8, 4));
        QTimer::singleShot(100, form.get(), [&] { form->close(); });
        const int before = form->controls().distanceArrows1->Position();
        QTest::qWait(900);  // repeats redraw the panel and the map meanwhile
        // Shows that the arrow really went on stepping; without that, a window that stays closed
        // would prove nothing about the redraws.
        QVERIFY(form->controls().distanceArrows1->Position() > before + 2);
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
        // Set up before the run, so the signal is caught even though it is sent from within the
        // probe's turn.
        QSignalSpy ended(form.get(), &MainWindow::ended);
        int stepAtEnd = -1;
        LoopProbe probe([&] {
            if (stepAtEnd < 0 && sim().step == 2) {
                // Keeps the step to compare with later and also bars a second attempt, since the
                // probe goes on firing after the window has closed.
                stepAtEnd = sim().step;
                if (how == 0) form->controls().endButton->click();
                if (how == 1) form->controls().endAction->trigger();
                if (how == 2) form->close();
            }
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        RUN_ENDS();
        // Time for several passes at 10 ms each, in case the run were still going.
        QTest::qWait(50);
        QCOMPARE(sim().step, stepAtEnd);  // no further pass began
        QVERIFY(!form->isVisible());
        // The program ends with its window.
        QCOMPARE(ended.count(), 1);
    }

    void unreadableDistanceStartsNoRun() {
        ErrorRecorder errors;
        form->controls().distanceField1->setText(QStringLiteral("abc"));
        const QImage picture = form->controls().phasorPanel->picture().copy();
        const int step = sim().step;
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        // A run started by mistake would need the event loop to draw, so the loop is given time
        // before step and picture are compared.
        QTest::qWait(50);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")});
        QCOMPARE(sim().step, step);
        QCOMPARE(form->controls().phasorPanel->picture(), picture);
        QVERIFY(!form->lesson().RunInProgress());
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestRunControl)
#include "test_run_control.moc"
