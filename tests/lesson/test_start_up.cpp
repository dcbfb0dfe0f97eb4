/*
 * Checks the lesson's state once the main window is up, what an error halfway through start-up
 * leaves behind, and how the step counter wraps round. The first two tests each open their own
 * window and compare simulation values, fields and labels; the third feeds AdvanceStep its own
 * results and needs no window.
 */
#include "core/simulation_state.h"
#include "runtime/error_display.h"
#include "controls/up_down.h"
#include "support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void startValuesAfterStartUp() {
        auto form = StartMainWindow();
        const SimulationState& s = form->lesson().sim;
        QCOMPARE(s.trace_px, 140);
        QCOMPARE(s.n_steps, 8);
        QCOMPARE(s.delay_ms, 200);
        QCOMPARE(s.step, 0);
        QCOMPARE(s.step_prev, 0);
        QCOMPARE(s.phase_point, 0);
        QCOMPARE(s.w1, 1.0);
        QCOMPARE(s.w2, 1.0);
        QVERIFY(!s.running);
        QCOMPARE(form->Scroll_lauf->value(), 200);
        QCOMPARE(form->L_lauf->text(), QStringLiteral("200"));
        QCOMPARE(form->Edit_w1->text(), QStringLiteral("1,00"));
        QCOMPARE(form->Edit_w2->text(), QStringLiteral("1,00"));
    }

    // A distance that does not read ends start-up's drawing where it is
    // raised: the error is shown, the later steps are skipped, and the
    // window is open all the same.
    void errorInFormCreateSkipsTheRest() {
        auto form = StartMainWindow();
        ErrorRecorder errors;
        form->Edit_w1->setText(QStringLiteral("x"));
        // Marks that differ from the start values 0 and 1.0: if the later steps of start-up ran
        // after all, they would overwrite them.
        form->lesson().sim.step = 5;
        form->lesson().sim.w2 = 2.0;
        // StartMainWindow has already been through start-up with readable fields; this second pass
        // is the one that meets the "x".
        RunHandler([&] { form->lesson().StartUp(); });
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'x' ist kein gültiger Gleitkommawert.")});
        QCOMPARE(form->lesson().sim.n_steps, 8);  // set before the failing step
        QCOMPARE(form->lesson().sim.step, 5);     // never reached
        QCOMPARE(form->lesson().sim.w2, 2.0);
        QVERIFY(form->isVisible());
    }

    void stepAdvanceRule_data() {
        QTest::addColumn<int>("n_steps");
        QTest::addColumn<QList<int>>("sequence");
        // Goes one past the wrap: 7 is followed by 0, and 0 leads to 1 again.
        QTest::newRow("8") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 1};
        QTest::newRow("4") << 4 << QList<int>{1, 2, 3, 0};
        QTest::newRow("16") << 16 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    }
    void stepAdvanceRule() {
        QFETCH(int, n_steps);
        QFETCH(QList<int>, sequence);
        int step = 0;
        for (int expected : sequence) {
            step = AdvanceStep(step, n_steps);
            QCOMPARE(step, expected);
        }
    }
};

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
