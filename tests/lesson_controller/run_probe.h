#pragma once

#include <QTimer>

#include <functional>

// Calls `onTurn` on every turn of the event loop, between any two events
// (so between the passes of a run), until stopped or destroyed.
class LoopProbe {
public:
    explicit LoopProbe(std::function<void()> onTurn) : onTurn_(std::move(onTurn)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onTurn_(); });
        timer_.start();
    }
    void stop() { timer_.stop(); }

private:
    std::function<void()> onTurn_;
    QTimer timer_;
};
