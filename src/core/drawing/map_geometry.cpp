#include "core/drawing/map_geometry.h"

// The arithmetic itself is in point_construction.

std::optional<raster::Point> ConstructPointP(double w1, double w2) {
    const std::optional<source_map::MapPoint> p = source_map::ConstructPoint(w1, w2);
    if (!p) return std::nullopt;
    return raster::Point{static_cast<int>(p->x), static_cast<int>(p->y)};
}

double DistanceFromSource(int x, int y, raster::Point source) {
    return source_map::PixelDistance(x, y, source.x, source.y);
}
