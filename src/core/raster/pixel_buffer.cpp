#include "core/raster/pixel_buffer.h"

#include <algorithm>
#include <cstdint>

namespace raster {

Rect Rect::united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    // In 64 bits: two rectangles far apart can span more than an int.
    const std::int64_t l = std::min(left, o.left), t = std::min(top, o.top);
    const std::int64_t r = std::max(std::int64_t(left) + width, std::int64_t(o.left) + o.width);
    const std::int64_t b = std::max(std::int64_t(top) + height, std::int64_t(o.top) + o.height);
    return {int(l), int(t), int(r - l), int(b - t)};
}

Rect Rect::intersected(const Rect& o) const {
    const std::int64_t l = std::max(left, o.left), t = std::max(top, o.top);
    const std::int64_t r = std::min(std::int64_t(left) + width, std::int64_t(o.left) + o.width);
    const std::int64_t b = std::min(std::int64_t(top) + height, std::int64_t(o.top) + o.height);
    if (empty() || o.empty() || r <= l || b <= t) return {};
    return {int(l), int(t), int(r - l), int(b - t)};
}

PixelBuffer::PixelBuffer(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

void PixelBuffer::fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void PixelBuffer::fillRect(const Rect& area, Colour c) {
    const Rect inside = area.intersected(rect());
    for (int y = inside.top; y < inside.top + inside.height; ++y)
        std::fill_n(row(y) + inside.left, inside.width, c);
}

}  // namespace raster
