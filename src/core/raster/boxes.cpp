#include "core/raster/boxes.h"

#include <algorithm>
#include <cstdint>

namespace raster {
namespace {
std::int64_t AreaOf(const Rect& r) { return r.empty() ? 0 : std::int64_t(r.width) * r.height; }

// Pixels a joined box holds that neither box does.
std::int64_t Waste(const Rect& a, const Rect& b) {
    return AreaOf(a.united(b)) - AreaOf(a) - AreaOf(b) + AreaOf(a.intersected(b));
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
    if (count_ > 0 && WorthJoining(boxes_[count_ - 1], box)) {
        boxes_[count_ - 1] = boxes_[count_ - 1].united(box);
        return;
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
