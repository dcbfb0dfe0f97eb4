#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size sits when centred on a screen:
// half the spare room on each side, in whole pixels rounded towards zero,
// and never above or left of the screen's own top-left corner.
QPoint CentredTopLeft(const QRect& screen, const QSize& outer);
