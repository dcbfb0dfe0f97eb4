/*
 * Latches a press into a drag at the threshold distance; only Press resets it.
 */
#include "core/input/drag_start.h"

#include <cmath>

namespace input {

bool DragStart::Moved(PointerPosition at) {
    if (!dragging_ && std::abs(at.x - pressedAt_.x) + std::abs(at.y - pressedAt_.y) >= distance_)
        dragging_ = true;
    return dragging_;
}

}  // namespace input
