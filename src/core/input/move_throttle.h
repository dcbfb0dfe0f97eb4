#pragma once

#include "core/raster/pixel_buffer.h"

#include <cstdint>
#include <optional>

namespace input {

// Milliseconds on a steady clock of the caller's choosing.
using Millis = std::int64_t;

// The moves of a drag, handed on at most once a frame. A pointer reports
// moves far faster than a frame is drawn, and each one handed on redraws
// map and panel; between two frames only the latest position counts. The
// release hands on the last position at once if it has not been.
//
// It keeps no clock and no timer: each call is given the time, and says
// what to hand on now and, where a move waits, when to call Due.
class MoveThrottle {
public:
    // One frame at 60 Hz.
    static constexpr Millis kFrameMs = 16;

    struct Outcome {
        std::optional<raster::Point> handOn;  // to hand on now
        std::optional<Millis> dueAt;          // call Due then (a new wait)
    };

    // A press: the drag starts. The press's frame counts as handed on, its
    // point does not: the press chooses P as a click, which the lesson may
    // refuse where a drag would hold P at the field's edge, so a drag back
    // to the pressed pixel is still a drag there.
    void Begin(Millis now);
    // A move to p: handed on now where a frame has passed since the last
    // one was, else when it has.
    Outcome Move(raster::Point p, Millis now);
    // The wait Move asked for is over.
    std::optional<raster::Point> Due(Millis now);
    // The release: the move still waiting is handed on now; after a move,
    // at p where it is given, unless that is where the last move handed on
    // was. Released with no move, it was a click: nothing. Any wait is void.
    std::optional<raster::Point> End();
    std::optional<raster::Point> End(raster::Point p);
    bool Dragging() const { return dragging_; }
    // Whether a move waits for Due.
    bool Waiting() const { return dueAt_.has_value(); }

private:
    std::optional<raster::Point> HandOn(Millis now);

    std::optional<raster::Point> pending_;
    std::optional<Millis> dueAt_;
    // The last move handed on: with pending_, whether the pointer moved
    // since the press.
    std::optional<raster::Point> last_;
    Millis lastAt_ = 0;
    bool dragging_ = false;
};

}  // namespace input
