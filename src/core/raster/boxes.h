#pragma once

#include "core/raster/pixel_buffer.h"

#include <array>
#include <cstddef>

namespace raster {

// Pixels that a drawing changed, as a few boxes. One box around a whole
// frame of the panel holds three rows and the white between them; the
// boxes of what was drawn hold a third of that. Whoever shows the pixels
// copies, converts or scales only these. Boxes that overlap much, or that
// touch along a whole side, become one; beyond kMost boxes the two whose
// joining wastes the fewest pixels are joined.
class Boxes {
public:
    static constexpr std::size_t kMost = 8;

    Boxes() = default;
    // One box (none where it is empty).
    Boxes(const Rect& box) { add(box); }  // NOLINT: a rectangle is a set of boxes

    bool empty() const { return count_ == 0; }
    const Rect* begin() const { return boxes_.data(); }
    const Rect* end() const { return boxes_.data() + count_; }
    std::size_t size() const { return count_; }
    // The smallest rectangle holding every box.
    Rect bounds() const;
    bool contains(int x, int y) const;

    // These boxes and another's pixels.
    Boxes united(const Rect& box) const {
        Boxes both = *this;
        both.add(box);
        return both;
    }
    Boxes united(const Boxes& other) const;
    // The parts inside `clip`.
    Boxes intersected(const Rect& clip) const;
    void add(const Rect& box);

    // The same boxes, in any order.
    bool operator==(const Boxes& o) const;
    bool operator!=(const Boxes& o) const { return !(*this == o); }

private:
    void joinCheapestPair();

    std::array<Rect, kMost + 1> boxes_{};
    std::size_t count_ = 0;
};

}  // namespace raster
