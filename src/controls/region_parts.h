#pragma once

#include <QRect>
#include <QRegion>
#include <QVector>

// A region as few rectangles as cover it exactly. Qt keeps a region as
// bands: every rectangle is cut where another one starts or ends above or
// beside it, so three boxes of changed pixels side by side come back as a
// dozen strips. Strips of the same width stacked one on the next are
// joined again, which gives back the boxes that were added, wherever they
// do not overlap. Painting costs a fixed amount per rectangle, more than a
// strip's pixels.
QVector<QRect> RegionParts(const QRegion& region);
