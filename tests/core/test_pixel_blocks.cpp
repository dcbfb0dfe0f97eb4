#include "core/picture/pixel_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// A source whose every pixel has a colour of its own.
raster::PixelBuffer Numbered(int width, int height) {
    raster::PixelBuffer image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set(x, y, raster::Rgb(x, y, (x * 7 + y) % 256));
    return image;
}
}  // namespace

// Every target pixel inside the blocks takes the colour of the source pixel
// it lies on; every pixel outside stays as it was, also where the blocks run
// over the target's edges.
TEST(PixelBlocks, BlocksCoverExactlyTheirPixels) {
    const struct {
        const char* name;
        int scale;
        raster::Rect area;  // of the source
        raster::Point at;   // in the target
    } cases[] = {
        {"scale 1, a copy", 1, {2, 3, 5, 4}, {1, 1}},
        {"scale 2, whole source", 2, {0, 0, 9, 7}, {0, 0}},
        {"scale 3, a part", 3, {4, 1, 3, 5}, {5, 2}},
        {"scale 4, cut off left and top", 4, {0, 0, 9, 7}, {-5, -6}},
        {"scale 3, cut off right and bottom", 3, {1, 1, 8, 6}, {20, 15}},
        {"scale 5, beyond the switch", 5, {0, 0, 4, 3}, {-2, 1}},
        {"area beyond the source", 2, {6, 5, 10, 10}, {3, 3}},
    };
    const raster::Colour ground = raster::Rgb(1, 2, 3);
    const raster::PixelBuffer source = Numbered(9, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raster::PixelBuffer target(31, 23, ground);
        DrawPixelBlocks(target, c.at, source, c.area, c.scale);

        // The part of the area inside the source, worked out here.
        const int left = std::max(c.area.left, 0), top = std::max(c.area.top, 0);
        const int width = std::min(c.area.left + c.area.width, source.width()) - left;
        const int height = std::min(c.area.top + c.area.height, source.height()) - top;
        int wrong = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const int bx = x - c.at.x, by = y - c.at.y;
                const bool covered =
                    bx >= 0 && by >= 0 && bx < width * c.scale && by < height * c.scale;
                const raster::Colour expected =
                    covered ? source.at(left + bx / c.scale, top + by / c.scale) : ground;
                if (target.at(x, y) != expected && wrong++ == 0)
                    ADD_FAILURE() << "first wrong target pixel (" << x << ", " << y << ")";
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Kept in step: the blocks of the pixels that differ are written, and what
// is reported is the smallest box around them; a drawing that did not
// change writes nothing.
TEST(PixelBlocks, ChangedBlocksAreWrittenAndBoxedTightly) {
    const struct {
        const char* name;
        int scale;
        raster::Rect area;
        raster::Point at;
        std::vector<raster::Point> changed;  // source pixels drawn anew
    } cases[] = {
        {"scale 1, one pixel", 1, {0, 0, 9, 7}, {3, 2}, {{4, 3}}},
        {"scale 1, neighbours at odd columns", 1, {0, 0, 9, 7}, {0, 0}, {{1, 1}, {8, 6}}},
        {"scale 3, two corners", 3, {0, 0, 9, 7}, {2, 1}, {{0, 0}, {8, 6}}},
        {"scale 2, a part, change outside it ignored", 2, {2, 1, 4, 4}, {4, 4}, {{3, 2}, {0, 0}}},
        {"scale 4, nothing changed", 4, {0, 0, 5, 5}, {0, 0}, {}},
    };
    const raster::PixelBuffer before = Numbered(9, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raster::PixelBuffer after = before;
        for (const raster::Point& p : c.changed) after.set(p.x, p.y, raster::Rgb(255, 0, 255));
        raster::PixelBuffer kept(40, 30, raster::kWhite), expected(40, 30, raster::kWhite);
        DrawPixelBlocks(kept, c.at, before, c.area, c.scale);
        DrawPixelBlocks(expected, c.at, after, c.area, c.scale);

        const raster::Rect box = DrawChangedPixelBlocks(kept, c.at, after, c.area, c.scale);
        EXPECT_TRUE(kept.pixels() == expected.pixels());
        raster::Rect differing;
        for (const raster::Point& p : c.changed)
            if (c.area.contains(p.x, p.y))
                differing = differing.united({c.at.x + (p.x - c.area.left) * c.scale,
                                              c.at.y + (p.y - c.area.top) * c.scale, c.scale, c.scale});
        EXPECT_EQ(box, differing);
    }
}
