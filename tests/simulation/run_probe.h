#pragma once

#include <QTimer>

#include <functional>

// Calls `onPump` every time the program lets events through (the ends of
// the wave rows and of each pass of a run), until stopped or destroyed.
class PumpProbe {
public:
    explicit PumpProbe(std::function<void()> onPump) : onPump_(std::move(onPump)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onPump_(); });
        timer_.start();
    }
    void stop() { timer_.stop(); }

private:
    std::function<void()> onPump_;
    QTimer timer_;
};
