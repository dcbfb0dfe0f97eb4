// The rules of the canvas the drawings rely on: what a fresh canvas
// carries, the brush, wide pens, box figures, text cells, clipping and the
// record of calls.

#include "core/raster/canvas.h"
#include "core/raster/pixel_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace raster {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ')';
}
}  // namespace raster

namespace {
using raster::Colour;
using raster::Rgb;

constexpr Colour white = raster::kWhite;
constexpr Colour black = raster::kBlack;

// A canvas on a white image, larger than the figures drawn on it.
struct Surface {
    raster::PixelBuffer image{60, 40, white};
    raster::CanvasState state;
    raster::Canvas canvas{image, state};

    Colour at(int x, int y) const { return image.at(x, y); }
    // Bounding box of every pixel that is not white.
    raster::Rect inked() const {
        raster::Rect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.at(x, y) != white) box = box.united({x, y, 1, 1});
        return box;
    }
};
}  // namespace

TEST(CanvasRules, FreshCanvasHasBlackThinPenAndWhiteSolidBrush) {
    Surface s;
    EXPECT_EQ(s.canvas.pen().Color, black);
    EXPECT_EQ(s.canvas.pen().Width, 1);
    EXPECT_EQ(s.canvas.brush().color(), white);
    EXPECT_EQ(s.canvas.brush().style(), raster::BrushStyle::Solid);
}

TEST(CanvasRules, BrushRules) {
    raster::Brush brush;
    brush.setColor(Rgb(10, 20, 30));
    brush.setStyle(raster::BrushStyle::Clear);
    EXPECT_EQ(brush.color(), white);  // clear forgets the colour
    brush.setColor(Rgb(1, 2, 3));
    EXPECT_EQ(brush.style(), raster::BrushStyle::Solid);  // a colour makes it solid again
    EXPECT_EQ(brush.color(), Rgb(1, 2, 3));
}

TEST(CanvasRules, WideLinesFollowThePen) {
    Surface s;
    s.canvas.pen().Width = 2;
    s.canvas.pen().Color = Rgb(255, 0, 0);
    s.canvas.MoveTo(20, 30);
    s.canvas.LineTo(20, 10);
    const raster::Rect box = s.inked();
    EXPECT_EQ(box.width, 2);
    EXPECT_TRUE(box.contains(20, 20));
    EXPECT_EQ(s.at(20, 20), Rgb(255, 0, 0));
}

// Rectangle and ellipse cover their box but for its right and bottom edge;
// filled with the brush, outlined with the pen.
TEST(CanvasRules, BoxFiguresStopJustInsideTheirRightAndBottomEdge) {
    for (const bool ellipse : {false, true}) {
        SCOPED_TRACE(ellipse ? "ellipse" : "rectangle");
        Surface s;
        s.canvas.brush().setColor(Rgb(0, 255, 0));
        if (ellipse)
            s.canvas.Ellipse(10, 5, 40, 35);
        else
            s.canvas.Rectangle(10, 5, 40, 35);
        EXPECT_EQ(s.inked(), (raster::Rect{10, 5, 30, 30}));
        EXPECT_EQ(s.at(25, 20), Rgb(0, 255, 0));  // filled with the brush
        EXPECT_EQ(s.at(25, 5), black);            // outlined with the pen
    }
}

TEST(CanvasRules, ClearBrushLeavesTheInsideAlone) {
    Surface s;
    s.image.fill(Rgb(1, 2, 3));
    s.canvas.brush().setStyle(raster::BrushStyle::Clear);
    s.canvas.Rectangle(10, 5, 40, 35);
    s.canvas.Ellipse(10, 5, 40, 35);
    EXPECT_EQ(s.at(25, 20), Rgb(1, 2, 3));
    EXPECT_EQ(s.at(10, 5), black);
}

TEST(CanvasRules, TextCellIsFilledWithASolidBrushOnly) {
    Surface s;
    s.image.fill(Rgb(1, 2, 3));
    s.canvas.brush().setColor(white);
    s.canvas.TextOut(10, 12, "0");
    // The cell's top-left corner is at (10, 12) and painted white.
    EXPECT_EQ(s.at(10, 12), white);
    EXPECT_EQ(s.at(9, 12), Rgb(1, 2, 3));
    EXPECT_EQ(s.at(10, 11), Rgb(1, 2, 3));
    const Colour before = s.at(40, 12);
    s.canvas.brush().setStyle(raster::BrushStyle::Clear);
    s.canvas.TextOut(40, 12, "0");
    EXPECT_EQ(s.at(40, 12), before);
    bool inkedGlyph = false;
    for (int y = 12; y < 30; ++y)
        for (int x = 40; x < 50; ++x) inkedGlyph |= s.at(x, y) == black;
    EXPECT_TRUE(inkedGlyph);
}

TEST(CanvasRules, DrawingIsClippedToTheSurface) {
    Surface s;
    s.canvas.pen().Width = 4;
    s.canvas.brush().setStyle(raster::BrushStyle::Clear);
    s.canvas.Ellipse(-1000000, -1000000, 1000000, 1000000);
    s.canvas.MoveTo(-50, 20);
    s.canvas.LineTo(500, 20);
    EXPECT_EQ(s.at(0, 20), black);
    EXPECT_EQ(s.at(59, 20), black);
}

TEST(CanvasRules, RecorderSeesEveryCallWithThePenInForce) {
    Surface s;
    std::vector<raster::CanvasOp> log;
    s.canvas.setRecorder(&log);
    s.canvas.pen().Color = Rgb(0, 0, 255);
    s.canvas.MoveTo(1, 2);
    s.canvas.LineTo(3, 4);
    s.canvas.TextOut(5, 6, "90");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, raster::CanvasOp::LineTo);
    EXPECT_EQ(log[1].x1, 1);
    EXPECT_EQ(log[1].y1, 2);
    EXPECT_EQ(log[1].x2, 3);
    EXPECT_EQ(log[1].y2, 4);
    EXPECT_EQ(log[1].penColor, Rgb(0, 0, 255));
    EXPECT_EQ(log[2].text, "90");
}
