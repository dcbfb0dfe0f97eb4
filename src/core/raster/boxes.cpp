#include "core/raster/boxes.h"

#include <algorithm>
#include <cstdint>

namespace raster {
namespace {
// Pixels a joined box holds that neither box does (both boxes not empty):
// a few sums and products, as every line drawn asks it.
std::int64_t Waste(const Rect& a, const Rect& b) {
    const std::int64_t aRight = std::int64_t(a.left) + a.width, aBottom = std::int64_t(a.top) + a.height;
    const std::int64_t bRight = std::int64_t(b.left) + b.width, bBottom = std::int64_t(b.top) + b.height;
    const std::int64_t joined = (std::max(aRight, bRight) - std::min(a.left, b.left)) *
                                (std::max(aBottom, bBottom) - std::min(a.top, b.top));
    const std::int64_t overlapWidth = std::min(aRight, bRight) - std::max(a.left, b.left);
    const std::int64_t overlapHeight = std::min(aBottom, bBottom) - std::max(a.top, b.top);
    const std::int64_t overlap = overlapWidth > 0 && overlapHeight > 0 ? overlapWidth * overlapHeight : 0;
    return joined - std::int64_t(a.width) * a.height - std::int64_t(b.width) * b.height + overlap;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           std::int64_t(inner.left) + inner.width <= std::int64_t(outer.left) + outer.width &&
           std::int64_t(inner.top) + inner.height <= std::int64_t(outer.top) + outer.height;
}

// Joining costs (nearly) nothing: one holds the other, they overlap
// along most of a side, or they meet edge to edge. A few pixels of waste
// are worth one box fewer to copy.
constexpr std::int64_t kFreeWaste = 64;
bool WorthJoining(const Rect& a, const Rect& b) { return Waste(a, b) <= kFreeWaste; }
}  // namespace

Rect Boxes::bounds() const {
    Rect all;
    for (const Rect& b : *this) all = all.united(b);
    return all;
}

bool Boxes::contains(int x, int y) const {
    return std::any_of(begin(), end(), [x, y](const Rect& b) { return b.contains(x, y); });
}

void Boxes::add(const Rect& box) {
    if (box.empty()) return;
    // Lines come a pixel step at a time and mostly grow the box the last
    // one grew: that one is tried first, and alone.
    if (count_ > 0) {
        Rect& last = boxes_[count_ - 1];
        if (Holds(last, box)) return;
        if (WorthJoining(last, box)) {
            last = last.united(box);
            return;
        }
    }
    Rect grown = box;
    // A joined box may now be worth joining with one passed over before.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < count_; ++i) {
            if (!WorthJoining(boxes_[i], grown)) continue;
            grown = grown.united(boxes_[i]);
            boxes_[i] = boxes_[--count_];
            joined = true;
            break;
        }
    }
    boxes_[count_++] = grown;
    if (count_ > kMost) joinCheapestPair();
}

void Boxes::joinCheapestPair() {
    std::size_t first = 0, second = 1;
    std::int64_t least = Waste(boxes_[0], boxes_[1]);
    for (std::size_t i = 0; i < count_; ++i)
        for (std::size_t j = i + 1; j < count_; ++j)
            if (const std::int64_t w = Waste(boxes_[i], boxes_[j]); w < least) {
                least = w;
                first = i;
                second = j;
            }
    const Rect joined = boxes_[first].united(boxes_[second]);
    // The later one first: removing one puts the last box in its place.
    boxes_[second] = boxes_[--count_];
    boxes_[first] = boxes_[--count_];
    add(joined);
}

Boxes Boxes::united(const Boxes& other) const {
    Boxes both = *this;
    for (const Rect& b : other) both.add(b);
    return both;
}

Boxes Boxes::intersected(const Rect& clip) const {
    Boxes inside;
    for (const Rect& b : *this) inside.add(b.intersected(clip));
    return inside;
}

bool Boxes::operator==(const Boxes& o) const {
    return count_ == o.count_ &&
           std::all_of(begin(), end(), [&o](const Rect& b) { return std::find(o.begin(), o.end(), b) != o.end(); });
}

}  // namespace raster
