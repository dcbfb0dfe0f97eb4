/*
 * Maps distances in wavelengths to map pixels and back through source_map, and finds the closest
 * usable pixel by scanning the whole map. No state is kept between calls.
 */
#include "core/drawing/map_geometry.h"

#include <cstdint>

// The arithmetic itself is in point_construction.

std::optional<raster::Point> ConstructPointP(double w1, double w2) {
    const std::optional<source_map::MapPoint> p = source_map::ConstructPoint(w1, w2);
    if (!p) return std::nullopt;
    return raster::Point{static_cast<int>(p->x), static_cast<int>(p->y)};
}

namespace {
// Both distances within 60..180 px, in exact integers.
bool InWorkingRange(std::int64_t x, std::int64_t y) {
    // Squares are compared, so no root is rounded and both limits count as inside: 60 px right of
    // source 1 gives 3600 and 3600 + 10000 = 13600, which passes.
    constexpr std::int64_t nearest = 60 * 60, farthest = 180 * 180;
    for (const raster::Point source : {kSource1, kSource2}) {
        const std::int64_t dx = x - source.x, dy = y - source.y;
        const std::int64_t square = dx * dx + dy * dy;
        if (square < nearest || square > farthest) return false;
    }
    return true;
}
}  // namespace

raster::Point NearestPointInWorkingRange(raster::Point p) {
    // The range test alone would also accept points left of the map, mirrored across the sources.
    const bool onMap = p.x >= 0 && p.y >= 0 && p.x < kMapSize.width && p.y < kMapSize.height;
    if (onMap && InWorkingRange(p.x, p.y)) return p;
    raster::Point best = p;
    std::int64_t bestSquare = -1;
    for (int y = 0; y < kMapSize.height; ++y)
        for (int x = 0; x < kMapSize.width; ++x) {
            // Widened before subtracting, since p may be far enough away to overflow an int.
            const std::int64_t dx = std::int64_t(x) - p.x, dy = std::int64_t(y) - p.y;
            const std::int64_t square = dx * dx + dy * dy;
            if ((bestSquare < 0 || square < bestSquare) && InWorkingRange(x, y)) {
                best = {x, y};
                bestSquare = square;
            }
        }
    return best;
}

double DistanceFromSource(int x, int y, raster::Point source) {
    return source_map::PixelDistance(x, y, source.x, source.y);
}
