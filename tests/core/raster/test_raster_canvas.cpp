/*
 * Checks what a Canvas call leaves behind: pixels in the buffer, pen, brush and position in the
 * CanvasState, boxes in the changed area, and entries in a recorder's log. The tests that draw do
 * so through a Surface, whose background differs from its pen and brush, so a pixel that is no
 * longer kBackground must have been drawn. The last two tests leave the canvas out and check the
 * rectangles and pixel runs underneath.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace raster;
using namespace raster_test;

// Other tests lean on these defaults: Surface replaces just the two colours, so the pen stays 1
// wide and the brush solid until a test changes them.
TEST(Canvas, FreshStateHasBlackThinPenWhiteSolidBrushAndTheSmallFont) {
    const CanvasState s;
    EXPECT_EQ(s.pen.colour, kBlack);
    EXPECT_EQ(s.pen.width, 1);
    EXPECT_EQ(s.brush.color(), kWhite);
    EXPECT_EQ(s.brush.style(), BrushStyle::Solid);
    EXPECT_EQ(s.fontPixelSize, 11);
    EXPECT_EQ(s.fontColour, kBlack);
    EXPECT_EQ(s.position, (Point{0, 0}));
}

// The order of the two setters matters: a colour set after Clear brings the filling back, so a
// caller who wants an outline alone must set Clear last.
TEST(Canvas, BrushRules) {
    Brush brush;
    brush.setColor(Rgb(10, 20, 30));
    brush.setStyle(BrushStyle::Clear);
    EXPECT_EQ(brush.color(), kWhite);  // clear forgets the colour
    brush.setColor(Rgb(1, 2, 3));
    EXPECT_EQ(brush.style(), BrushStyle::Solid);  // a colour makes it solid again
    EXPECT_EQ(brush.color(), Rgb(1, 2, 3));
}

// The state lives outside the canvas: a second canvas on the same state
// goes on where the first one stopped.
TEST(Canvas, StateOutlivesTheCanvas) {
    PixelBuffer buffer(20, 20, kBackground);
    CanvasState state;
    {
        Canvas first(buffer, state);
        first.pen().width = 2;
        first.MoveTo(3, 4);
    }
    // The first canvas is gone by now, so the position and the pen width can come from the shared
    // state alone.
    Canvas second(buffer, state);
    EXPECT_EQ(second.PenPos(), (Point{3, 4}));
    EXPECT_EQ(second.pen().width, 2);
}

// Whoever shows the buffer copies only the changed area: it must hold
// every pixel a call changed, for every kind of call, near the edges and
// far outside too.
TEST(Canvas, ChangedAreaHoldsEveryChangedPixel) {
    using Draw = std::function<void(Canvas&)>;
    struct Case {
        const char* name;
        Draw draw;
    };
    auto line = [](int width, Point a, Point b) {
        // Captured by copy, because width, a and b are gone by the time the loop below runs the
        // drawing.
        return [=](Canvas& c) {
            c.pen().width = width;
            c.MoveTo(a.x, a.y);
            c.LineTo(b.x, b.y);
        };
    };
    const Case cases[] = {
        {"thin line", line(1, {3, 4}, {50, 30})},
        {"thin line leaving", line(1, {30, 20}, {-500, 9})},
        {"wide line", line(2, {57, 3}, {40, 35})},
        {"wide line across", line(4, {-100, -80}, {200, 150})},
        {"stub at the edge", line(4, {0, 0}, {2, 0})},
        {"rectangle", [](Canvas& c) { c.Rectangle(5, 6, 30, 20); }},
        {"wide rectangle over the edge",
         [](Canvas& c) {
             // By the outlines in the figure tests, this frame covers columns -5 to -2 and 60 to
             // 63, and rows -5 to -2 and 40 to 43. All of it misses the 60 x 40 buffer, so the
             // filling alone changes pixels.
             c.pen().width = 4;
             c.Rectangle(-3, -3, 63, 43);
         }},
        {"ellipse", [](Canvas& c) { c.Ellipse(10, 5, 40, 35); }},
        {"wave front",
         [](Canvas& c) {
             c.pen().width = 4;
             c.brush().setStyle(BrushStyle::Clear);
             // A circle of radius 60 around (0, 50), below the buffer: just an arc crosses it,
             // from about (33, 0) to (59, 39).
             c.Ellipse(-60, -10, 60, 110);
         }},
        {"huge ellipse", [](Canvas& c) { c.Ellipse(INT_MIN, -5, INT_MAX, 30); }},
        {"text", [](Canvas& c) { c.TextOut(20, 10, "Schritt: 3"); }},
        {"glyph reaching left of its cell", [](Canvas& c) { c.TextOut(10, 25, "J"); }},
    };
    for (const Case& c : cases) {
        Surface s(60, 40);
        c.draw(s.canvas);
        const Boxes area = s.canvas.TakeChangedArea();
        // Without this flag a case that drew nothing would pass the loop unchecked.
        bool changedAny = false;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (s.buffer.at(x, y) != kBackground) {
                    changedAny = true;
                    ASSERT_TRUE(area.contains(x, y)) << c.name << ": (" << x << ", " << y << ")";
                }
        EXPECT_TRUE(changedAny) << c.name;
        // Clipping to the buffer must change nothing: the boxes may not reach outside it, or
        // whoever copies them would too.
        EXPECT_EQ(area.intersected(s.buffer.rect()), area) << c.name;
        EXPECT_TRUE(s.canvas.TakeChangedArea().empty()) << c.name << ": taken once";
    }
}

TEST(Canvas, ChangedAreaGathersUntilTaken) {
    Surface s(60, 40);
    s.canvas.Rectangle(2, 3, 5, 6);
    s.canvas.Rectangle(50, 30, 53, 33);
    // Far apart: two boxes, not the one around both.
    const Boxes both = s.canvas.TakeChangedArea();
    EXPECT_EQ(both.size(), 2u);
    // Rectangle stops before its right and bottom edge, so the columns run from 2 to 52 and the
    // rows from 3 to 32: 51 by 30.
    EXPECT_EQ(both.bounds(), (Rect{2, 3, 51, 30}));
    s.canvas.MoveTo(10, 10);
    s.canvas.LineTo(10, 10);  // no pixel
    s.canvas.Rectangle(-20, -20, -10, -10);
    EXPECT_TRUE(s.canvas.TakeChangedArea().empty());
}

TEST(Canvas, RecorderSeesEveryCallWithThePenInForce) {
    Surface s(60, 40);
    std::vector<CanvasOp> log;
    s.canvas.setRecorder(&log);
    s.canvas.pen().colour = Rgb(0, 0, 255);
    s.canvas.MoveTo(1, 2);
    s.canvas.LineTo(3, 4);
    s.canvas.pen().width = 4;
    s.canvas.brush().setStyle(BrushStyle::Clear);
    s.canvas.Ellipse(5, 6, 7, 8);
    s.canvas.brush().setColor(Rgb(9, 9, 9));
    s.canvas.Rectangle(10, 11, 12, 13);
    s.canvas.TextOut(5, 6, "90");
    s.canvas.setRecorder(nullptr);
    s.canvas.MoveTo(0, 0);
    // Five drawing and moving calls. Changes to pen and brush make no entry of their own, and the
    // last MoveTo comes after the recorder was removed.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].kind, CanvasOp::MoveTo);
    EXPECT_EQ(log[1].kind, CanvasOp::LineTo);
    // Rect just carries four numbers here: the line's start, taken from the MoveTo before it, and
    // its end.
    EXPECT_EQ((Rect{log[1].x1, log[1].y1, log[1].x2, log[1].y2}), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(log[1].penColor, Rgb(0, 0, 255));
    EXPECT_EQ(log[1].penWidth, 1);
    EXPECT_EQ(log[2].kind, CanvasOp::Ellipse);
    EXPECT_EQ(log[2].penWidth, 4);
    EXPECT_EQ(log[2].brushStyle, BrushStyle::Clear);
    EXPECT_EQ(log[2].brushColor, kWhite);
    EXPECT_EQ(log[3].kind, CanvasOp::Rectangle);
    EXPECT_EQ((Rect{log[3].x1, log[3].y1, log[3].x2, log[3].y2}), (Rect{10, 11, 12, 13}));
    EXPECT_EQ(log[3].brushColor, Rgb(9, 9, 9));
    EXPECT_EQ(log[4].kind, CanvasOp::TextOut);
    EXPECT_EQ(log[4].text, "90");
    EXPECT_EQ((Point{log[4].x1, log[4].y1}), (Point{5, 6}));
}

TEST(PixelBuffer, RectanglesAndFilling) {
    const Rect a{2, 3, 4, 5}, b{10, 1, 2, 2};
    // Columns 2 to 11 and rows 1 to 7 hold both.
    EXPECT_EQ(a.united(b), (Rect{2, 1, 10, 7}));
    EXPECT_EQ(a.united(Rect{}), a);  // an empty one adds nothing
    EXPECT_EQ((Rect{50, 50, 0, 3}).united(a), a);
    EXPECT_TRUE(a.intersected(b).empty());
    EXPECT_EQ(a.intersected(Rect{4, 0, 10, 4}), (Rect{4, 3, 2, 1}));

    PixelBuffer buffer(6, 4, kBackground);
    // Columns -3 to 1 and rows 2 to 10, of which columns 0 and 1 in rows 2 and 3 lie in the
    // buffer.
    buffer.fillRect({-3, 2, 5, 9}, kPen);
    const std::vector<std::string> expected = {"......", "......", "##....", "##...."};
    EXPECT_EQ(Picture(buffer), expected);
    buffer.set(-1, 0, kPen);
    buffer.set(6, 0, kPen);
    EXPECT_EQ(Picture(buffer), expected);  // outside: left alone
}

// Runs of every length up to well past the first copied block, at every
// start in a word: exactly their own pixels, none before or after.
TEST(PixelBuffer, RunsOfAnyLengthFillExactlyThemselves) {
    for (int start = 0; start < 4; ++start) {
        for (int length = 0; length <= 150; ++length) {
            // The longest run, 150 from start 3, ends at pixel 152, which leaves seven background
            // pixels to show an overrun.
            std::vector<Colour> row(160, kBackground);
            FillPixels(row.data() + start, std::size_t(length), kPen);
            for (int x = 0; x < 160; ++x)
                ASSERT_EQ(row[std::size_t(x)], x >= start && x < start + length ? kPen : kBackground)
                    << "start " << start << ", length " << length << ", pixel " << x;
        }
    }
    PixelBuffer big(1000, 3, kBackground);
    big.fill(kBrush);
    EXPECT_EQ(Inked(big), big.rect());
    // The box around the ink would not show a hole inside, so each pixel is compared as well.
    for (Colour c : big.pixels()) ASSERT_EQ(c, kBrush);
}
