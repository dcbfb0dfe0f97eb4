#include "window/about_box.h"
#include "window/modal_driver.h"
#include "core/simulation_state.h"
#include "controls/enter_click_button.h"
#include "controls/picture_box.h"
#include "support/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// "Info" chosen while "lauf" animates: the run stands still while the
// dialog is open and goes on from the step it had reached after "OK".
class TestInfoDuringRun : public QObject {
    Q_OBJECT
private slots:
    void runStandsStillWhileTheDialogIsOpen() {
        auto form = StartMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->controls().pauseSlider->setValue(10);

        bool runningWhenOpened = false;
        bool dialogWasOpen = false;
        QString dialogFault;
        int stepWhenOpened = -1;
        int stepBeforeOk = -1;
        std::vector<CanvasOp> drawnWhileOpen;
        int stepAfterOk = -1;
        bool drawnAfterOk = false;
        std::vector<int> stepsAfterOk;  // seen each time the run lets events through
        QTimer atPumps;
        bool stoppedBySafety = false;
        std::unique_ptr<CanvasRecording> afterOk;  // goes before the window it records

        // Inside the run: once a few frames have gone by, choose "Info".
        QTimer::singleShot(150, form.get(), [&] {
            runningWhenOpened = form->lesson().RunInProgress();
            dialogFault = WhileDialogOpen([&] { form->controls().infoAction->trigger(); }, [&] {
                dialogWasOpen = true;
                stepWhenOpened = form->lesson().lesson().State().step;
                {
                    CanvasRecording panel(form->lesson());
                    QTest::qWait(400);
                    drawnWhileOpen = panel.ops;
                }
                stepBeforeOk = form->lesson().lesson().State().step;
                QTest::mouseClick(form->controls().aboutBox->OKButton, Qt::LeftButton);
            });
            // Back in the run loop: watch it draw on for a while, then stop it.
            stepAfterOk = form->lesson().lesson().State().step;
            afterOk = std::make_unique<CanvasRecording>(form->lesson());
            QObject::connect(&atPumps, &QTimer::timeout,
                             [&] { stepsAfterOk.push_back(form->lesson().lesson().State().step); });
            atPumps.start(0);
            QTimer::singleShot(300, form.get(), [&] {
                atPumps.stop();
                drawnAfterOk = !afterOk->ops.empty();
                afterOk.reset();
                form->controls().stopButton->click();
            });
        });
        // Never leave a run going when something above fails.
        QTimer::singleShot(5000, form.get(), [&] {
            stoppedBySafety = form->lesson().RunInProgress();
            if (form->controls().aboutBox && form->controls().aboutBox->isVisible()) form->controls().aboutBox->done(-1);
            form->controls().stopButton->click();
        });

        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->lesson().RunInProgress(), 20000);

        QVERIFY2(runningWhenOpened, "no run in progress 150 ms after \"lauf\"");
        QVERIFY(dialogWasOpen);
        QVERIFY2(dialogFault.isEmpty(), qPrintable(dialogFault));
        QVERIFY(!stoppedBySafety);
        QCOMPARE(stepBeforeOk, stepWhenOpened);
        QVERIFY2(drawnWhileOpen.empty(), "the phasor panel was drawn on while the dialog was open");
        QCOMPARE(stepAfterOk, stepWhenOpened);
        QVERIFY2(drawnAfterOk, "the run did not go on after \"OK\"");
        // It goes on from the step it had reached, not from the start.
        const int next = AdvanceStep(stepAfterOk, form->lesson().lesson().State().n_steps);
        QVERIFY(!stepsAfterOk.empty());
        QVERIFY(stepsAfterOk.front() == stepAfterOk || stepsAfterOk.front() == next);
        QVERIFY(std::find(stepsAfterOk.begin(), stepsAfterOk.end(), next) != stepsAfterOk.end());
        QVERIFY(!form->lesson().RunInProgress());
        QVERIFY(form->controls().aboutBox && !form->controls().aboutBox->isVisible());
    }
};

QTEST_MAIN(TestInfoDuringRun)
#include "test_info_during_run.moc"
