#include "panel_ops.h"
#include "drawing/panel_drawing.h"
#include "controls/paint_box.h"
#include "support/test_support.h"

#include <QApplication>
#include <QtTest>

using namespace panel_test;

namespace {
const QColor& rowColour(int y) { return y == 50 ? kRed : kBlue; }

// The ops of one wave row drawn on its own, with the window's state as set.
std::vector<CanvasOp> drawRow(TForm1& form, int y, double w) {
    CanvasRecording rec(form.PB1->Canvas());
    form.lesson().DrawWaveRow(y, 30, w, rowColour(y));
    return rec.ops;
}

std::vector<CanvasOp> texts(const std::vector<CanvasOp>& ops) {
    return opsOfKind(ops, CanvasOp::TextOut);
}
}  // namespace

class TestWaveRows : public QObject {
    Q_OBJECT
private slots:
    void startPicture_data() {
        QTest::addColumn<int>("y");
        QTest::newRow("first row") << 50;
        QTest::newRow("second row") << 130;
    }
    void startPicture() {
        QFETCH(int, y);
        const int dy = y - 50;
        auto form = StartMainWindow();
        CanvasRecording rec(form->PB1->Canvas());
        form->lesson().RedrawAll();
        const QColor colour = rowColour(y);

        const auto ellipses = opsOfKind(rec.ops, CanvasOp::Ellipse);
        QVERIFY(std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasOp& op) {
            return boxOf(op) == QRect(QPoint(20, 20 + dy), QPoint(80, 80 + dy)) &&
                   op.penColor == kBlack && op.penWidth == 1 && op.brushColor == kWhite;
        }));
        QVERIFY(std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasOp& op) {
            return boxOf(op) == QRect(QPoint(260, 20 + dy), QPoint(320, 80 + dy)) &&
                   op.penColor == kBlack && op.penWidth == 1;
        }));

        std::vector<QLine> wide;  // of this row, not the superposition row below
        for (const QLine& l : linesOf(rec.ops, colour, 2))
            if (std::abs(l.y1() - y) <= 30 && std::abs(l.y2() - y) <= 30) wide.push_back(l);
        // Source hand, bar at x0, closing bar, point hand.
        QCOMPARE(wide.size(), size_t(4));
        QCOMPARE(wide[0], QLine(50, 21 + dy, 50, 50 + dy));
        QCOMPARE(wide[1], QLine(100, 50 + dy, 100, 20 + dy));
        QCOMPARE(wide[2], QLine(240, 20 + dy, 240, 50 + dy));
        QCOMPARE(wide[3], QLine(290, 21 + dy, 290, 50 + dy));

        QVERIFY(contains(linesOf(rec.ops, kBlack, 1), QLine(100, 50 + dy, 240, 50 + dy)));
        std::vector<QLine> thin;
        for (const QLine& l : linesOf(rec.ops, colour, 1))
            if (l.y1() < 170) thin.push_back(l);
        const auto curve = pathOf(thin);
        QCOMPARE(curve.size(), size_t(141));
        QCOMPARE(curve.front(), QPoint(100, 20 + dy));
        QCOMPARE(curve[70], QPoint(170, 80 + dy));
        QCOMPARE(curve.back(), QPoint(240, 20 + dy));

        const auto labels = texts(rec.ops);
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const CanvasOp& op) { return op.y1 == y; });
        QVERIFY(label != labels.end());
        QCOMPARE(QPoint(label->x1, label->y1), QPoint(330, y));
        QCOMPARE(label->text, QStringLiteral("0"));
        QCOMPARE(label->brushColor, kWhite);

        // On the picture itself: the curve's trough and crest, the hand.
        const QImage& picture = form->PB1->picture();
        QCOMPARE(QColor(picture.pixel(170, 80 + dy)), colour);
        QCOMPARE(QColor(picture.pixel(239, 20 + dy)), colour);
        QCOMPARE(QColor(picture.pixel(50, 30 + dy)), colour);
        QCOMPARE(QColor(picture.pixel(150, 50 + dy)), kBlack);
    }

    void sourceHandTips_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<QPoint>>("tips");
        QTest::newRow("first row") << 50
            << QList<QPoint>{{50, 21}, {29, 29}, {21, 50}, {29, 70},
                             {50, 79}, {70, 70}, {79, 49}, {70, 29}};
        QTest::newRow("second row") << 130
            << QList<QPoint>{{50, 101}, {29, 109}, {21, 130}, {29, 150},
                             {50, 159}, {70, 150}, {79, 130}, {70, 109}};
    }
    void sourceHandTips() {
        QFETCH(int, y);
        QFETCH(QList<QPoint>, tips);
        auto form = StartMainWindow();
        for (int step = 0; step < 8; ++step) {
            form->lesson().sim.step = step;
            CanvasRecording rec(form->PB1->Canvas());
            phasor::DrawSourcePhasor(form->lesson().Panel(), form->lesson().sim, y, 30, rowColour(y));
            const auto hand = linesOf(rec.ops, rowColour(y), 2);
            QCOMPARE(hand.size(), size_t(1));
            QCOMPARE(hand[0], QLine(tips[step], QPoint(50, y)));
            QCOMPARE(form->PB1->Canvas().Pen.Width, 1);
        }
    }

    // A quarter wavelength past a whole one: the curve ends on the axis, the
    // point hand points right; half a wavelength: it points down.
    void pointPhasor_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<int>("xEnd");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QString>("label");
        QTest::newRow("1.25") << 1.25 << 275 << QPoint(354, 50) << "90";
        QTest::newRow("1.50") << 1.50 << 310 << QPoint(360, 79) << "180";
        QTest::newRow("0: a source clicked") << 0.0 << 100 << QPoint(150, 21) << "0";
    }
    void pointPhasor() {
        QFETCH(double, w);
        QFETCH(int, xEnd);
        QFETCH(QPoint, tip);
        QFETCH(QString, label);
        auto form = StartMainWindow();
        const auto ops = drawRow(*form, 50, w);
        const int xp = xEnd + 50;
        const auto wide = linesOf(ops, kRed, 2);
        QCOMPARE(wide.size(), size_t(4));
        QCOMPARE(wide[3], QLine(tip, QPoint(xp, 50)));
        // The closing bar runs from the last curve point down to the axis.
        QCOMPARE(wide[2].p2(), QPoint(xEnd, 50));
        QCOMPARE(wide[2].p1().x(), xEnd);
        const auto ellipses = opsOfKind(ops, CanvasOp::Ellipse);
        QCOMPARE(boxOf(ellipses.back()), QRect(QPoint(xp - 30, 20), QPoint(xp + 30, 80)));
        const auto t = texts(ops);
        QCOMPARE(t.size(), size_t(1));
        QCOMPARE(QPoint(t[0].x1, t[0].y1), QPoint(xp + 40, 50));
        QCOMPARE(t[0].text, label);
    }

    void zeroDistanceDrawsOnlyTheBar() {
        auto form = StartMainWindow();
        const auto ops = drawRow(*form, 50, 0.0);
        QVERIFY(linesOf(ops, kRed, 1).empty());
        const auto wide = linesOf(ops, kRed, 2);
        QCOMPARE(wide[1], QLine(100, 50, 100, 20));
        QCOMPARE(wide[2], QLine(100, 20, 100, 50));
        QCOMPARE(boxOf(opsOfKind(ops, CanvasOp::Ellipse).back()), QRect(QPoint(120, 20), QPoint(180, 80)));
    }

    // The label rounds the lag, the hand uses the truncated phase_point.
    void labelAndHandPhase_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("phasePoint");
        QTest::newRow("2.30") << 2.30 << "108" << -107;
        QTest::newRow("1.01") << 1.01 << "4" << -3;
        QTest::newRow("1.0625") << 1.0625 << "22" << -22;
        QTest::newRow("1.1875") << 1.1875 << "68" << -67;
        QTest::newRow("1.9986") << 1.9986 << "359" << -359;
        QTest::newRow("1.9987") << 1.9987 << "0" << -359;
        QTest::newRow("3.00") << 3.00 << "0" << 0;
    }
    void labelAndHandPhase() {
        QFETCH(double, w);
        QFETCH(QString, label);
        QFETCH(int, phasePoint);
        auto form = StartMainWindow();
        const auto t = texts(drawRow(*form, 130, w));
        QCOMPARE(t.size(), size_t(1));
        QCOMPARE(t[0].text, label);
        QCOMPARE(form->lesson().sim.phase_point, phasePoint);
    }

    void sixteenSteps() {
        auto form = StartMainWindow();
        form->lesson().sim.n_steps = 16;
        const int expected[] = {-108, -86, -63, -41};
        for (int step = 0; step < 4; ++step) {
            form->lesson().sim.step = step;
            drawRow(*form, 50, 1.30);
            QCOMPARE(form->lesson().sim.phase_point, expected[step]);
        }
    }

    // The point hand at +-270 degrees ends on the axis in the second row and
    // one pixel above it in the first, like the source hand.
    void pointHandAt270() {
        auto form = StartMainWindow();
        form->lesson().sim.step = 6;  // 270 degrees at a whole distance
        const auto first = linesOf(drawRow(*form, 50, 1.0), kRed, 2);
        QCOMPARE(first[3], QLine(319, 49, 290, 50));
        const auto second = linesOf(drawRow(*form, 130, 1.0), kBlue, 2);
        QCOMPARE(second[3], QLine(319, 130, 290, 130));
    }

    // A frame is drawn whole: input that waits (here a handler that changes
    // w2) runs after it, never between its rows.
    void frameSequenceRowsWithNoInputBetween() {
        auto form = StartMainWindow();
        CanvasRecording rec(form->PB1->Canvas());
        size_t opsWhenHandled = 0;
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                opsWhenHandled = rec.ops.size();
                form->lesson().sim.w2 = 1.25;
            },
            Qt::QueuedConnection);
        form->lesson().RedrawAll();
        QCOMPARE(opsWhenHandled, size_t(0));
        QTRY_VERIFY(opsWhenHandled > 0);
        QCOMPARE(opsWhenHandled, rec.ops.size());
        const auto t = texts(rec.ops);
        QCOMPARE(t.size(), size_t(2));
        QCOMPARE(t[0].y1, 50);
        // Both rows read the distances the frame began with.
        QCOMPARE(t[1].text, QStringLiteral("0"));
        QCOMPARE(t[1].y1, 130);
        QCOMPARE(form->lesson().sim.step, 0);
        QCOMPARE(form->lesson().sim.step_prev, 0);
    }

    // Start-up draws no superposition row before its clearings, so their
    // outline is 1 pixel wide; afterwards the pen the row leaves makes it 2.
    void outlineWidthOnThePicture() {
        auto form = StartMainWindow();
        const QImage& picture = form->PB1->picture();
        auto gray = [&](int x, int y) { return QColor(picture.pixel(x, y)) == kGray; };
        // At start-up the panel was cleared twice with the fresh 1-pixel pen
        // (the frame sequence comes after the second clearing).
        QVERIFY(gray(0, 150) && gray(649, 150) && gray(300, 0) && gray(300, 299));
        QVERIFY(!gray(1, 150) && !gray(648, 150) && !gray(300, 1) && !gray(300, 298));
        form->lesson().RedrawAll();
        // The wider pen straddles the outline: at the right and bottom edges
        // both of its pixels fall inside the panel.
        QVERIFY(gray(648, 150) && gray(649, 150) && gray(300, 298) && gray(300, 299));
    }

    // RedrawAll starts afresh from step 0 on a cleared panel.
    void redrawAllClearsAndStartsAtStepZero() {
        auto form = StartMainWindow();
        form->lesson().sim.step = 5;
        form->lesson().sim.step_prev = 5;
        CanvasRecording rec(form->PB1->Canvas());
        form->lesson().RedrawAll();
        QCOMPARE(rec.ops.front().kind, CanvasOp::Rectangle);
        QCOMPARE(boxOf(rec.ops.front()), QRect(QPoint(0, 0), QPoint(650, 300)));
        QCOMPARE(rec.ops.front().penColor, kGray);
        QCOMPARE(form->lesson().sim.step, 0);
        QCOMPARE(form->lesson().sim.step_prev, 0);
        // The frame: four gray lines round the panel.
        const auto frame = linesOf(rec.ops, kGray);
        QCOMPARE(pathOf(frame), (std::vector<QPoint>{{0, 0}, {650, 0}, {650, 300}, {0, 300}, {0, 0}}));
    }
};

QTEST_MAIN(TestWaveRows)
#include "test_wave_rows.moc"
