/*
 * Checks the map of the two sources, which lie at (0, 50) and (0, 150) with 60 pixels to a
 * distance of 1. Data runs both ways: texts in the edit fields give the point P, and a click on
 * the map gives the distances, the texts and a new phasor panel. Each test starts from a fresh
 * window. Where drawing matters, a recording is set up before the action, and the calls it
 * collects are compared in order, sometimes along with pixels of the finished picture. The canvas
 * pen is shared state that outlives a drawing, so some results depend on what was drawn before.
 */
#include "controls/button.h"
#include "runtime/error_display.h"
#include "controls/paint_box.h"
#include "controls/up_down.h"
#include "drawing/map_geometry.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QtTest>

#include <optional>

namespace {
const QColor kGray(128, 128, 128);
const QColor kWhite(255, 255, 255);
// The two greens tell the two ways of drawing apart: 150 for lines to a P built from the texts,
// 128 for lines to a clicked pixel.
const QColor kConstructedGreen(0, 150, 0);
const QColor kClickedGreen(0, 128, 0);

struct Line {
    QPoint from, to;
    QColor colour;
    int width;
};

// Keeps drawing order, with the pen as it was at each call. The short source marks are lines too,
// so a test that wants the lines to P has to take the last two.
std::vector<Line> linesOf(const std::vector<CanvasOp>& ops) {
    std::vector<Line> lines;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo)
            lines.push_back({QPoint(op.x1, op.y1), QPoint(op.x2, op.y2), op.penColor, op.penWidth});
    return lines;
}

// Copies the matching calls in drawing order. The result may be empty, so front() on it relies on
// at least one such call having been recorded.
std::vector<CanvasOp> opsOfKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    std::vector<CanvasOp> result;
    for (const CanvasOp& op : ops)
        if (op.kind == kind) result.push_back(op);
    return result;
}

// How many rows of frame colour the map shows at its top edge, at a column
// no wave front reaches.
int topFrameRows(const QImage& picture) {
    // Column 190 is clear of the circles: (190, 0) is about 196 px from source 1, while the
    // largest circle has radius 180 and a 4 px pen. The height check ends the count if the whole
    // column is gray.
    int rows = 0;
    while (rows < picture.height() && QColor(picture.pixel(190, rows)) == kGray) ++rows;
    return rows;
}
}  // namespace

class TestSourceMap : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    TCanvas& map() { return form->PB2->Canvas(); }

private slots:
    // Runs before every test function and every data row, so texts, distances and pen width left
    // by one row cannot reach the next.
    void init() { form = StartMainWindow(); }
    void cleanup() { form.reset(); }

    // P from the two texts: law of cosines on whole-pixel radii. Where no
    // triangle exists nothing is drawn at all.
    void triangleFromTheTexts_data() {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QPoint>("p");  // (-1, -1): nothing drawn
        const QPoint none(-1, -1);
        // Both radii are 60 and the sources 100 apart, so P lies halfway down at y = 100, and x =
        // sqrt(60^2 - 50^2) = 33.2, drawn at 33.
        QTest::newRow("start") << "1,00" << "1,00" << QPoint(33, 100);
        QTest::newRow("1,67 both") << "1,67" << "1,67" << QPoint(87, 100);
        QTest::newRow("3 both") << "3" << "3" << QPoint(173, 100);
        QTest::newRow("1,5 and 2,5") << "1,5" << "2,5" << QPoint(87, 28);
        QTest::newRow("2,5 and 1,5") << "2,5" << "1,5" << QPoint(87, 172);
        // Radii 60 and 160: 60 + 100 is exactly 160, so the triangle is flat and P falls on the
        // line through the sources, at y = 50 - 60 = -10. It is still drawn, although it lies off
        // the map.
        QTest::newRow("c = 1, above the map") << "1" << "2,67" << QPoint(0, -10);
        QTest::newRow("c = -1, below the map") << "2,67" << "1" << QPoint(0, 210);
        // 2.68 * 60 = 160.8 rounds to 161, one pixel more than 60 + 100, so the circles no longer
        // meet. Together with the 2,67 row this pins the limit.
        QTest::newRow("r2 = 161") << "1" << "2,68" << none;
        QTest::newRow("1 and 3") << "1" << "3" << none;
        // The text has lost decimals: the clicked pixel is 116.6 px from source 2, but 1.94 * 60 =
        // 116.4 gives radius 116, which moves P from y = 50 to 51.
        QTest::newRow("back from a click at (60, 50)") << "1,00" << "1,94" << QPoint(60, 51);
        // 60 * 1.375 = 82.5 and 60 * 1.625 = 97.5: radii 82 and 98, ties to
        // even (83 and 97 would give (74, 87)).
        QTest::newRow("radius ties") << "1,375" << "1,625" << QPoint(74, 86);
    }
    void triangleFromTheTexts() {
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(QPoint, p);
        form->Edit_w1->setText(text1);
        form->Edit_w2->setText(text2);
        const QImage before = form->PB2->picture().copy();
        CanvasRecording recording(map());
        form->lesson().DrawSourceTriangle();
        // Both checks are needed: no call reached the canvas, and the earlier picture is still
        // there, so the triangle is tested before the background is drawn over it.
        if (p == QPoint(-1, -1)) {
            QVERIFY(recording.ops.empty());
            QCOMPARE(form->PB2->picture(), before);
            return;
        }
        const std::vector<CanvasOp>& ops = recording.ops;
        // Guards the step back by four below, and asks for a background ahead of those four calls.
        QVERIFY(ops.size() > 4);
        QCOMPARE(ops.front().kind, CanvasOp::Rectangle);  // the background first
        // The drawing ends with move to P, line to source 1, move to P, line to source 2. A line
        // call holds its start in x1, y1 and its end in x2, y2.
        const CanvasOp* tail = &ops[ops.size() - 4];
        QCOMPARE(tail[0].kind, CanvasOp::MoveTo);
        QCOMPARE(QPoint(tail[0].x1, tail[0].y1), p);
        QCOMPARE(tail[2].kind, CanvasOp::MoveTo);
        QCOMPARE(QPoint(tail[2].x1, tail[2].y1), p);
        for (const CanvasOp* line : {&tail[1], &tail[3]}) {
            QCOMPARE(line->kind, CanvasOp::LineTo);
            QCOMPARE(QPoint(line->x1, line->y1), p);
            QCOMPARE(line->penColor, kConstructedGreen);
            QCOMPARE(line->penWidth, 2);
        }
        QCOMPARE(QPoint(tail[1].x2, tail[1].y2), QPoint(0, 50));
        QCOMPARE(QPoint(tail[3].x2, tail[3].y2), QPoint(0, 150));
    }

    void startPictureShowsPAt33_100() {
        // Midway along the line from P to source 1, 2 px wide.
        const QImage& picture = form->PB2->picture();
        // The exact middle is (16.5, 75), so any green pixel in the 3 by 3 block around (16, 75)
        // will do; which pixels a slanted line fills is left open.
        bool green = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                green |= QColor(picture.pixel(16 + dx, 75 + dy)) == kConstructedGreen;
        QVERIFY(green);
        // (100, 100) is about 112 px from both sources, between the circles of radius 90 and 120,
        // so only background can show there.
        QCOMPARE(QColor(picture.pixel(100, 100)), kWhite);
    }

    // The background, call by call: frame, marks, and the wave fronts of
    // both sources, each source's circles in its two shades.
    void background() {
        CanvasRecording recording(map());
        form->lesson().DrawSourceMap();
        const std::vector<CanvasOp>& ops = recording.ops;
        // Has to come before the indexing below. Call 0 is the frame, 1 to 8 belong to source 1
        // and 9 to 16 to source 2.
        QCOMPARE(ops.size(), size_t(1 + 2 + 6 + 2 + 6));
        const CanvasOp& frame = ops[0];
        QCOMPARE(frame.kind, CanvasOp::Rectangle);
        QCOMPARE(QRect(QPoint(frame.x1, frame.y1), QPoint(frame.x2, frame.y2)), QRect(QPoint(0, 0), QPoint(200, 200)));
        QCOMPARE(frame.penColor, kGray);
        QCOMPARE(frame.brushColor, kWhite);
        QCOMPARE(frame.brushStyle, BrushStyle::Solid);

        // A failed QCOMPARE in here leaves only the lambda, so the checks after the call still
        // run, though the test is marked as failed.
        auto checkSource = [&](size_t first, int y, QColor markColour, QColor half, QColor whole) {
            QCOMPARE(ops[first].kind, CanvasOp::MoveTo);
            QCOMPARE(QPoint(ops[first].x1, ops[first].y1), QPoint(0, y));
            const CanvasOp& mark = ops[first + 1];
            QCOMPARE(mark.kind, CanvasOp::LineTo);
            QCOMPARE(QPoint(mark.x2, mark.y2), QPoint(2, y));
            QCOMPARE(mark.penColor, markColour);
            QCOMPARE(mark.penWidth, 4);
            for (int i = 1; i <= 6; ++i) {
                const CanvasOp& circle = ops[first + 1 + i];
                QCOMPARE(circle.kind, CanvasOp::Ellipse);
                QCOMPARE(QRect(QPoint(circle.x1, circle.y1), QPoint(circle.x2, circle.y2)),
                         QRect(QPoint(-30 * i, y - 30 * i), QPoint(30 * i, y + 30 * i)));
                // Radii grow by 30 px, half a unit of distance: odd circles stand at 0.5, 1.5 and
                // 2.5 in the pale shade, even ones at 1, 2 and 3 in the full one.
                QCOMPARE(circle.penColor, i % 2 ? half : whole);
                QCOMPARE(circle.penWidth, 4);
                QCOMPARE(circle.brushStyle, BrushStyle::Clear);
            }
        };
        // The marks take the colour last used: gray at source 1, the full
        // red of the last circle at source 2.
        checkSource(1, 50, kGray, QColor(255, 174, 174), QColor(255, 0, 0));
        checkSource(9, 150, QColor(255, 0, 0), QColor(160, 160, 255), QColor(0, 0, 200));
        // What the last circle leaves on the canvas. The width matters most, because the next
        // frame is drawn with it.
        QCOMPARE(map().Pen.Width, 4);
        QCOMPARE(map().Pen.Color, QColor(0, 0, 200));
        QCOMPARE(map().Brush.style(), BrushStyle::Clear);
    }

    // The frame is drawn with whatever width the previous drawing left:
    // 4 px at start and after "step", 2 px after a click or an arrow.
    void frameWidths() {
        // The blocks below build on each other: each one's first frame shows the pen width left by
        // the action before it, so their order cannot change.
        const int startRows = topFrameRows(form->PB2->picture());
        {
            CanvasRecording recording(map());
            form->lesson().ClickMap(QPoint(60, 50));
            QCOMPARE(opsOfKind(recording.ops, CanvasOp::Rectangle).front().penWidth, 2);
        }
        QVERIFY(topFrameRows(form->PB2->picture()) < startRows);
        {
            CanvasRecording recording(map());
            form->b_step->click();
            const auto frames = opsOfKind(recording.ops, CanvasOp::Rectangle);
            // The step draws the background twice. The first frame still has the click's 2 px, the
            // second the 4 px of the circles drawn after the first, and that one stays visible.
            QCOMPARE(frames.size(), size_t(2));
            QCOMPARE(frames[0].penWidth, 2);
            QCOMPARE(frames[1].penWidth, 4);
        }
        QCOMPARE(topFrameRows(form->PB2->picture()), startRows);
        {
            CanvasRecording recording(map());
            form->UpDown1->press(TUpDown::btNext);
            QCOMPARE(opsOfKind(recording.ops, CanvasOp::Rectangle).front().penWidth, 2);
        }
    }

    // Any button, any modifier: lines from the pixel to both sources, the
    // distances unrounded in the state, rounded in the fields, and the
    // panel started again with the unrounded values.
    void click_data() {
        // Button and modifiers travel as plain ints and are cast back to the Qt types when the
        // mouse press is sent.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("w1");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<int>("position1");
        QTest::addColumn<double>("w2");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<int>("position2");
        // Distances are pixels divided by 60: 60 / 60 = 1 and sqrt(60^2 + 100^2) / 60 = 1.94365.
        // The up-down position is the rounded text in hundredths, here 194.
        QTest::newRow("(60, 50)") << int(Qt::LeftButton) << 0 << QPoint(60, 50) << 1.0 << "1,00"
                                  << 100 << 1.9436506316151 << "1,94" << 194;
        QTest::newRow("(60, 50), right with shift") << int(Qt::RightButton) << int(Qt::ShiftModifier)
                                                    << QPoint(60, 50) << 1.0 << "1,00" << 100
                                                    << 1.9436506316151 << "1,94" << 194;
        QTest::newRow("on source 1, middle button") << int(Qt::MiddleButton) << 0 << QPoint(0, 50) << 0.0
                                                    << "0,00" << 0 << 1.6666666666667 << "1,67" << 167;
        // Source 1 is sqrt(199^2 + 149^2) = 248.6 px away, hence 4.1433. Its axis would end at 100
        // + 580 = 680, so the panel check below skips it, while source 2 ends at 578 and is
        // checked.
        QTest::newRow("far corner, control") << int(Qt::LeftButton) << int(Qt::ControlModifier)
                                             << QPoint(199, 199) << 4.1433346742 << "4,14" << 414
                                             << 3.4157315794 << "3,42" << 342;
    }
    void click() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(QPoint, at);
        QFETCH(double, w1);
        QFETCH(QString, text1);
        QFETCH(int, position1);
        QFETCH(double, w2);
        QFETCH(QString, text2);
        QFETCH(int, position2);
        CanvasRecording recording(map());
        CanvasRecording panel(form->PB1->Canvas());
        QTest::mousePress(form->PB2, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), at);

        QCOMPARE(recording.ops.front().kind, CanvasOp::Rectangle);
        const std::vector<Line> lines = linesOf(recording.ops);
        QVERIFY(lines.size() >= 2);
        const Line& toSource1 = lines[lines.size() - 2];
        const Line& toSource2 = lines.back();
        QCOMPARE(toSource1.from, at);
        QCOMPARE(toSource1.to, QPoint(0, 50));
        QCOMPARE(toSource2.from, at);
        QCOMPARE(toSource2.to, QPoint(0, 150));
        for (const Line* line : {&toSource1, &toSource2}) {
            QCOMPARE(line->colour, kClickedGreen);
            QCOMPARE(line->width, 2);
        }

        // The tolerance is tight enough to catch a rounded value: 1.94 would be off by more than
        // 0.003.
        QVERIFY(std::fabs(form->lesson().sim.w1 - w1) < 1e-9);
        QVERIFY(std::fabs(form->lesson().sim.w2 - w2) < 1e-9);
        QCOMPARE(form->Edit_w1->text(), text1);
        QCOMPARE(form->Edit_w2->text(), text2);
        QCOMPARE(form->UpDown1->Position(), position1);
        QCOMPARE(form->UpDown2->Position(), position2);
        // Where the axis runs past the panel's right edge, where it ends is
        // the panel's affair.
        const int end1 = 100 + qRound(140 * w1), end2 = 100 + qRound(140 * w2);
        if (end1 < 650) QCOMPARE(AxisEnds(panel.ops, 50), QList<int>{end1});
        if (end2 < 650) QCOMPARE(AxisEnds(panel.ops, 130), QList<int>{end2});
    }

    // The panel takes the click's distances, not their two-decimal texts.
    void panelUsesUnroundedDistances() {
        CanvasRecording panel(form->PB1->Canvas());
        // w2 = sqrt(2^2 + 1^2) / 60 = 0.0372..., 140 w2 = 5.2 -> 5; the
        // text 0,04 would give 6.
        form->lesson().ClickMap(QPoint(2, 149));
        QCOMPARE(form->Edit_w2->text(), "0,04");
        QCOMPARE(AxisEnds(panel.ops, 130), QList<int>{105});
    }

    void errorInATextDrawsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::newRow("abc") << "abc" << "'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("empty") << "" << "'' ist kein gültiger Gleitkommawert.";
    }
    // The bad text sits in the second field while the first one is valid, so an empty recording
    // shows that both texts are converted before the first canvas call.
    void errorInATextDrawsNothing() {
        QFETCH(QString, text);
        QFETCH(QString, box);
        form->Edit_w2->setText(text);
        ErrorRecorder errors;
        CanvasRecording recording(map());
        RunHandler([this] { form->lesson().DrawSourceTriangle(); });
        QCOMPARE(errors.texts, QStringList{box});
        QVERIFY(recording.ops.empty());
    }

    void constructionWithoutDrawing_data() {
        QTest::addColumn<double>("w1");
        QTest::addColumn<double>("w2");
        QTest::addColumn<bool>("exists");
        // Radius 60 around source 1 and 0 around source 2, which is 100 px away: the two have no
        // point in common.
        QTest::newRow("zero radius") << 1.0 << 0.0 << false;
        // Circles this large would cross in plain geometry, but 60 * 1e300 squared exceeds the
        // range of a double, and the expected answer is an empty result.
        QTest::newRow("far beyond the map") << 1e300 << 1e300 << false;
    }
    void constructionWithoutDrawing() {
        QFETCH(double, w1);
        QFETCH(double, w2);
        QFETCH(bool, exists);
        QCOMPARE(ConstructPointP(w1, w2).has_value(), exists);
    }
};

QTEST_MAIN(TestSourceMap)
#include "test_source_map.moc"
