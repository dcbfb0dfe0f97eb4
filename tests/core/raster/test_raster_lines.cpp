#include "picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace raster;
using namespace raster_test;

namespace {

// One short line into each octant, each from the middle of its own 11 x 11
// cell: (5, 5) + cell, to that point + the offset.
const Point kOctants[8] = {{4, 1}, {1, 4}, {-1, 4}, {-4, 1}, {-4, -1}, {-1, -4}, {1, -4}, {4, -1}};

std::vector<std::string> Fan(int width) {
    Surface s(44, 22);
    s.canvas.pen().width = width;
    for (int i = 0; i < 8; ++i) {
        const Point from{5 + 11 * (i % 4), 5 + 11 * (i / 4)};
        s.canvas.MoveTo(from.x, from.y);
        s.canvas.LineTo(from.x + kOctants[i].x, from.y + kOctants[i].y);
    }
    return Picture(s.buffer);
}

}  // namespace

// The pictures the program drew before: the 1-pixel line of its own
// drawing code, wider ones by QPainter (flat ends, no smoothing).
TEST(Lines, ThinLineInEachOctantLeavesOutItsEndPoint) {
    const std::vector<std::string> expected = {
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        ".....##.........#..........#.........##.....",
        ".......##.......#..........#.......##.......",
        ".................#........#.................",
        ".................#........#.................",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        "...............#............#...............",
        "...............#............#...............",
        "..##............#..........#............##..",
        "....##..........#..........#..........##....",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
    };
    EXPECT_EQ(Fan(1), expected);
}

TEST(Lines, TwoPixelLineInEachOctant) {
    const std::vector<std::string> expected = {
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        ".....##.............................##......",
        ".....####......##.........##......####......",
        ".......##......##.........##......##........",
        "................##.......##.................",
        "................##.......##.................",
        "............................................",
        "............................................",
        "............................................",
        "..............##...........##...............",
        "..............##...........##...............",
        ".##............##.........##............##..",
        ".####..........##.........##..........####..",
        "...##.................................##....",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
    };
    EXPECT_EQ(Fan(2), expected);
}

TEST(Lines, FourPixelLineInEachOctant) {
    const std::vector<std::string> expected = {
        "............................................",
        "............................................",
        "............................................",
        ".....##.............................##......",
        ".....####.........................####......",
        ".....####.....####.......####.....####......",
        ".....####.....####.......####.....####......",
        ".......##......####.....####......##........",
        "...............####.....####................",
        "............................................",
        "............................................",
        "............................................",
        ".............####.........####..............",
        ".##..........####.........####..........##..",
        ".####.........####.......####.........####..",
        ".####.........####.......####.........####..",
        ".####.................................####..",
        "...##.................................##....",
        "............................................",
        "............................................",
        "............................................",
        "............................................",
    };
    EXPECT_EQ(Fan(4), expected);
}

// Bars and stubs as the panel and the map draw them: a 2-pixel bar covers
// the column of its x and the one to the left, from its top end down to
// just above its bottom end, whichever way it is drawn; a 4-pixel stub two
// rows either side of its y.
TEST(Lines, BarsAndStubsAlongTheAxes) {
    struct Case {
        const char* name;
        int width;
        Point from, to;
        Rect inked;
    };
    const Case cases[] = {
        {"bar up", 2, {3, 8}, {3, 2}, {2, 2, 2, 6}},
        {"bar down", 2, {6, 2}, {6, 7}, {5, 2, 2, 5}},
        {"stub", 4, {2, 4}, {4, 4}, {2, 2, 2, 4}},
        {"stub leftwards", 4, {4, 4}, {2, 4}, {2, 2, 2, 4}},
        {"far outside, clipped", 2, {INT_MIN, 10}, {INT_MAX, 10}, {0, 9, 60, 2}},
        {"steep, clipped", 4, {30, -2000000000}, {30, 2000000000}, {28, 0, 4, 40}},
    };
    for (const Case& c : cases) {
        Surface s(60, 40);
        s.canvas.pen().width = c.width;
        s.canvas.MoveTo(c.from.x, c.from.y);
        s.canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(Inked(s.buffer), c.inked) << c.name;
        EXPECT_EQ(s.canvas.PenPos(), c.to) << c.name;
    }
}

// The program draws its hands from the tip to the centre and its map
// lines from the point to the source; the toolkit's band did not depend on
// the direction, so neither may ours.
TEST(Lines, WideLineHasTheSamePixelsInBothDirections) {
    for (const int width : {2, 4})
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx) {
                if (dx == 0 && dy == 0) continue;
                Surface there(30, 30), back(30, 30);
                for (Surface* s : {&there, &back}) s->canvas.pen().width = width;
                there.canvas.MoveTo(15, 15);
                there.canvas.LineTo(15 + dx, 15 + dy);
                back.canvas.MoveTo(15 + dx, 15 + dy);
                back.canvas.LineTo(15, 15);
                ASSERT_EQ(Picture(there.buffer), Picture(back.buffer))
                    << "width " << width << ", offset " << dx << ", " << dy;
            }
}

// Single pixels the toolkit set or left at the very edge of a band, where
// a centre lies on the edge or within a few millionths of a pixel of it:
// they show how the band's corners are taken to 1/64 pixel (rounded down,
// below zero too), that a centre on a left edge is left out and one on a
// right edge kept, and that each edge's first row is worked out in full
// precision, later rows by a 16.16 step.
TEST(Lines, PixelsOnTheEdgeOfTheBand) {
    struct Case {
        Point from, to, pixel;
        bool set;
    };
    const Case cases[] = {
        {{5, 5}, {15, 15}, {5, 4}, true},       {{5, 5}, {15, 15}, {4, 5}, true},
        {{5, 5}, {15, 15}, {14, 15}, false},    {{5, 5}, {15, 15}, {15, 14}, false},
        {{67, 33}, {50, 50}, {67, 33}, true},   {{67, 33}, {50, 50}, {66, 32}, true},
        {{20, 20}, {16, 16}, {16, 15}, true},   {{27, 43}, {50, 50}, {28, 44}, false},
        {{33, 0}, {0, 150}, {23, 38}, true},    {{32, 184}, {0, 50}, {27, 169}, false},
    };
    for (const Case& c : cases) {
        Surface s(200, 200);
        s.canvas.pen().width = 2;
        s.canvas.MoveTo(c.from.x, c.from.y);
        s.canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(s.buffer.at(c.pixel.x, c.pixel.y) == kPen, c.set)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << "), pixel ("
            << c.pixel.x << ", " << c.pixel.y << ")";
    }
}

TEST(Lines, LinesJoinWithoutGapsAndEndWhereTheyStop) {
    Surface s(60, 40);
    s.canvas.MoveTo(0, 5);
    s.canvas.LineTo(10, 5);
    s.canvas.LineTo(10, 15);
    EXPECT_EQ(s.buffer.at(10, 5), kPen);  // the joint, set by the second line
    EXPECT_EQ(s.buffer.at(10, 15), kBackground);
    EXPECT_EQ(Inked(s.buffer), (Rect{0, 5, 11, 10}));
}

TEST(Lines, ThinLineFarOutsideVisitsOnlyTheBuffer) {
    struct Case {
        const char* name;
        Point from, to;
        Rect inked;
    };
    const Case cases[] = {
        {"horizontal", {-2000000000, 10}, {2000000000, 10}, {0, 10, 60, 1}},
        {"vertical", {30, -1000000}, {30, 1000000}, {30, 0, 1, 40}},
        {"backwards", {15, 10}, {5, 10}, {6, 10, 10, 1}},
        {"diagonal back", {4, 4}, {0, 0}, {1, 1, 4, 4}},
        {"onto its start", {9, 9}, {9, 9}, {}},
    };
    for (const Case& c : cases) {
        Surface s(60, 40);
        s.canvas.MoveTo(c.from.x, c.from.y);
        s.canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(Inked(s.buffer), c.inked) << c.name;
    }
}

// A thin line that enters the buffer from far away sets, on each column (or
// row, for steep lines) it crosses, the pixel nearest the exact line, halves
// towards the end point's side; the same as the part drawn from nearby.
TEST(Lines, ThinLineEnteringFromFarAwayKeepsItsSlope) {
    struct Case {
        Point from, to;
    };
    const Case cases[] = {
        {{-1000, 3}, {1000, 37}},     {{1000, 37}, {-1000, 3}},   {{-999, 39}, {1001, 0}},
        {{-3000001, -7}, {77, 33}},   {{20, -1000}, {37, 1000}},  {{41, 1003}, {2, -1000}},
        {{-250000, -250000}, {250000, 250000}},
    };
    for (const Case& c : cases) {
        Surface s(60, 40);
        s.canvas.MoveTo(c.from.x, c.from.y);
        s.canvas.LineTo(c.to.x, c.to.y);
        const long long dx = (long long)c.to.x - c.from.x, dy = (long long)c.to.y - c.from.y;
        const bool flat = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        const long long steps = flat ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        const long long minor = flat ? dy : dx;
        // Exact in long double: |i * minor| stays far below 2^63.
        PixelBuffer expected(60, 40, kBackground);
        for (long long i = 0; i < steps; ++i) {
            const long double share = (long double)(i * (minor < 0 ? -minor : minor)) / steps;
            const long long rounded = (long long)(share + 0.5L);
            const long long m = (minor < 0 ? -rounded : rounded);
            const long long x = flat ? c.from.x + (dx < 0 ? -i : i) : c.from.x + m;
            const long long y = flat ? c.from.y + m : c.from.y + (dy < 0 ? -i : i);
            if (x >= 0 && x < 60 && y >= 0 && y < 40) expected.set(int(x), int(y), kPen);
        }
        EXPECT_EQ(Picture(s.buffer), Picture(expected))
            << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}
