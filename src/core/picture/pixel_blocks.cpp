#include "core/picture/pixel_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
using raster::Colour;

// Whole blocks of one row; the factor known when compiling lets the
// compiler unroll and vectorise the common scales.
template <int Scale>
void FillBlocks(Colour* row, const Colour* from, int blocks) {
    for (int b = 0; b < blocks; ++b)
        for (int k = 0; k < Scale; ++k) row[b * Scale + k] = from[b];
}

void FillBlocks(Colour* row, const Colour* from, int blocks, int scale) {
    switch (scale) {
    case 2:
        return FillBlocks<2>(row, from, blocks);
    case 3:
        return FillBlocks<3>(row, from, blocks);
    case 4:
        return FillBlocks<4>(row, from, blocks);
    default:
        for (int b = 0; b < blocks; ++b) std::fill_n(row + b * scale, scale, from[b]);
    }
}
}  // namespace

// Written out block by block, not a division per pixel: the full-screen
// view does this for every frame of a run.
void DrawPixelBlocks(raster::PixelBuffer& target, raster::Point at,
                     const raster::PixelBuffer& source, const raster::Rect& area, int scale) {
    if (scale < 1) return;
    const raster::Rect part = area.intersected(source.rect());
    if (part.empty()) return;
    // The target rows and columns the blocks cover, clipped to the target.
    const raster::Rect blocks{at.x, at.y, part.width * scale, part.height * scale};
    const raster::Rect drawn = blocks.intersected(target.rect());
    if (drawn.empty()) return;
    const int width = drawn.width;
    const int skipped = drawn.left - at.x;  // target columns cut off on the left
    for (int y = drawn.top; y <= drawn.bottom(); ++y) {
        Colour* row = target.row(y) + drawn.left;
        // Every row of a block repeats the block's first row once drawn.
        if ((y - at.y) % scale != 0 && y != drawn.top) {
            std::memcpy(row, target.row(y - 1) + drawn.left, std::size_t(width) * sizeof(Colour));
            continue;
        }
        const Colour* from = source.row(part.top + (y - at.y) / scale) + part.left + skipped / scale;
        // The first and the last block may be cut off.
        const int firstBlockEnd = std::min(width, scale - skipped % scale);
        int x = 0;
        for (; x < firstBlockEnd; ++x) row[x] = *from;
        ++from;
        const int wholeBlocks = (width - x) / scale;
        FillBlocks(row + x, from, wholeBlocks, scale);
        x += wholeBlocks * scale;
        from += wholeBlocks;
        for (; x < width; ++x) row[x] = *from;
    }
}

namespace {
bool SamePair(const Colour* a, const Colour* b) {
    std::uint64_t x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}
}  // namespace

raster::Rect DrawChangedPixelBlocks(raster::PixelBuffer& target, raster::Point at,
                                    const raster::PixelBuffer& source, const raster::Rect& asked,
                                    int scale) {
    if (scale < 1) return {};
    const raster::Rect area = asked.intersected(source.rect());
    // Source pixel (x, y) of the area has its block at
    // at + ((x, y) - area's corner) * scale; only whole blocks in the target.
    const auto wholeBlocks = [scale](int place, int first, int extent) {
        const int from = place >= 0 ? 0 : (-place + scale - 1) / scale;
        const int to = extent > place ? (extent - place) / scale : 0;
        return std::pair<int, int>{first + from, to - from};
    };
    const auto [left, columns] = wholeBlocks(at.x, area.left, target.width());
    const auto [top, rows] = wholeBlocks(at.y, area.top, target.height());
    const raster::Rect part = area.intersected({left, top, columns, rows});
    if (part.empty()) return {};
    int firstX = part.width, lastX = -1, firstY = -1, lastY = -1;
    for (int y = part.top; y <= part.bottom(); ++y) {
        const Colour* from = source.row(y) + part.left;
        const int targetY = at.y + (y - area.top) * scale;
        Colour* shown = target.row(targetY) + at.x + (part.left - area.left) * scale;
        int first = part.width, last = -1;
        for (int x = 0; x < part.width; ++x) {
            if (scale == 1) {
                // Most pixels are drawn as they were: that test, two at a
                // time, is all they cost.
                while (x + 1 < part.width && SamePair(from + x, shown + x)) x += 2;
                if (x == part.width) break;
            }
            if (from[x] == shown[x * scale]) continue;
            for (int r = 0; r < scale; ++r)
                std::fill_n(target.row(targetY + r) + (shown - target.row(targetY)) + x * scale, scale,
                            from[x]);
            first = std::min(first, x);
            last = x;
        }
        if (last < 0) continue;
        if (firstY < 0) firstY = y;
        lastY = y;
        firstX = std::min(firstX, first);
        lastX = std::max(lastX, last);
    }
    if (lastY < 0) return {};
    return {at.x + (part.left - area.left + firstX) * scale, at.y + (firstY - area.top) * scale,
            (lastX - firstX + 1) * scale, (lastY - firstY + 1) * scale};
}
