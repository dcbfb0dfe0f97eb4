/*
 * Passes a drag's points and the time on clock_ through throttle_, and gives apply_ what comes
 * back, at once or from the timer.
 */
#include "runtime/move_coalescer.h"

MoveCoalescer::MoveCoalescer(std::function<void(QPoint)> apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {
    clock_.start();
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, [this] { HandOn(throttle_.Due(clock_.elapsed())); });
}

void MoveCoalescer::Begin() {
    due_.stop();
    throttle_.Begin(clock_.elapsed());
}

void MoveCoalescer::Move(QPoint p) {
    const qint64 now = clock_.elapsed();
    const input::MoveThrottle::Outcome outcome = throttle_.Move({p.x(), p.y()}, now);
    // dueAt is a time on clock_, the timer wants a span: 116 at now 105 waits 11 ms.
    if (outcome.dueAt) due_.start(int(*outcome.dueAt - now));
    HandOn(outcome.handOn);
}

void MoveCoalescer::End(QPoint p) {
    // Stopped first, so that no waiting move follows the release.
    due_.stop();
    HandOn(throttle_.End({p.x(), p.y()}));
}

void MoveCoalescer::HandOn(const std::optional<raster::Point>& p) {
    if (p) apply_(QPoint(p->x, p->y));
}
