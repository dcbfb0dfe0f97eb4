#include "window/dialog_placement.h"

#include <algorithm>

QPoint CentredTopLeft(const QRect& screen, const QSize& outer) {
    // Integer division of C++ truncates towards zero, also for a window
    // larger than the screen; such a window is pinned to the corner instead.
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}
