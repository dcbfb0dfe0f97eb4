#include "pictures/picture_layout.h"
#include "pictures/picture_scene.h"
#include "controls/button.h"
#include "controls/paint_box.h"
#include "controls/radio_group.h"
#include "lesson/run_probe.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {
bool SameState(const SimulationState& a, const SimulationState& b) {
    return a.step == b.step && a.step_prev == b.step_prev && a.phase_point == b.phase_point &&
           a.delay_ms == b.delay_ms && a.running == b.running && a.w1 == b.w1 && a.w2 == b.w2 &&
           a.n_steps == b.n_steps && a.trace_px == b.trace_px;
}
}  // namespace

// The scene draws away from the window what the window would show after
// the same actions; here both do the same, and the pixels must agree.
class TestPictureScene : public QObject {
    Q_OBJECT

private slots:
    void sceneShowsWhatTheWindowShows_data() {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("presses");
        QTest::newRow("start") << "1,00" << "1,00" << 8 << 0;
        QTest::newRow("three steps") << "1,00" << "1,00" << 8 << 3;
        // Beyond a period the scene draws only what repeats.
        QTest::newRow("past a period") << "1,00" << "1,00" << 8 << 21;
        QTest::newRow("typed distances, 16 steps") << "1,5" << "2,3" << 16 << 2;
        QTest::newRow("odd step of 16") << "1,30" << "1,30" << 16 << 3;
        QTest::newRow("held in range, no triangle") << "0,5" << "5" << 12 << 2;
        // Without P the map keeps the pen width the start left it: the
        // frame after the first press is 2 px wide, after the second 4 px.
        QTest::newRow("no P, one press") << "1,10" << "2,95" << 8 << 1;
        QTest::newRow("no P, two presses") << "1,10" << "2,95" << 8 << 2;
        QTest::newRow("no P, 16 steps, one press") << "1,10" << "2,95" << 16 << 1;
        QTest::newRow("4 steps, wrapped") << "2,25" << "1,75" << 4 << 5;
    }
    void sceneShowsWhatTheWindowShows() {
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(int, steps);
        QFETCH(int, presses);

        auto form = StartMainWindow();
        form->Edit_w1->setText(text1);
        form->Edit_w2->setText(text2);
        if (steps != 8) QTest::mouseClick(form->RG_1->item(steps / 4 - 1), Qt::LeftButton);
        for (int i = 0; i < presses; ++i) QTest::mouseClick(form->b_step, Qt::LeftButton);

        PictureScene scene;
        ShowAfterPresses(scene, text1, text2, steps, presses);

        const PictureContent content = scene.Content();
        QCOMPARE(content.map, form->PB2->picture());
        QCOMPARE(content.panel, form->PB1->picture());
        QCOMPARE(scene.sim().step, form->lesson().sim.step);
        QCOMPARE(scene.sim().w1, form->lesson().sim.w1);
        QCOMPARE(scene.sim().w2, form->lesson().sim.w2);
        if (presses > 0) QCOMPARE(scene.text1, form->Edit_w1->text());
    }

    // The frames of an animation are those a run draws next; making them
    // changes nothing in the window.
    void periodFramesAreTheFramesOfTheNextRun() {
        auto form = StartMainWindow();
        form->Scroll_lauf->setValue(10);
        for (int i = 0; i < 2; ++i) QTest::mouseClick(form->b_step, Qt::LeftButton);
        const SimulationState before = form->lesson().sim;
        const QImage panelBefore = form->PB1->picture().copy();
        const QImage mapBefore = form->PB2->picture().copy();

        PictureScene scene(form->lesson());
        const std::vector<QImage> frames = PeriodFrames(scene, 1);
        QCOMPARE(int(frames.size()), 8);
        QVERIFY(SameState(form->lesson().sim, before));
        QCOMPARE(form->PB1->picture(), panelBefore);
        QCOMPARE(form->PB2->picture(), mapBefore);

        // The run: a frame is whole at the end of its pass, when step_prev
        // has caught up with step.
        std::vector<QImage> drawn;
        int lastStep = form->lesson().sim.step;
        LoopProbe probe([&] {
            if (form->lesson().sim.step_prev != form->lesson().sim.step || form->lesson().sim.step == lastStep) return;
            lastStep = form->lesson().sim.step;
            drawn.push_back(ComposePicture(ContentOf(form->lesson()), 1));
            if (drawn.size() == frames.size()) form->B_stop->click();
        });
        QTest::mouseClick(form->b_lauf, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->lesson().RunInProgress(), 20000);
        probe.stop();
        QCOMPARE(drawn.size(), frames.size());
        for (size_t i = 0; i < frames.size(); ++i) QVERIFY2(drawn[i] == frames[i], qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(TestPictureScene)
#include "test_picture_scene.moc"
