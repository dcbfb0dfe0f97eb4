#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Plain pixels: the only surface the program draws on. A colour is
// 0xffRRGGBB, the layout of a 32-bit RGB image, so a toolkit can show a
// buffer without converting it.
namespace raster {

using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return 0xff000000u | (std::uint32_t(r & 0xff) << 16) | (std::uint32_t(g & 0xff) << 8) |
           std::uint32_t(b & 0xff);
}
constexpr int RedOf(Colour c) { return int((c >> 16) & 0xff); }
constexpr int GreenOf(Colour c) { return int((c >> 8) & 0xff); }
constexpr int BlueOf(Colour c) { return int(c & 0xff); }

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

// A rectangle of whole pixels: left..left+width-1, top..top+height-1.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool contains(int x, int y) const {
        return !empty() && x >= left && x <= right() && y >= top && y <= bottom();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Kept in the header: every line and figure drawn adds its box.
inline Rect Rect::united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    // In 64 bits: two rectangles far apart can span more than an int.
    const std::int64_t l = std::min(left, o.left), t = std::min(top, o.top);
    const std::int64_t r = std::max(std::int64_t(left) + width, std::int64_t(o.left) + o.width);
    const std::int64_t b = std::max(std::int64_t(top) + height, std::int64_t(o.top) + o.height);
    return {int(l), int(t), int(r - l), int(b - t)};
}

inline Rect Rect::intersected(const Rect& o) const {
    const std::int64_t l = std::max(left, o.left), t = std::max(top, o.top);
    const std::int64_t r = std::min(std::int64_t(left) + width, std::int64_t(o.left) + o.width);
    const std::int64_t b = std::min(std::int64_t(top) + height, std::int64_t(o.top) + o.height);
    if (empty() || o.empty() || r <= l || b <= t) return {};
    return {int(l), int(t), int(r - l), int(b - t)};
}

// Sets n pixels from p on to c. The panel's rows are long and wiped at
// every frame: after a short start, the pixels set so far are copied onto
// the rest in doubling blocks, which the C library moves many at a time
// (a plain loop is not vectorised at the optimisation the builds use).
void FillPixels(Colour* p, std::size_t n, Colour c);

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Colour fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect rect() const { return {0, 0, width_, height_}; }

    Colour at(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    // Pixels outside the buffer are left alone.
    void set(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c;
    }
    void fill(Colour c);
    // Fills the part of `area` inside the buffer.
    void fillRect(const Rect& area, Colour c);

    Colour* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Colour* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::vector<Colour>& pixels() const { return pixels_; }

    bool operator==(const PixelBuffer& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }
    bool operator!=(const PixelBuffer& o) const { return !(*this == o); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace raster
