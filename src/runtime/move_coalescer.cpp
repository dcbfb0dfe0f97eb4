#include "runtime/move_coalescer.h"

MoveCoalescer::MoveCoalescer(std::function<void(QPoint)> apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &MoveCoalescer::HandOn);
}

void MoveCoalescer::Begin(QPoint p) {
    due_.stop();
    pending_.reset();
    last_ = p;
    dragging_ = true;
    sinceLast_.start();
}

void MoveCoalescer::Move(QPoint p) {
    if (!dragging_) return;
    pending_ = p;
    if (due_.isActive()) return;
    const qint64 waited = sinceLast_.elapsed();
    if (waited >= kFrameMs)
        HandOn();
    else
        due_.start(int(kFrameMs - waited));
}

void MoveCoalescer::End(QPoint p) {
    if (!dragging_) return;
    due_.stop();
    pending_ = p;
    HandOn();
    dragging_ = false;
}

void MoveCoalescer::HandOn() {
    if (!pending_) return;
    const QPoint p = *pending_;
    pending_.reset();
    sinceLast_.start();
    if (p == last_) return;
    last_ = p;
    apply_(p);
}
