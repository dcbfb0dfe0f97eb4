#include "core/picture/pixel_blocks.h"

#include <algorithm>
#include <cstring>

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
