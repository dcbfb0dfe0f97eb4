#include "drawing/pixel_blocks.h"

#include <algorithm>
#include <cstring>

namespace {
bool Holds32BitPixels(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// Whole blocks of one row; the factor known when compiling lets the
// compiler unroll and vectorise the common scales.
template <int Scale>
void FillBlocks(QRgb* row, const QRgb* from, int blocks) {
    for (int b = 0; b < blocks; ++b)
        for (int k = 0; k < Scale; ++k) row[b * Scale + k] = from[b];
}

void FillBlocks(QRgb* row, const QRgb* from, int blocks, int scale) {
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

void DrawPixelBlocks(QImage& target, QPoint at, const QImage& given, const QRect& area, int scale) {
    Q_ASSERT(Holds32BitPixels(target));
    if (scale < 1 || !Holds32BitPixels(target)) return;
    const QImage source =
        Holds32BitPixels(given) ? given : given.convertToFormat(QImage::Format_RGB32);
    const QRect part = area & source.rect();
    if (part.isEmpty()) return;
    // The target rows and columns the blocks cover, clipped to the target.
    const QRect blocks(at, part.size() * scale);
    const QRect drawn = blocks & target.rect();
    if (drawn.isEmpty()) return;
    const int width = drawn.width();
    const int skipped = drawn.left() - at.x();  // target columns cut off on the left
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y)) + drawn.left();
        // Every row of a block repeats the block's first row once drawn.
        if ((y - at.y()) % scale != 0 && y != drawn.top()) {
            std::memcpy(row, target.constScanLine(y - 1) + drawn.left() * sizeof(QRgb),
                        width * sizeof(QRgb));
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(
                               source.constScanLine(part.top() + (y - at.y()) / scale)) +
                           part.left() + skipped / scale;
        // Block by block, not a division per pixel, which would cost more
        // than the copying. The first and the last block may be cut off.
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
