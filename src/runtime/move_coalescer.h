#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

// The moves of a drag, handed on at most once a frame. A pointer reports
// moves far faster than a frame is drawn, and each one handed on redraws
// map and panel; between two frames only the latest position counts. The
// release hands on the last position if it has not been.
class MoveCoalescer : public QObject {
    Q_OBJECT
public:
    // One frame at 60 Hz.
    static constexpr int kFrameMs = 16;

    explicit MoveCoalescer(std::function<void(QPoint)> apply, QObject* parent = nullptr);

    // A press at p: the drag starts there, p counts as handed on.
    void Begin(QPoint p);
    // A move to p: handed on now where a frame has passed since the last
    // one, else when it has.
    void Move(QPoint p);
    // The release at p: handed on now unless it is where the last one was.
    void End(QPoint p);
    bool Dragging() const { return dragging_; }

private:
    void HandOn();

    std::function<void(QPoint)> apply_;
    QTimer due_;
    QElapsedTimer sinceLast_;
    std::optional<QPoint> pending_;
    QPoint last_;
    bool dragging_ = false;
};
