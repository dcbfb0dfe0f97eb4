#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window's outer frame (title bar and borders included) is to lie,
// given the frame's margins around the client area.
using OuterFrameTarget = std::function<QRect(const QMargins& frame)>;

// Places a top-level window by its outer frame. A window manager tells the
// frame's margins only once it has framed the window, and changes them with
// the window's state (a maximized window loses its borders), so the place is
// checked again for a short while after the window was shown or restored
// and corrected whenever the margins turn out otherwise. A later placement
// of the same window replaces an earlier one; it ends early when the window
// is hidden, maximized or minimized.
void PlaceOuterFrame(QWidget* window, OuterFrameTarget target);

// The outer bounds moved into the available area, and shrunk to it where
// they are larger: the whole frame, title bar included, stays reachable.
QRect KeptWithin(const QRect& outer, const QRect& available);
