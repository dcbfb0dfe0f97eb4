/*
 * Checks the drawing canvas by painting small figures on an in-memory image and reading the pixels
 * back. Most tests make a fresh Surface, draw through its canvas, and compare single pixels or the
 * bounding box of everything that is no longer white. Others look at pen and brush state, at the
 * list of calls that a recorder collects, and at a paint box shown in a real window. Qt Test runs
 * each private slot by itself, so no picture carries over from one test to the next.
 */
#include "drawing/canvas.h"
#include "controls/paint_box.h"

#include <QtTest>

namespace {
// qRgb sets alpha to 255, and pixel() on an RGB32 image also returns opaque values, so the two can
// be compared directly.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// A canvas on a white image, larger than the figures drawn on it.
struct Surface {
    // The canvas draws through a pointer to the image. Declared in this order, the image is built
    // first and destroyed last.
    QImage image{60, 40, QImage::Format_RGB32};
    std::unique_ptr<TCanvas> canvas;
    Surface() {
        // A new QImage has undefined contents, and inked() counts every pixel that is not white.
        image.fill(white);
        canvas = std::make_unique<TCanvas>(&image);
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }
    // Bounding box of every pixel that is not white.
    QRect inked() const {
        // Uniting an empty rectangle with a pixel gives just that pixel, so a blank image returns
        // QRect(). White drawing goes unseen here, which is why the tests of fills use another
        // background.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != white) box |= QRect(x, y, 1, 1);
        return box;
    }
};
}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void freshCanvasHasBlackThinPenAndWhiteSolidBrush() {
        Surface s;
        QCOMPARE(s.canvas->Pen.Color, QColor(0, 0, 0));
        QCOMPARE(s.canvas->Pen.Width, 1);
        QCOMPARE(s.canvas->Brush.color(), QColor(255, 255, 255));
        QCOMPARE(s.canvas->Brush.style(), BrushStyle::Solid);
    }

    // The order matters to callers: setting a colour after Clear makes the brush fill again, so
    // Clear has to come last.
    void brushRules() {
        CanvasBrush brush;
        brush.setColor(QColor(10, 20, 30));
        brush.setStyle(BrushStyle::Clear);
        QCOMPARE(brush.color(), QColor(255, 255, 255));  // clear forgets the colour
        brush.setColor(QColor(1, 2, 3));
        QCOMPARE(brush.style(), BrushStyle::Solid);  // a colour makes it solid again
        QCOMPARE(brush.color(), QColor(1, 2, 3));
    }

    // Qt Test calls this first and then runs the test of the same name once for each row. The
    // rectangles are given as x, y, width, height: from 5 to 15 the pixels 5 to 14 are set, and
    // from 15 to 5 the pixels 15 down to 6.
    void thinLineLeavesOutItsEndPoint_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("inked");
        QTest::newRow("right") << QPoint(5, 10) << QPoint(15, 10) << QRect(5, 10, 10, 1);
        QTest::newRow("left") << QPoint(15, 10) << QPoint(5, 10) << QRect(6, 10, 10, 1);
        QTest::newRow("down") << QPoint(7, 2) << QPoint(7, 12) << QRect(7, 2, 1, 10);
        QTest::newRow("up") << QPoint(7, 12) << QPoint(7, 2) << QRect(7, 3, 1, 10);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(4, 4) << QRect(0, 0, 4, 4);
        QTest::newRow("diagonal back") << QPoint(4, 4) << QPoint(0, 0) << QRect(1, 1, 4, 4);
        // The ends are 4000000000 apart, more than a 32-bit int can hold, so clipping must not
        // work out this length in int.
        QTest::newRow("far outside") << QPoint(-2000000000, 10) << QPoint(2000000000, 10)
                                     << QRect(0, 10, 60, 1);
        QTest::newRow("steep, clipped") << QPoint(30, -1000000) << QPoint(30, 1000000)
                                        << QRect(30, 0, 1, 40);
        QTest::newRow("onto its start") << QPoint(9, 9) << QPoint(9, 9) << QRect();
    }
    void thinLineLeavesOutItsEndPoint() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, inked);
        Surface s;
        s.canvas->MoveTo(from.x(), from.y());
        s.canvas->LineTo(to.x(), to.y());
        QCOMPARE(s.inked(), inked);
        // The pen moves to the full target, even when that lies off the image or no pixel was
        // drawn.
        QCOMPARE(s.canvas->PenPos(), to);
        if (!inked.isEmpty() && s.image.rect().contains(from)) QCOMPARE(s.at(from.x(), from.y()), black);
    }

    void linesJoinWithoutGapsAndEndWhereTheyStop() {
        Surface s;
        s.canvas->MoveTo(0, 5);
        s.canvas->LineTo(10, 5);
        s.canvas->LineTo(10, 15);
        QCOMPARE(s.at(10, 5), black);  // first end point set by the second line
        QCOMPARE(s.at(10, 15), white);
        // Columns 0 to 10 make a width of 11, but rows 5 to 14 a height of only 10, as the end of
        // the second line stays unset.
        QCOMPARE(s.inked(), QRect(0, 5, 11, 10));
    }

    void wideLinesFollowThePen() {
        Surface s;
        s.canvas->Pen.Width = 2;
        s.canvas->Pen.Color = QColor(255, 0, 0);
        s.canvas->MoveTo(20, 30);
        s.canvas->LineTo(20, 10);
        // Only the thickness and one covered column are checked; on which side the second column
        // falls, and how the ends look, is left open.
        const QRect box = s.inked();
        QCOMPARE(box.width(), 2);
        QVERIFY(box.contains(20, 20));
        QCOMPARE(s.at(20, 20), qRgb(255, 0, 0));
    }

    void boxFiguresStopJustInsideTheirRightAndBottomEdge_data() {
        QTest::addColumn<bool>("ellipse");
        QTest::newRow("rectangle") << false;
        QTest::newRow("ellipse") << true;
    }
    void boxFiguresStopJustInsideTheirRightAndBottomEdge() {
        QFETCH(bool, ellipse);
        Surface s;
        s.canvas->Brush.setColor(QColor(0, 255, 0));
        if (ellipse)
            s.canvas->Ellipse(10, 5, 40, 35);
        else
            s.canvas->Rectangle(10, 5, 40, 35);
        // QRect built from two points includes both, so the figure given as 10, 5, 40, 35 covers
        // columns 10 to 39 and rows 5 to 34. (25, 5) lies at the middle of the top edge, which the
        // ellipse also reaches.
        QCOMPARE(s.inked(), QRect(QPoint(10, 5), QPoint(39, 34)));
        QCOMPARE(s.at(25, 20), qRgb(0, 255, 0));  // filled with the brush
        QCOMPARE(s.at(25, 5), black);             // outlined with the pen
    }

    void clearBrushLeavesTheInsideAlone() {
        Surface s;
        s.image.fill(qRgb(1, 2, 3));
        s.canvas->Brush.setStyle(BrushStyle::Clear);
        s.canvas->Rectangle(10, 5, 40, 35);
        s.canvas->Ellipse(10, 5, 40, 35);
        QCOMPARE(s.at(25, 20), qRgb(1, 2, 3));
        // This corner belongs to the rectangle alone, since the ellipse does not reach it.
        QCOMPARE(s.at(10, 5), black);
    }

    void textCellIsFilledWithASolidBrushOnly() {
        Surface s;
        // The background differs from both the white cell and the black glyph, so either one shows
        // up against it.
        s.image.fill(qRgb(1, 2, 3));
        s.canvas->Brush.setColor(QColor(255, 255, 255));
        s.canvas->TextOut(10, 12, QStringLiteral("0"));
        // The cell's top-left corner is at (10, 12) and painted white.
        QCOMPARE(s.at(10, 12), white);
        QCOMPARE(s.at(9, 12), qRgb(1, 2, 3));
        QCOMPARE(s.at(10, 11), qRgb(1, 2, 3));
        const QRgb before = s.at(40, 12);
        s.canvas->Brush.setStyle(BrushStyle::Clear);
        s.canvas->TextOut(40, 12, QStringLiteral("0"));
        QCOMPARE(s.at(40, 12), before);
        bool inkedGlyph = false;
        // One fully black pixel near the text position is enough, because the exact shape of the
        // digit depends on the font.
        for (int y = 12; y < 30; ++y)
            for (int x = 40; x < 50; ++x) inkedGlyph |= s.at(x, y) == black;
        QVERIFY(inkedGlyph);
    }

    void drawingIsClippedToTheSurface() {
        Surface s;
        s.canvas->Pen.Width = 4;
        s.canvas->Brush.setStyle(BrushStyle::Clear);
        // The image lies deep inside this ellipse, so its outline stays out of view; the black
        // pixels at both edges come from the line.
        s.canvas->Ellipse(-1000000, -1000000, 1000000, 1000000);
        s.canvas->MoveTo(-50, 20);
        s.canvas->LineTo(500, 20);
        QCOMPARE(s.at(0, 20), black);
        QCOMPARE(s.at(59, 20), black);
    }

    void recorderSeesEveryCallWithThePenInForce() {
        Surface s;
        std::vector<CanvasOp> log;
        s.canvas->setRecorder(&log);
        s.canvas->Pen.Color = QColor(0, 0, 255);
        s.canvas->MoveTo(1, 2);
        s.canvas->LineTo(3, 4);
        s.canvas->TextOut(5, 6, QStringLiteral("90"));
        // Changing the pen adds no entry, so the three calls give three entries. The line's entry
        // starts at the point set by MoveTo.
        QCOMPARE(log.size(), size_t(3));
        QCOMPARE(log[1].kind, CanvasOp::LineTo);
        QCOMPARE(QRect(QPoint(log[1].x1, log[1].y1), QPoint(log[1].x2, log[1].y2)),
                 QRect(QPoint(1, 2), QPoint(3, 4)));
        QCOMPARE(log[1].penColor, QColor(0, 0, 255));
        QCOMPARE(log[2].text, QStringLiteral("90"));
    }

    void paintBoxShowsItsPicture() {
        QWidget window;
        auto* box = new TPaintBox(&window, 30, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->Canvas().Brush.setColor(QColor(0, 128, 0));
        box->Canvas().Rectangle(0, 0, 30, 20);
        // The wait runs the event loop, so that a pending repaint can happen before the picture is
        // grabbed.
        QTest::qWait(10);
        const QImage shown = box->grab().toImage();
        QCOMPARE(shown.pixel(15, 10), qRgb(0, 128, 0));
        // A repaint of the window keeps the picture.
        window.repaint();
        QCOMPARE(box->grab().toImage().pixel(15, 10), qRgb(0, 128, 0));
    }
};

// The main function defined here creates the application object that the widgets of the last test
// need.
QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
