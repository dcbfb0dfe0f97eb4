#include "picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

using namespace raster;
using namespace raster_test;

namespace {

struct Golden {
    int penWidth;
    std::vector<std::string> picture;
};

std::vector<std::string> Draw(bool ellipse, int penWidth, int x1, int y1, int x2, int y2, int width,
                              int height) {
    Surface s(width, height);
    s.canvas.pen().width = penWidth;
    if (ellipse)
        s.canvas.Ellipse(x1, y1, x2, y2);
    else
        s.canvas.Rectangle(x1, y1, x2, y2);
    return Picture(s.buffer);
}

}  // namespace

// As QPainter drew them before, without smoothing: a 1-pixel outline on
// the box's outer pixels, a wider one centred on the line along their
// top-left corners, so it reaches out by half the pen over the top and left
// edge and one pixel less over the others.
TEST(Figures, RectangleWithEachPen) {
    const Golden cases[] = {
        {1,
         {"................", "................", "................", "....#######.....",
          "....#ooooo#.....", "....#ooooo#.....", "....#ooooo#.....", "....#ooooo#.....",
          "....#ooooo#.....", "....#######.....", "................", "................"}},
        {2,
         {"................", "................", "...########.....", "...########.....",
          "...##oooo##.....", "...##oooo##.....", "...##oooo##.....", "...##oooo##.....",
          "...########.....", "...########.....", "................", "................"}},
        {4,
         {"................", "..##########....", "..##########....", "..##########....",
          "..##########....", "..####oo####....", "..####oo####....", "..##########....",
          "..##########....", "..##########....", "..##########....", "................"}},
    };
    for (const Golden& g : cases)
        EXPECT_EQ(Draw(false, g.penWidth, 4, 3, 11, 10, 16, 12), g.picture) << "pen " << g.penWidth;
}

// A box one pixel wide: nothing for a single pixel; the thin pen draws a
// line; a wide pen's miter joins stretch it to twice the pen width beyond
// both ends, as the toolkit's did.
TEST(Figures, RectangleOfOnePixelWidth) {
    struct Case {
        int penWidth;
        int x1, y1, x2, y2;
        Rect inked;
    };
    const Case cases[] = {
        {1, 10, 11, 11, 12, {}},
        {1, 10, 11, 11, 16, {10, 11, 1, 5}},
        {2, 10, 11, 11, 16, {9, 7, 2, 12}},
        {4, 10, 11, 14, 12, {2, 9, 19, 4}},
    };
    for (const Case& c : cases) {
        Surface s(30, 30);
        s.canvas.pen().width = c.penWidth;
        s.canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Inked(s.buffer), c.inked) << "pen " << c.penWidth << " box " << c.x2 - c.x1 << "x"
                                            << c.y2 - c.y1;
    }
}

// The thin pen's circles are the panel's, and match the toolkit's pixel for
// pixel, an odd and an even box alike.
TEST(Figures, EllipseWithTheThinPen) {
    const std::vector<std::string> circle = {
        "......................", "......................", "......................",
        ".......######.........", "......#oooooo#........", ".....#oooooooo#.......",
        "....#oooooooooo#......", "....#oooooooooo#......", "....#oooooooooo#......",
        "....#oooooooooo#......", "....#oooooooooo#......", "....#oooooooooo#......",
        "....#oooooooooo#......", ".....#oooooooo#.......", "......#oooooo#........",
        ".......######.........", "......................", "......................",
    };
    EXPECT_EQ(Draw(true, 1, 4, 3, 16, 16, 22, 18), circle);
    const std::vector<std::string> oval = {
        "......................", "......................", "......................",
        "........#####.........", "......##ooooo##.......", ".....#ooooooooo#......",
        ".....#ooooooooo#......", "....#ooooooooooo#.....", "....#ooooooooooo#.....",
        ".....#ooooooooo#......", ".....#ooooooooo#......", "......##ooooo##.......",
        "........#####.........", "......................",
    };
    EXPECT_EQ(Draw(true, 1, 4, 3, 17, 13, 22, 14), oval);
}

// Wider pens: the band of the pen's width around the ellipse. These boxes
// come out exactly as the toolkit drew them; others may differ from it by
// single pixels along the band's edges.
TEST(Figures, EllipseWithWidePens) {
    struct Case {
        int penWidth;
        int x2, y2;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {2, 18, 17,
         {"......................", "......................", "........#####.........",
          "......#########.......", ".....###ooooo###......", "....###ooooooo###.....",
          "....##ooooooooo##.....", "...##ooooooooooo##....", "...##ooooooooooo##....",
          "...##ooooooooooo##....", "...##ooooooooooo##....", "...##ooooooooooo##....",
          "....##ooooooooo##.....", "....###ooooooo###.....", ".....###ooooo###......",
          "......#########.......", "........#####.........", "......................"}},
        {4, 18, 17,
         {"......................", "........#####.........", "......#########.......",
          ".....###########......", "....#############.....", "...#####ooooo#####....",
          "...####ooooooo####....", "..####ooooooooo####...", "..####ooooooooo####...",
          "..####ooooooooo####...", "..####ooooooooo####...", "..####ooooooooo####...",
          "...####ooooooo####....", "...#####ooooo#####....", "....#############.....",
          ".....###########......", "......#########.......", "........#####........."}},
        {2, 19, 12,
         {"......................", "......................", "........######........",
          ".....############.....", "....####oooooo####....", "...###oooooooooo###...",
          "...##oooooooooooo##...", "...##oooooooooooo##...", "...###oooooooooo###...",
          "....####oooooo####....", ".....############.....", "........######........",
          "......................", "......................"}},
        {4, 19, 12,
         {"......................", "........######........", ".....############.....",
          "....##############....", "...################...", "..######oooooo######..",
          "..####oooooooooo####..", "..####oooooooooo####..", "..######oooooo######..",
          "...################...", "....##############....", ".....############.....",
          "........######........", "......................"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draw(true, c.penWidth, 4, 3, c.x2, c.y2, 22, int(c.picture.size())), c.picture)
            << "pen " << c.penWidth << ", box to " << c.x2 << ", " << c.y2;
}

TEST(Figures, BoxFiguresStopJustInsideTheirRightAndBottomEdge) {
    for (const bool ellipse : {false, true}) {
        Surface s(60, 40);
        if (ellipse)
            s.canvas.Ellipse(10, 5, 40, 35);
        else
            s.canvas.Rectangle(10, 5, 40, 35);
        EXPECT_EQ(Inked(s.buffer), (Rect{10, 5, 30, 30})) << (ellipse ? "ellipse" : "rectangle");
        EXPECT_EQ(s.buffer.at(25, 20), kBrush);
        EXPECT_EQ(s.buffer.at(25, 5), kPen);
    }
}

TEST(Figures, ClearBrushLeavesTheInsideAlone) {
    for (const int pen : {1, 2, 4})
        for (const bool ellipse : {false, true}) {
            Surface s(60, 40);
            s.canvas.pen().width = pen;
            s.canvas.brush().setStyle(BrushStyle::Clear);
            if (ellipse)
                s.canvas.Ellipse(10, 5, 40, 35);
            else
                s.canvas.Rectangle(10, 5, 40, 35);
            EXPECT_EQ(s.buffer.at(25, 20), kBackground) << "pen " << pen;
            EXPECT_EQ(s.buffer.at(25, 5), kPen) << "pen " << pen;
        }
}

TEST(Figures, BoxWithoutSizeDrawsNothing) {
    for (const bool ellipse : {false, true})
        for (const Rect box : {Rect{10, 10, 0, 5}, Rect{10, 10, 5, 0}, Rect{10, 10, -3, -3}}) {
            Surface s(30, 30);
            s.canvas.pen().width = 4;
            if (ellipse)
                s.canvas.Ellipse(box.left, box.top, box.left + box.width, box.top + box.height);
            else
                s.canvas.Rectangle(box.left, box.top, box.left + box.width, box.top + box.height);
            EXPECT_TRUE(Inked(s.buffer).empty());
        }
}

// Figures of any int size cost what the buffer's rows cost: the map's wave
// fronts reach far beyond it, and nothing bounds what a caller passes.
TEST(Figures, FarOutsideFiguresAreClippedInBoundedTime) {
    const auto start = std::chrono::steady_clock::now();
    for (const int pen : {1, 2, 4}) {
        // A ring around the whole buffer leaves it alone.
        Surface ring(60, 40);
        ring.canvas.pen().width = pen;
        ring.canvas.brush().setStyle(BrushStyle::Clear);
        ring.canvas.Ellipse(-1000000, -1000000, 1000000, 1000000);
        ring.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        ring.canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        EXPECT_TRUE(Inked(ring.buffer).empty()) << "pen " << pen;

        // Filled, they cover it.
        Surface filled(60, 40);
        filled.canvas.pen().width = pen;
        filled.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        EXPECT_EQ(filled.buffer.at(0, 0), kBrush);
        EXPECT_EQ(filled.buffer.at(59, 39), kBrush);

    }
    // A huge circle whose right side crosses the buffer: near its middle row
    // it is a band as wide as the pen around x = 30, where the box's last
    // column begins. Pixel centres in the band decide; the thin pen's band
    // holds the pixel whose centre lies half a pixel inside.
    struct Edge {
        int pen;
        int bandFirst, bandLast;
    };
    for (const Edge& e : {Edge{1, 29, 29}, Edge{2, 29, 30}, Edge{4, 28, 31}}) {
        Surface edge(60, 40);
        edge.canvas.pen().width = e.pen;
        edge.canvas.Ellipse(31 - 2000000000, 20 - 1000000000, 31, 20 + 1000000000);
        for (int x = 0; x < 60; ++x) {
            const Colour expected = x >= e.bandFirst && x <= e.bandLast ? kPen
                                    : x < e.bandFirst                ? kBrush
                                                                     : kBackground;
            EXPECT_EQ(edge.buffer.at(x, 20), expected) << "pen " << e.pen << " x " << x;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
