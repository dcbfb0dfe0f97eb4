#pragma once

#include "core/raster/pixel_buffer.h"

#include <algorithm>
#include <cstdint>

// Every figure ends up as runs of pixels on single rows. Coordinates here
// are 64-bit so that a figure reaching far outside the buffer never
// overflows on the way; what lies outside is dropped, and the writer keeps
// the box of what it actually set, which is the canvas's changed area.
namespace raster {

class SpanWriter {
public:
    explicit SpanWriter(PixelBuffer& target) : target_(target) {}

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    // Pixels x0..x1 of row y, both included; nothing if x1 < x0.
    void Span(std::int64_t x0, std::int64_t x1, std::int64_t y, Colour c) {
        if (y < 0 || y >= target_.height()) return;
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min<std::int64_t>(x1, std::int64_t(target_.width()) - 1);
        if (x1 < x0) return;
        std::fill(target_.row(int(y)) + x0, target_.row(int(y)) + x1 + 1, c);
        const Rect run{int(x0), int(y), int(x1 - x0 + 1), 1};
        touched_ = touched_.united(run);
    }
    void Pixel(std::int64_t x, std::int64_t y, Colour c) { Span(x, x, y, c); }

    // The smallest rectangle holding every pixel set so far.
    Rect touched() const { return touched_; }

private:
    PixelBuffer& target_;
    Rect touched_;
};

// Rounding towards minus infinity, which C++'s division does not do.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace raster
