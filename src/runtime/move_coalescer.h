#pragma once

#include "core/input/move_throttle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

// The moves of a drag, handed on at most once a frame (input::MoveThrottle),
// on the event loop's clock: a move that has to wait is handed on by a
// timer.
class MoveCoalescer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = int(input::MoveThrottle::kFrameMs);

    explicit MoveCoalescer(std::function<void(QPoint)> apply, QObject* parent = nullptr);

    // A press: the drag starts (the press itself chooses its pixel as a
    // click; a drag back to it is still handed on).
    void Begin();
    // A move to p: handed on now where a frame has passed since the last
    // one, else when it has.
    void Move(QPoint p);
    // The release at p: handed on now after a move, unless it is where
    // the last one was.
    void End(QPoint p);
    bool Dragging() const { return throttle_.Dragging(); }

private:
    void HandOn(const std::optional<raster::Point>& p);

    std::function<void(QPoint)> apply_;
    input::MoveThrottle throttle_;
    QElapsedTimer clock_;
    QTimer due_;
};
