#include "platform/application.h"
#include "platform/button.h"
#include "platform/paint_box.h"
#include "platform/radio_group.h"
#include "run_probe.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace {
bool clearsThePanel(const CanvasOp& op) {
    return op.kind == CanvasOp::Rectangle && op.x1 == 0 && op.y1 == 0 && op.x2 == 650 &&
           op.y2 == 300;
}

// Tip of the red source hand in the recorded frame: the first 2-pixel line
// drawn after the first row's source circle.
QPoint firstSourceHandTip(const std::vector<CanvasOp>& ops) {
    for (size_t i = 0; i + 2 < ops.size(); ++i)
        if (ops[i].kind == CanvasOp::Ellipse && ops[i].x1 == 20 && ops[i].y1 == 20 &&
            ops[i + 1].kind == CanvasOp::MoveTo && ops[i + 2].kind == CanvasOp::LineTo &&
            ops[i + 2].penWidth == 2)
            return QPoint(ops[i + 1].x1, ops[i + 1].y1);
    return QPoint(-1, -1);
}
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

    void eightStepsCycleThroughAPeriodOnAClearedPanel() {
        const QList<int> expected{1, 2, 3, 4, 5, 6, 7, 0};
        for (int want : expected) {
            CanvasRecording rec(form->PB1->Canvas());
            QTest::mouseClick(form->b_step, Qt::LeftButton);
            QCOMPARE(form->sim.step, want);
            QCOMPARE(form->sim.step_prev, want);
            QVERIFY(!rec.ops.empty() && clearsThePanel(rec.ops.front()));
        }
    }

    void runShowsTheFollowingStepsAndStopLeavesTheLastFrame() {
        QList<int> seen;
        PumpProbe probe([&] {
            if (seen.isEmpty() || seen.last() != form->sim.step) seen << form->sim.step;
            if (seen.size() == 4) form->B_stop->click();
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);  // returns when the run ends
        probe.stop();
        QCOMPARE(seen.mid(0, 4), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!form->sim.running);
        QVERIFY(!form->RunInProgress());
        QCOMPARE(form->sim.step_prev, form->sim.step);
        const QImage last = form->PB1->picture().copy();
        QTest::qWait(50);
        QCOMPARE(form->PB1->picture(), last);
    }

    void stopWithoutARunChangesNothing() {
        const SimulationState before = form->sim;
        const QImage picture = form->PB1->picture().copy();
        QTest::mouseClick(form->B_stop, Qt::LeftButton);
        QCOMPARE(form->sim.step, before.step);
        QCOMPARE(form->sim.running, before.running);
        QCOMPARE(form->PB1->picture(), picture);
    }

    void stepDuringARunEndsItOneStepFurther() {
        int lastDrawnByRun = -1;
        bool pressed = false;
        PumpProbe probe([&] {
            if (!pressed && form->sim.step == 2 && form->sim.step_prev == 2) {
                pressed = true;
                lastDrawnByRun = form->sim.step;
                form->b_step->click();
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QVERIFY(pressed);
        QVERIFY(!form->RunInProgress());
        QCOMPARE(form->sim.step, lastDrawnByRun + 1);
    }

    // Choosing 16 steps mid-run draws step 0 at once; the run then turns the
    // source hands by 22.5 degrees a step.
    void sixteenStepsDuringARun() {
        std::vector<CanvasOp> ops;
        bool switched = false;
        QList<int> after;
        PumpProbe probe([&] {
            if (!switched && form->sim.step == 3) {
                switched = true;
                form->RG_1->item(3)->click();
                QCOMPARE(form->sim.n_steps, 16);
                QCOMPARE(form->sim.step, 0);
                return;
            }
            if (switched && (after.isEmpty() || after.last() != form->sim.step)) {
                after << form->sim.step;
                if (form->sim.step == 1 && ops.empty()) form->PB1->Canvas().setRecorder(&ops);
                if (form->sim.step == 2) {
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
        form->Scroll_lauf->setValue(1000);
        QCOMPARE(form->L_lauf->text(), QStringLiteral("1000"));
        QCOMPARE(form->sim.delay_ms, 1000);
        form->Scroll_lauf->setValue(10);
        QCOMPARE(form->L_lauf->text(), QStringLiteral("10"));
        QCOMPARE(form->sim.delay_ms, 10);

        QElapsedTimer clock;
        qint64 changedAt = -1, nextPassAt = -1;
        int stepAtChange = -1;
        PumpProbe probe([&] {
            if (changedAt < 0 && form->sim.step == 2 && form->sim.step_prev == 2) {
                form->Scroll_lauf->setValue(300);
                clock.start();
                changedAt = 0;
                stepAtChange = form->sim.step;
            } else if (changedAt == 0 && nextPassAt < 0 && form->sim.step_prev == stepAtChange + 1) {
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
        const int clicks = 10000;
        int deepest = 0;
        bool queued = false;
        PumpProbe probe([&] {
            deepest = std::max(deepest, form->RunDepth());
            if (!queued) {
                queued = true;
                for (int i = 0; i < clicks; ++i)
                    QMetaObject::invokeMethod(form->b_lauf, "click", Qt::QueuedConnection);
                QMetaObject::invokeMethod(form->B_stop, "click", Qt::QueuedConnection);
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        probe.stop();
        QCOMPARE(deepest, 1);
        QVERIFY(!form->RunInProgress());
        QVERIFY(!form->sim.running);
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
            if (stepAtEnd < 0 && form->sim.step == 2) {
                stepAtEnd = form->sim.step;
                if (how == 0) form->b_ende->click();
                if (how == 1) form->Ende1->trigger();
                if (how == 2) form->close();
            }
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QCOMPARE(form->sim.step, stepAtEnd);  // no further pass began
        QVERIFY(!form->RunInProgress());
        QVERIFY(!form->isVisible());
        QVERIFY(Application::Terminated());
    }

    void unreadableDistanceStartsNoRun() {
        ErrorRecorder errors;
        form->Edit_w1->setText(QStringLiteral("abc"));
        const QImage picture = form->PB1->picture().copy();
        const int step = form->sim.step;
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")});
        QCOMPARE(form->sim.step, step);
        QCOMPARE(form->PB1->picture(), picture);
        QVERIFY(!form->RunInProgress());
    }
};

QTEST_MAIN(TestRunControl)
#include "test_run_control.moc"
