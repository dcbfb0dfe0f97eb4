/*
 * Positions a window so that its frame, rather than its client area, takes up a wanted rectangle.
 * A helper object owned by the window reads the frame's margins at short intervals, sets the
 * geometry again where it differs, and deletes itself at the end. Fitting a rectangle into an
 * available area is a separate calculation without state.
 */
#include "runtime/frame_placement.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
constexpr int kCheckEveryMs = 25;
constexpr int kChecks = 40;  // one second

class FramePlacer : public QObject {
public:
    FramePlacer(QWidget* window, OuterFrameTarget target)
        : QObject(window), window_(window), target_(std::move(target)) {
        setObjectName(QStringLiteral("framePlacer"));
        connect(&timer_, &QTimer::timeout, this, &FramePlacer::check);
        timer_.start(kCheckEveryMs);
        window->installEventFilter(this);
        // The first placement is done at once, but only after the timer was started, because
        // check() does nothing while the timer is stopped.
        check();
    }

protected:
    // Hidden, maximized or minimized meanwhile, even if only for a moment:
    // the placement is over.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange) finish();
        return QObject::eventFilter(watched, event);
    }

private:
    void finish() {
        timer_.stop();
        window_->removeEventFilter(this);
        // finish() can run inside this object's own event filter or timer slot, so the object must
        // outlive the call.
        deleteLater();
    }

    void check() {
        const QWindow* handle = window_->windowHandle();
        if (!timer_.isActive()) return;
        // This also holds for the check in the constructor: a window that is not yet visible or
        // has no native handle ends the placement at once, so it must be shown first.
        if (!handle || !window_->isVisible() || window_->windowState() != Qt::WindowNoState ||
            ++checks_ > kChecks) {
            finish();
            return;
        }
        const QMargins frame = handle->frameMargins();
        // An outer frame at (100, 100) of 800 x 600 with margins of 4 left, right and below and 30
        // above gives a client area at (104, 130) of 792 x 566.
        const QRect client = target_(frame).marginsRemoved(frame);
        if (window_->geometry() != client) window_->setGeometry(client);
    }

    QWidget* window_;
    OuterFrameTarget target_;
    QTimer timer_;
    int checks_ = 0;
};
}  // namespace

void PlaceOuterFrame(QWidget* window, OuterFrameTarget target) {
    // Deleted at once rather than later, so that an earlier placement cannot move the window again
    // between checks of the new one.
    for (QObject* earlier : window->findChildren<QObject*>(QStringLiteral("framePlacer"),
                                                           Qt::FindDirectChildrenOnly))
        delete earlier;
    new FramePlacer(window, std::move(target));
}

QRect KeptWithin(const QRect& outer, const QRect& available) {
    const int width = std::min(outer.width(), available.width());
    const int height = std::min(outer.height(), available.height());
    // QRect's right() is left + width - 1, hence the + 1. In an area from 0 to 1919, a frame 800
    // wide at 1500 moves to 1120. Because the width was cut first, clamp's upper bound cannot fall
    // below its lower one.
    const int left = std::clamp(outer.left(), available.left(), available.right() + 1 - width);
    const int top = std::clamp(outer.top(), available.top(), available.bottom() + 1 - height);
    return QRect(left, top, width, height);
}
