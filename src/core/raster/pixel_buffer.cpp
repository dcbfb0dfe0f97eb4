/*
 * Fills whole buffers and clipped rectangles through one run-filling routine.
 */
#include "core/raster/pixel_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace raster {

void FillPixels(Colour* p, std::size_t n, Colour c) {
    constexpr std::size_t kStart = 16;
    const std::size_t start = std::min(n, kStart);
    for (std::size_t i = 0; i < start; ++i) p[i] = c;
    for (std::size_t done = start; done < n;) {
        // Never more than done, so memcpy's ranges cannot overlap; for n = 50 the blocks are 16,
        // then 18.
        const std::size_t block = std::min(done, n - done);
        std::memcpy(p + done, p, block * sizeof(Colour));
        done += block;
    }
}

// A negative side counts as 0; pixels_ relies on width_ and height_ being declared before it.
PixelBuffer::PixelBuffer(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_)) {
    // Qualified because the parameter hides the method's name.
    PixelBuffer::fill(fill);
}

void PixelBuffer::fill(Colour c) { FillPixels(pixels_.data(), pixels_.size(), c); }

void PixelBuffer::fillRect(const Rect& area, Colour c) {
    const Rect inside = area.intersected(rect());
    for (int y = inside.top; y < inside.top + inside.height; ++y)
        FillPixels(row(y) + inside.left, std::size_t(inside.width), c);
}

}  // namespace raster
