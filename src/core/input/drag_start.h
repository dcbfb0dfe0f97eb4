#pragma once

namespace input {

// A pointer's position in the front-end's own units (the window's logical
// pixels, the page's CSS pixels).
struct PointerPosition {
    double x = 0;
    double y = 0;
};

// When a press becomes a drag: once the pointer has gone `distance` from
// where it was pressed, across and down added. Before that a press stays a
// click, however shaky the hand; after it every move counts, also one back
// near the press.
class DragStart {
public:
    explicit DragStart(double distance) : distance_(distance) {}

    void Press(PointerPosition at) {
        pressedAt_ = at;
        dragging_ = false;
    }
    // Whether the pointer at `at` drags.
    bool Moved(PointerPosition at);
    bool Dragging() const { return dragging_; }
    PointerPosition PressedAt() const { return pressedAt_; }

private:
    double distance_;
    PointerPosition pressedAt_;
    bool dragging_ = false;
};

}  // namespace input
