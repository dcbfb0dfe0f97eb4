#pragma once

#include "core/raster/pixel_buffer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
        Colour* row = target_.row(int(y));
        Colour* first = row + x0;
        Colour* last = row + x1;
        // A frame wipes its rows and figures to the white they mostly are
        // already: of a long run only the part from the first to the last
        // pixel that differs is set and counted as changed, so that
        // whoever shows the pixels copies only those. Short runs (the
        // lines) are set as they are: looking costs as much as setting.
        if (x1 - x0 >= kLongRun) {
            first = FirstDiffering(first, last + 1, c);
            if (first > last) return;
            while (*last == c) --last;
        }
        FillPixels(first, std::size_t(last - first + 1), c);
        Touch(int(first - row), int(last - row), int(y));
    }
    // Lines set their pixels one by one, so this is kept short.
    void Pixel(std::int64_t x, std::int64_t y, Colour c) {
        if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return;
        Colour& pixel = target_.row(int(y))[x];
        if (pixel == c) return;
        pixel = c;
        Touch(int(x), int(x), int(y));
    }

    // The smallest rectangle holding every pixel changed so far.
    Rect touched() const {
        if (right_ < left_) return {};
        return {left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
    }

private:
    static constexpr std::int64_t kLongRun = 16;

    // The first pixel from p on that is not c (end if none), eight at a
    // time where all are c.
    static Colour* FirstDiffering(Colour* p, Colour* end, Colour c) {
        while (end - p >= 8) {
            Colour differs = 0;
            for (int k = 0; k < 8; ++k) differs |= p[k] ^ c;
            if (differs != 0) break;
            p += 8;
        }
        while (p != end && *p == c) ++p;
        return p;
    }

    void Touch(int x0, int x1, int y) {
        left_ = std::min(left_, x0);
        right_ = std::max(right_, x1);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }

    PixelBuffer& target_;
    // Nothing set while right_ < left_.
    int left_ = std::numeric_limits<int>::max();
    int right_ = std::numeric_limits<int>::min();
    int top_ = std::numeric_limits<int>::max();
    int bottom_ = std::numeric_limits<int>::min();
};

// Rounding towards minus infinity, which C++'s division does not do.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace raster
