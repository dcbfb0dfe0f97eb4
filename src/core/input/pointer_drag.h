#pragma once

#include "core/input/drag_start.h"
#include "core/input/move_throttle.h"

#include <optional>

namespace input {

// A press that may become a drag, and the drag's moves: the pointer's
// positions decide when the press becomes a drag (DragStart), the points
// they fall on are handed on once a frame (MoveThrottle). A front-end that
// has both at one place takes this; the window's map has them apart (its
// paint box, its controller).
class PointerDrag {
public:
    explicit PointerDrag(double startDistance) : start_(startDistance) {}

    // A press at `at`: the drag's start (the press itself chooses its
    // pixel as a click).
    void Press(PointerPosition at, Millis now) {
        start_.Press(at);
        moves_.Begin(now);
    }
    // A move to `at`, on `target`: nothing before the drag distance.
    MoveThrottle::Outcome Move(PointerPosition at, raster::Point target, Millis now) {
        if (!moves_.Dragging() || !start_.Moved(at)) return {};
        return moves_.Move(target, now);
    }
    std::optional<raster::Point> Due(Millis now) { return moves_.Due(now); }
    // The release: the move still waiting, at once.
    std::optional<raster::Point> End() { return moves_.End(); }
    // Between press and release.
    bool Pressed() const { return moves_.Dragging(); }

private:
    DragStart start_;
    MoveThrottle moves_;
};

}  // namespace input
