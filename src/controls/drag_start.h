#pragma once

#include <QApplication>
#include <QPointF>

// When a press becomes a drag: once the pointer has gone the platform's
// drag distance from where it was pressed. Before that a press stays a
// click, however shaky the hand; after it every move counts, also one back
// near the press.
class DragStart {
public:
    void Press(QPointF at) {
        pressedAt_ = at;
        dragging_ = false;
    }
    // Whether the pointer at `at` drags.
    bool Moved(QPointF at) {
        if (!dragging_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
            dragging_ = true;
        return dragging_;
    }
    bool Dragging() const { return dragging_; }
    QPointF PressedAt() const { return pressedAt_; }

private:
    QPointF pressedAt_;
    bool dragging_ = false;
};
