// Whole pictures of the phasor panel: the erase pass, and that leaving out
// what lies beyond the panel changes no pixel.

#include "panel_ops.h"
#include "drawing/panel_drawing.h"
#include "controls/paint_box.h"
#include "support/test_support.h"

#include <QtTest>

#include <limits>

using namespace panel_test;

namespace {
// The same frames as the window draws them, but onto a canvas of our own
// whose reach is vast, so that nothing is left out: the drawing in full.
class FullDrawing {
public:
    FullDrawing(const QImage& start, const TCanvas& like, const SimulationState& state)
        : image_(start), canvas_(&image_), state_(state) {
        canvas_.Pen = like.Pen;
        canvas_.Brush = like.Brush;
        canvas_.Font = like.Font;
    }
    PanelTarget target() {
        return PanelTarget{canvas_, image_.size(), QRect(-1000000, -1000000, 2000000, 2000000)};
    }
    void clear() { phasor::ClearPanel(target()); }
    void frame() {
        row(50, state_.w1, kRed);
        row(130, state_.w2, kBlue);
        phasor::DrawSuperposition(target(), state_, 230, 30, state_.w1, state_.w2);
    }
    SimulationState& state() { return state_; }
    const QImage& image() const { return image_; }

private:
    void row(int y, double w, const QColor& colour) {
        phasor::DrawSourcePhasor(target(), state_, y, 30, colour);
        phasor::DrawWaveTrace(target(), state_, y, 30, w, colour);
        phasor::DrawPointPhasor(target(), state_, y, 30, w, colour);
    }
    QImage image_;
    TCanvas canvas_;
    SimulationState state_;
};

// A run of frames as the run loop draws them: advance, draw, remember.
void runFrames(TForm1& form, int frames) {
    for (int i = 0; i < frames; ++i) {
        form.lesson().sim.step = AdvanceStep(form.lesson().sim.step, form.lesson().sim.n_steps);
        form.lesson().DrawFrameSequence();
        form.lesson().sim.step_prev = form.lesson().sim.step;
    }
}

void blankFrameColumns(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        picture.setPixel(0, y, qRgb(0, 0, 0));
        picture.setPixel(1, y, qRgb(0, 0, 0));
    }
}

QString where(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral("first at (%1, %2)").arg(x).arg(y);
    return {};
}

// A started window whose next frames use the row's distances and step count.
std::unique_ptr<TForm1> windowFor(double w1, double w2, int n_steps) {
    auto form = StartMainWindow();
    form->lesson().sim.w1 = w1;
    form->lesson().sim.w2 = w2;
    form->lesson().sim.n_steps = n_steps;
    return form;
}
}  // namespace

class TestPanelPictures : public QObject {
    Q_OBJECT
private slots:
    void distances_data() {
        QTest::addColumn<double>("w1");
        QTest::addColumn<double>("w2");
        QTest::addColumn<int>("n_steps");
        QTest::newRow("start") << 1.0 << 1.0 << 8;
        QTest::newRow("usual") << 1.37 << 2.81 << 12;
        QTest::newRow("label cut at the edge") << 3.3 << 3.5 << 8;
        QTest::newRow("map corner") << 4.15 << 0.0 << 16;
        QTest::newRow("trace past the edge") << 5.2 << 4.0 << 8;
        QTest::newRow("far right") << 50.3 << 17.0 << 4;
        QTest::newRow("negative, row partly visible") << -0.4 << -1.3 << 8;
        QTest::newRow("negative, far left") << -3.7 << -50.25 << 16;
        QTest::newRow("mixed") << -0.9 << 4.4 << 12;
    }

    // The panel leaves out whatever lies beyond it; the picture is the same
    // as when everything is drawn, frame after frame.
    void sameAsDrawnInFull_data() { distances_data(); }
    void sameAsDrawnInFull() {
        QFETCH(double, w1);
        QFETCH(double, w2);
        QFETCH(int, n_steps);
        auto form = windowFor(w1, w2, n_steps);
        FullDrawing full(form->PB1->picture(), form->PB1->Canvas(), form->lesson().sim);

        form->lesson().RedrawAll();
        full.clear();
        full.state().step = 0;
        full.frame();
        QVERIFY2(form->PB1->picture() == full.image(), qPrintable(where(form->PB1->picture(), full.image())));
        for (int i = 0; i < n_steps + 2; ++i) {
            full.state().step_prev = form->lesson().sim.step;
            runFrames(*form, 1);
            full.state().step = form->lesson().sim.step;
            full.frame();
            QVERIFY2(form->PB1->picture() == full.image(),
                     qPrintable(QStringLiteral("frame %1: ").arg(i) + where(form->PB1->picture(), full.image())));
        }
    }

    // Erasing the previous frame leaves nothing of it: the picture after two
    // frames equals the second frame drawn on a cleared panel (whose erase
    // pass cuts the same gaps into the axes). The two columns of the frame
    // at the left edge are left out: the superposition row's wipe spares
    // them, and a triangle drawn far enough left (a negative distance) stays
    // on them until the panel is cleared.
    void erasePassLeavesNoTrace_data() { distances_data(); }
    void erasePassLeavesNoTrace() {
        QFETCH(double, w1);
        QFETCH(double, w2);
        QFETCH(int, n_steps);
        auto form = windowFor(w1, w2, n_steps);
        for (int start = 0; start < n_steps; ++start) {
            form->lesson().ClearPhasorPanel();
            form->lesson().sim.step = start;
            form->lesson().DrawFrameSequence();
            form->lesson().sim.step_prev = start;
            runFrames(*form, 1);
            QImage sequential = form->PB1->picture().copy();
            blankFrameColumns(sequential);

            form->lesson().ClearPhasorPanel();
            form->lesson().sim.step_prev = start;
            form->lesson().DrawFrameSequence();
            form->lesson().sim.step_prev = form->lesson().sim.step;
            QImage fresh = form->PB1->picture().copy();
            blankFrameColumns(fresh);
            QVERIFY2(fresh == sequential, qPrintable(QStringLiteral("from step %1: ").arg(start) +
                                                     where(fresh, sequential)));
        }
    }

    // Distances that no longer fit a trace of int pixels draw the same as
    // any other distance whose trace runs past the panel's edge with the
    // same fraction, and no call reaches far beyond the panel.
    void farDistances_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("sameAs");
        QTest::newRow("1e12") << 1e12 << 10.0;
        QTest::newRow("1e12 + 0.25") << 1e12 + 0.25 << 10.25;
        QTest::newRow("-1e12") << -1e12 << -10.0;
        QTest::newRow("max") << std::numeric_limits<double>::max() << 10.0;
        QTest::newRow("lowest") << std::numeric_limits<double>::lowest() << -10.0;
        QTest::newRow("2^31 / 140") << 15339168.0 << 10.0;
    }
    void farDistances() {
        QFETCH(double, w);
        QFETCH(double, sameAs);
        auto draw = [](double w1, double w2, std::vector<CanvasOp>* ops) {
            auto form = StartMainWindow();
            form->lesson().sim.w1 = w1;
            form->lesson().sim.w2 = w2;
            CanvasRecording rec(form->PB1->Canvas());
            form->lesson().RedrawAll();
            runFrames(*form, 3);
            if (ops) *ops = rec.ops;
            return form->PB1->picture().copy();
        };
        std::vector<CanvasOp> ops;
        QVERIFY(draw(w, w, &ops) == draw(sameAs, sameAs, nullptr));
        QVERIFY(draw(1.3, w, nullptr) == draw(1.3, sameAs, nullptr));
        // At most the points across the panel: four frames of two passes.
        QVERIFY2(linesOf(ops, kRed, 1).size() <= 4 * 2 * 650, qPrintable(QString::number(ops.size())));
        for (const auto& op : ops) {
            QVERIFY(op.x1 > -100 && op.x1 < 750 && op.x2 > -100 && op.x2 < 750);
            QVERIFY(op.y1 > -100 && op.y1 < 400 && op.y2 > -100 && op.y2 < 400);
        }
    }
};

QTEST_MAIN(TestPanelPictures)
#include "test_panel_pictures.moc"
