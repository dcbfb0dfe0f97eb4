#include "drawing/thin_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
// round(i * minor / steps), halves rounded up, for 0 <= i < steps and
// 0 <= minor <= steps. End points are ints, so steps < 2^32 and the
// product i * minor stays below 2^64: exact in unsigned 64 bits, where its
// double would not be.
std::int64_t RoundedShare(std::int64_t i, std::int64_t minor, std::int64_t steps) {
    const std::uint64_t product = std::uint64_t(i) * std::uint64_t(minor);
    const std::uint64_t whole = product / std::uint64_t(steps);
    const std::uint64_t rest = product % std::uint64_t(steps);
    return std::int64_t(whole + (2 * rest >= std::uint64_t(steps) ? 1 : 0));
}

// Pixels i = 0 .. steps-1 of a line that advances one pixel per step along
// its major axis; the minor coordinate is the midpoint rounding of the
// exact line. Visits only the steps whose major coordinate lies in
// [lo, hi).
template <class Plot>
void walk(std::int64_t major0, std::int64_t minor0, std::int64_t dMajor, std::int64_t dMinor,
          std::int64_t lo, std::int64_t hi, Plot plot) {
    const std::int64_t steps = std::llabs(dMajor);
    const std::int64_t sMajor = dMajor < 0 ? -1 : 1;
    const std::int64_t sMinor = dMinor < 0 ? -1 : 1;
    const std::int64_t aMinor = std::llabs(dMinor);
    // Steps whose major coordinate major0 + sMajor*i lies inside [lo, hi).
    std::int64_t first = 0, last = steps - 1;
    if (sMajor > 0) {
        first = std::max(first, lo - major0);
        last = std::min(last, hi - 1 - major0);
    } else {
        first = std::max(first, major0 - (hi - 1));
        last = std::min(last, major0 - lo);
    }
    for (std::int64_t i = first; i <= last; ++i)
        plot(major0 + sMajor * i, minor0 + sMinor * RoundedShare(i, aMinor, steps));
}
}  // namespace

void DrawThinLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    if (dx == 0 && dy == 0) return;
    const std::int64_t w = image.width(), h = image.height();
    auto set = [&](std::int64_t x, std::int64_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        if (image.depth() == 32)
            reinterpret_cast<QRgb*>(image.scanLine(int(y)))[x] = colour;
        else
            image.setPixel(int(x), int(y), colour);
    };
    if (std::llabs(dx) >= std::llabs(dy))
        walk(from.x(), from.y(), dx, dy, 0, w, [&](std::int64_t x, std::int64_t y) { set(x, y); });
    else
        walk(from.y(), from.x(), dy, dx, 0, h, [&](std::int64_t y, std::int64_t x) { set(x, y); });
}
