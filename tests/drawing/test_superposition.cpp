#include "panel_ops.h"
#include "controls/paint_box.h"
#include "support/test_support.h"

#include <QtTest>

using namespace panel_test;

namespace {
struct Row {
    std::vector<CanvasOp> ops;
    std::vector<QLine> wide(const QColor& c) const { return linesOf(ops, c, 2); }
    std::vector<QLine> thin(const QColor& c) const { return linesOf(ops, c, 1); }
};

Row drawRow(TForm1& form, double w1, double w2, int step, int n_steps = 8) {
    form.lesson().sim.step = step;
    form.lesson().sim.n_steps = n_steps;
    // As the second wave row leaves it.
    form.PB1->Canvas().Pen.Width = 1;
    CanvasRecording rec(form.PB1->Canvas());
    form.lesson().DrawSuperposition(230, 30, w1, w2);
    return Row{rec.ops};
}

// The three lines of an arrowhead at x, widening away from the tip at yb.
std::vector<QLine> arrowHead(int x, int yb, int away) {
    std::vector<QLine> lines;
    for (int k = 1; k <= 3; ++k) lines.emplace_back(x - k, yb + away * k, x + k, yb + away * k);
    return lines;
}

std::vector<QLine> concat(std::vector<QLine> a, const std::vector<QLine>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

class TestSuperposition : public QObject {
    Q_OBJECT
private slots:
    void startRow() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.0, 1.0, 0);
        const auto rects = opsOfKind(row.ops, CanvasOp::Rectangle);
        QCOMPARE(rects.size(), size_t(1));
        QCOMPARE(boxOf(rects[0]), QRect(QPoint(2, 169), QPoint(351, 291)));
        QCOMPARE(rects[0].penColor, kWhite);
        QCOMPARE(rects[0].penWidth, 1);
        QCOMPARE(rects[0].brushColor, kWhite);

        QCOMPARE(row.thin(kRed), (std::vector<QLine>{{290, 230, 290, 200}}));
        QCOMPARE(row.thin(kBlue), (std::vector<QLine>{{290, 200, 290, 170}}));
        QCOMPARE(row.thin(kGreen), (std::vector<QLine>{{290, 170, 290, 230}}));
        QCOMPARE(row.thin(kBlack), (std::vector<QLine>{{210, 230, 170, 230}}));

        QCOMPARE(row.wide(kGreen), concat({{210, 230, 210, 170}}, arrowHead(210, 170, 1)));
        QCOMPARE(row.wide(kRed), concat({{190, 230, 190, 200}}, arrowHead(190, 200, 1)));
        QCOMPARE(row.wide(kBlue), concat({{200, 200, 200, 170}}, arrowHead(200, 170, 1)));

        const QImage& picture = form->PB1->picture();
        // The green line back to the origin covers the two phasors.
        QCOMPARE(QColor(picture.pixel(290, 215)), kGreen);
        QCOMPARE(QColor(picture.pixel(190, 215)), kRed);
        QCOMPARE(QColor(picture.pixel(200, 185)), kBlue);
        QCOMPARE(QColor(picture.pixel(210, 175)), kGreen);
        QCOMPARE(QColor(picture.pixel(180, 230)), kBlack);

        // The pen stays blue and 2 pixels wide, which the next clearing uses.
        QCOMPARE(form->PB1->Canvas().Pen.Color, kBlue);
        QCOMPARE(form->PB1->Canvas().Pen.Width, 2);
        CanvasRecording rec(form->PB1->Canvas());
        form->lesson().ClearPhasorPanel();
        QCOMPARE(rec.ops.front().kind, CanvasOp::Rectangle);
        QCOMPARE(rec.ops.front().penWidth, 2);
        QCOMPARE(rec.lines().back().penWidth, 2);
        QCOMPARE(rec.lines().back().penColor, kGray);

    }

    void flatTriangleAtStep2() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.0, 1.0, 2);
        QCOMPARE(row.thin(kRed), (std::vector<QLine>{{290, 230, 260, 230}}));
        QCOMPARE(row.thin(kBlue), (std::vector<QLine>{{260, 230, 230, 230}}));
        QCOMPARE(row.thin(kGreen), (std::vector<QLine>{{230, 230, 290, 230}}));
        // No height, no arrowheads.
        QCOMPARE(row.wide(kGreen), (std::vector<QLine>{{210, 230, 210, 230}}));
        QCOMPARE(row.wide(kRed), (std::vector<QLine>{{190, 230, 190, 230}}));
        QCOMPARE(row.wide(kBlue), (std::vector<QLine>{{200, 230, 200, 230}}));
    }

    void downwardsAtStep4() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.0, 1.0, 4);
        QCOMPARE(row.thin(kBlue), (std::vector<QLine>{{290, 260, 290, 290}}));
        QCOMPARE(row.wide(kGreen), concat({{210, 230, 210, 290}}, arrowHead(210, 290, -1)));
        QCOMPARE(arrowHead(210, 290, -1).back().y1(), 287);
        // The lowest line of the bar is still inside the wiped rectangle.
        const QImage& picture = form->PB1->picture();
        QCOMPARE(QColor(picture.pixel(210, 289)), kGreen);
    }

    void quarterWavelengthApart() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.00, 1.25, 0);
        QCOMPARE(row.thin(kRed), (std::vector<QLine>{{325, 230, 325, 200}}));
        QCOMPARE(row.thin(kBlue), (std::vector<QLine>{{325, 200, 355, 200}}));
        QCOMPARE(row.thin(kGreen), (std::vector<QLine>{{355, 200, 325, 230}}));
        // The blue bar has no height and no arrowhead; green rises like red.
        QCOMPARE(row.wide(kBlue), (std::vector<QLine>{{235, 200, 235, 200}}));
        QCOMPARE(row.wide(kGreen), concat({{245, 230, 245, 200}}, arrowHead(245, 200, 1)));
        QCOMPARE(row.wide(kRed), concat({{225, 230, 225, 200}}, arrowHead(225, 200, 1)));
    }

    void halfWavelengthApartHasNoTriangle() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.50, 1.00, 0);
        QVERIFY(row.thin(kRed).empty());
        QVERIFY(row.thin(kBlue).empty());
        QVERIFY(row.thin(kGreen).empty());
        QCOMPARE(row.wide(kRed), concat({{190, 230, 190, 260}}, arrowHead(190, 260, -1)));
        QCOMPARE(row.wide(kBlue), concat({{200, 260, 200, 230}}, arrowHead(200, 230, 1)));
        QCOMPARE(row.wide(kGreen), (std::vector<QLine>{{210, 230, 210, 230}}));
    }

    // 1.70 - 1.20 is exactly 0.5 in doubles, 2.30 - 1.80 is not.
    void nearlyHalfApart() {
        auto form = StartMainWindow();
        QVERIFY(drawRow(*form, 1.70, 1.20, 1).thin(kGreen).empty());
        const Row row = drawRow(*form, 2.30, 1.80, 1);
        // phase_a = -62: (402 - Round(30 sin -62), 230 - Round(30 cos -62)).
        QCOMPARE(row.thin(kRed), (std::vector<QLine>{{402, 230, 428, 216}}));
        // phase_b = -243 brings the blue phasor back to one pixel short.
        QCOMPARE(row.thin(kBlue), (std::vector<QLine>{{428, 216, 401, 230}}));
        QCOMPARE(row.thin(kGreen), (std::vector<QLine>{{401, 230, 402, 230}}));
        QCOMPARE(QColor(form->PB1->picture().pixel(401, 230)), kGreen);
    }

    // With 16 steps the half degree of the step stays until the lag is
    // taken off: -85 here, while the wave rows' hands stand at -86.
    void sixteenStepsPhase() {
        auto form = StartMainWindow();
        const Row row = drawRow(*form, 1.30, 1.30, 1, 16);
        // sin(-85 deg) * 30 = -29.89 -> -30; cos(-85 deg) * 30 = 2.61 -> 3;
        // at -86 it would be 2.09 -> 2.
        QCOMPARE(row.thin(kRed), (std::vector<QLine>{{332, 230, 362, 227}}));
        CanvasRecording rec(form->PB1->Canvas());
        form->lesson().DrawWaveRow(50, 30, 1.30, kRed);
        QCOMPARE(form->lesson().sim.phase_point, -86);
    }

    // The blue bar's arrowhead follows cb alone: none when cb is 0, even with
    // the bar's tip off the axis.
    void noBlueArrowWhenCbIsZero() {
        auto form = StartMainWindow();
        // Step 1 of 4: the sources at 90 degrees; w2 = 1.0 gives phase_b 90,
        // cb 0; w1 = 1.25 gives phase_a 0, ca 30.
        const Row row = drawRow(*form, 1.25, 1.0, 1, 4);
        QCOMPARE(row.wide(kBlue), (std::vector<QLine>{{200, 200, 200, 200}}));
        QCOMPARE(row.wide(kRed), concat({{190, 230, 190, 200}}, arrowHead(190, 200, 1)));
    }

    // Within the frame, the row sits below the second row's point circle
    // and does not reach up into it.
    void inFrameBelowTheSecondRow() {
        auto form = StartMainWindow();
        form->lesson().sim.w2 = 2.0;
        CanvasRecording rec(form->PB1->Canvas());
        form->lesson().RedrawAll();
        const auto rects = opsOfKind(rec.ops, CanvasOp::Rectangle);
        QCOMPARE(boxOf(rects.back()), QRect(QPoint(2, 169), QPoint(491, 291)));
        const auto ellipses = opsOfKind(rec.ops, CanvasOp::Ellipse);
        QCOMPARE(boxOf(ellipses.back()), QRect(QPoint(400, 100), QPoint(460, 160)));
    }
};

QTEST_MAIN(TestSuperposition)
#include "test_superposition.moc"
