#include "drawing/map_geometry.h"

// The arithmetic itself is in point_construction, free of toolkit types.

std::optional<QPoint> ConstructPointP(double w1, double w2) {
    const std::optional<source_map::MapPoint> p = source_map::ConstructPoint(w1, w2);
    if (!p) return std::nullopt;
    return QPoint(static_cast<int>(p->x), static_cast<int>(p->y));
}

double DistanceFromSource(int x, int y, QPoint source) {
    return source_map::PixelDistance(x, y, source.x(), source.y());
}
