/*
 * Moves overwrite one pending point, which HandOn releases for Move, Due or End, dropping it if it
 * equals the last one released.
 */
#include "core/input/move_throttle.h"

namespace input {

void MoveThrottle::Begin(Millis now) {
    pending_.reset();
    dueAt_.reset();
    last_.reset();
    lastAt_ = now;
    dragging_ = true;
}

MoveThrottle::Outcome MoveThrottle::Move(raster::Point p, Millis now) {
    if (!dragging_) return {};
    pending_ = p;
    if (dueAt_) return {};
    if (now - lastAt_ >= kFrameMs) return {HandOn(now), std::nullopt};
    // With the last release at 100, a move at 105 waits until 116; another at 110 only replaces
    // the pending point.
    dueAt_ = lastAt_ + kFrameMs;
    return {std::nullopt, dueAt_};
}

std::optional<raster::Point> MoveThrottle::Due(Millis now) {
    // A timer that fires after End or a new Begin finds no wait and yields nothing.
    if (!dueAt_) return std::nullopt;
    dueAt_.reset();
    return HandOn(now);
}

std::optional<raster::Point> MoveThrottle::End() {
    if (!dragging_) return std::nullopt;
    dueAt_.reset();
    dragging_ = false;
    return HandOn(lastAt_);
}

std::optional<raster::Point> MoveThrottle::End(raster::Point p) {
    if (!dragging_) return std::nullopt;
    if (pending_ || last_) pending_ = p;  // a move since the press
    return End();
}

std::optional<raster::Point> MoveThrottle::HandOn(Millis now) {
    if (!pending_) return std::nullopt;
    const raster::Point p = *pending_;
    pending_.reset();
    // Set before the comparison, so a repeated point also uses up its frame.
    lastAt_ = now;
    if (last_ == p) return std::nullopt;
    last_ = p;
    return p;
}

}  // namespace input
