#pragma once

#include "core/input/drag_start.h"

#include <QApplication>
#include <QPointF>

// When a press becomes a drag (input::DragStart): once the pointer has gone
// the platform's drag distance, as it is set at the press.
class DragStart {
public:
    void Press(QPointF at) {
        start_ = input::DragStart(QApplication::startDragDistance());
        start_.Press({at.x(), at.y()});
    }
    // Whether the pointer at `at` drags.
    bool Moved(QPointF at) { return start_.Moved({at.x(), at.y()}); }
    bool Dragging() const { return start_.Dragging(); }
    QPointF PressedAt() const { return {start_.PressedAt().x, start_.PressedAt().y}; }

private:
    input::DragStart start_{double(QApplication::startDragDistance())};
};
