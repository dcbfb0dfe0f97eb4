// Lines of a 1-pixel pen: which pixels they set, from end points near the
// image or at the ends of the int range.

#include "core/raster/canvas.h"
#include "core/raster/pixel_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace raster {
inline void PrintTo(const Point& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ')';
}
}  // namespace raster

namespace {
using raster::Point;
using Points = std::vector<Point>;

constexpr raster::Colour white = raster::kWhite;
constexpr raster::Colour black = raster::kBlack;

// A white image with a canvas whose pen is black and 1 pixel wide.
struct Surface {
    raster::PixelBuffer image;
    raster::CanvasState state;
    raster::Canvas canvas{image, state};
    Surface(int width, int height) : image(width, height, white) {}

    void line(Point from, Point to) {
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    }
    // The pixels set, row by row.
    Points inked() const {
        Points set;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.at(x, y) != white) set.push_back({x, y});
        return set;
    }
    // Bounding box of every pixel that is not white.
    raster::Rect inkedBox() const {
        raster::Rect box;
        for (const Point& p : inked()) box = box.united({p.x, p.y, 1, 1});
        return box;
    }
};

constexpr int kSide = 12;

// For each row y of a kSide image, the pixel (xOfY(y), y) where it lies
// inside.
Points Rows(const std::function<int(int)>& xOfY) {
    Points set;
    for (int y = 0; y < kSide; ++y)
        if (xOfY(y) < kSide) set.push_back({xOfY(y), y});
    return set;
}
}  // namespace

// End points far outside, even at the ends of the int range: the part
// inside the image is the exact line, each pixel rounded to the nearest
// (halves towards the end point).
TEST(ThinLine, FarEndPoints) {
    const int far = 2000000000;
    const Points diagonal = Rows([](int y) { return y; });
    // y = x / 2: x = 1 is on the half, and goes to y = 1.
    Points flat;
    for (int x = 0; x < kSide; ++x) flat.push_back({x, (x + 1) / 2});
    std::sort(flat.begin(), flat.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const struct {
        const char* name;
        Point from;
        Point to;
        Points expected;
    } cases[] = {
        {"diagonal", {-far, -far}, {far, far}, diagonal},
        {"diagonal backwards", {far, far}, {-far, -far}, diagonal},
        {"whole int range", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, diagonal},
        {"falling diagonal", {-far, far + 11}, {far, -far + 11}, Rows([](int y) { return 11 - y; })},
        {"half as steep", {-far, -far / 2}, {far, far / 2}, flat},
        {"twice as steep", {-far / 2, -far}, {far / 2, far}, Rows([](int y) { return (y + 1) / 2; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(kSide, kSide);
        s.line(c.from, c.to);
        EXPECT_EQ(s.inked(), c.expected);
    }
}

// A line sets its start and leaves out its end point, whichever way it
// runs; the pen then stands at the end point.
TEST(ThinLine, LeavesOutItsEndPoint) {
    const struct {
        const char* name;
        Point from;
        Point to;
        raster::Rect inked;
    } cases[] = {
        {"right", {5, 10}, {15, 10}, {5, 10, 10, 1}},
        {"left", {15, 10}, {5, 10}, {6, 10, 10, 1}},
        {"down", {7, 2}, {7, 12}, {7, 2, 1, 10}},
        {"up", {7, 12}, {7, 2}, {7, 3, 1, 10}},
        {"diagonal", {0, 0}, {4, 4}, {0, 0, 4, 4}},
        {"diagonal back", {4, 4}, {0, 0}, {1, 1, 4, 4}},
        {"far outside", {-2000000000, 10}, {2000000000, 10}, {0, 10, 60, 1}},
        {"steep, clipped", {30, -1000000}, {30, 1000000}, {30, 0, 1, 40}},
        {"onto its start", {9, 9}, {9, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(60, 40);
        s.line(c.from, c.to);
        if (c.inked.empty()) {
            EXPECT_TRUE(s.inkedBox().empty());
        } else {
            EXPECT_EQ(s.inkedBox(), c.inked);
        }
        EXPECT_EQ(s.canvas.PenPos(), c.to);
        if (!c.inked.empty() && s.image.rect().contains(c.from.x, c.from.y)) {
            EXPECT_EQ(s.image.at(c.from.x, c.from.y), black);
        }
    }
}

TEST(ThinLine, LinesJoinWithoutGapsAndEndWhereTheyStop) {
    Surface s(60, 40);
    s.canvas.MoveTo(0, 5);
    s.canvas.LineTo(10, 5);
    s.canvas.LineTo(10, 15);
    EXPECT_EQ(s.image.at(10, 5), black);  // first end point set by the second line
    EXPECT_EQ(s.image.at(10, 15), white);
    EXPECT_EQ(s.inkedBox(), (raster::Rect{0, 5, 11, 10}));
}
