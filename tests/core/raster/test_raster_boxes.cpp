#include "core/raster/boxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using raster::Boxes;
using raster::Rect;

namespace {
std::int64_t Area(const Boxes& boxes) {
    std::int64_t sum = 0;
    for (const Rect& b : boxes) sum += std::int64_t(b.width) * b.height;
    return sum;
}
}  // namespace

// Whatever is added, every pixel of it stays inside, the boxes never
// outnumber kMost, and their bounds are the bounds of all that was added.
TEST(Boxes, HoldEverythingAddedInFewBoxes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(-50, 600), extent(1, 80);
    for (int round = 0; round < 200; ++round) {
        Boxes boxes;
        std::vector<Rect> added;
        Rect all;
        for (int i = 0; i < 40; ++i) {
            const Rect r{place(random), place(random), extent(random), extent(random)};
            boxes.add(r);
            added.push_back(r);
            all = all.united(r);
            ASSERT_LE(boxes.size(), Boxes::kMost);
        }
        EXPECT_EQ(boxes.bounds(), all);
        for (const Rect& r : added)
            for (int y = r.top; y <= r.bottom(); y += 3)
                for (int x = r.left; x <= r.right(); x += 3)
                    ASSERT_TRUE(boxes.contains(x, y)) << x << ", " << y;
    }
}

TEST(Boxes, JoinWhereItWastesLittle) {
    const struct {
        const char* name;
        std::vector<Rect> added;
        std::size_t boxes;
    } cases[] = {
        {"nothing", {}, 0},
        {"an empty rectangle", {{5, 5, 0, 9}}, 0},
        {"one inside the other", {{0, 0, 50, 50}, {10, 10, 5, 5}}, 1},
        {"side by side, same height", {{0, 0, 50, 20}, {50, 0, 30, 20}}, 1},
        {"a line drawn a step at a time", {{0, 0, 2, 2}, {1, 1, 2, 2}, {2, 2, 2, 2}, {3, 3, 2, 2}}, 1},
        {"far apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2},
        {"overlapping corners of large boxes", {{0, 0, 60, 60}, {50, 50, 60, 60}}, 2},
    };
    for (const auto& c : cases) {
        Boxes boxes;
        for (const Rect& r : c.added) boxes.add(r);
        EXPECT_EQ(boxes.size(), c.boxes) << c.name;
    }
}

// A frame of the phasor panel: a circle and a trace in each of three rows
// far apart. The boxes hold far fewer pixels than the one box around all.
TEST(Boxes, AFrameOfThreeRowsCostsLessThanItsBounds) {
    Boxes frame;
    for (int row : {20, 110, 200}) {
        frame.add({10, row, 61, 61});           // source phasor
        for (int x = 80; x < 220; ++x) frame.add({x, row + (x % 30), 2, 2});  // the trace
        frame.add({560, row, 61, 61});          // phasor at P
    }
    const Rect all = frame.bounds();
    EXPECT_LT(Area(frame) * 2, std::int64_t(all.width) * all.height);
}
