#include "controls/region_parts.h"

#include <algorithm>

QVector<QRect> RegionParts(const QRegion& region) {
    QVector<QRect> parts;
    // The bands come top to bottom, each left to right: a strip can only
    // continue a part that ended on the row above with the same sides.
    for (const QRect& strip : region) {
        auto below = std::find_if(parts.begin(), parts.end(), [&strip](const QRect& part) {
            return part.left() == strip.left() && part.right() == strip.right() && part.bottom() + 1 == strip.top();
        });
        if (below != parts.end())
            below->setBottom(strip.bottom());
        else
            parts.push_back(strip);
    }
    return parts;
}
