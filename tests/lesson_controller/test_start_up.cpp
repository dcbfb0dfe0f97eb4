#include "core/simulation_state.h"
#include "controls/enter_click_button.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void startValuesAfterStartUp() {
        auto form = StartMainWindow();
        const SimulationState& s = form->lesson().lesson().State();
        QCOMPARE(s.trace_px, 140);
        QCOMPARE(s.n_steps, 8);
        QCOMPARE(s.delay_ms, 200);
        QCOMPARE(s.step, 0);
        QCOMPARE(s.step_prev, 0);
        QCOMPARE(s.phase_point, 0);
        QCOMPARE(s.w1, 1.0);
        QCOMPARE(s.w2, 1.0);
        QVERIFY(!form->lesson().RunInProgress());
        QCOMPARE(form->controls().pauseSlider->value(), 200);
        QCOMPARE(form->controls().pauseLabel->text(), QStringLiteral("200"));
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("1,00"));
        QCOMPARE(form->controls().distanceField2->text(), QStringLiteral("1,00"));
    }

    // A distance that does not read ends start-up's drawing where it is
    // met: the error is shown, the later steps are skipped, the window shows
    // the settings start-up made before, and it is open all the same.
    void errorInFormCreateSkipsTheRest() {
        auto form = StartMainWindow();
        ErrorRecorder errors;
        // A state start-up would change: 16 steps, step 5, a longer pause,
        // and a second distance of 2 taken when its field was left.
        form->controls().stepChoice->item(3)->click();
        for (int i = 0; i < 5; ++i) QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
        form->controls().pauseSlider->setValue(500);
        form->controls().distanceField2->setText(QStringLiteral("2"));
        form->lesson().Apply(lesson::command::LeaveEntry{2});
        form->controls().distanceField1->setText(QStringLiteral("x"));
        const SimulationState& s = form->lesson().lesson().State();
        QCOMPARE(s.step, 5);
        QCOMPARE(s.w2, 2.0);
        QCOMPARE(errors.texts, QStringList());

        form->lesson().Apply(lesson::command::StartUp{});
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'x' ist kein gültiger Gleitkommawert.")});
        QCOMPARE(s.n_steps, 8);  // set before the failing step
        QCOMPARE(form->controls().stepChoice->ItemIndex(), 1);
        QCOMPARE(s.delay_ms, 200);
        QCOMPARE(form->controls().pauseSlider->value(), 200);
        QCOMPARE(s.step, 5);  // never reached
        QCOMPARE(s.w2, 2.0);
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("x"));
        QVERIFY(form->isVisible());
    }

    void stepAdvanceRule_data() {
        QTest::addColumn<int>("n_steps");
        QTest::addColumn<QList<int>>("sequence");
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
