#pragma once

// The arithmetic of the source map, free of any toolkit type so that it is
// built and checked on every processor the program is meant for: placing P
// from the two distances, and the distance of a map pixel from a source.
// Extended precision throughout (platform/extended.h); the distances
// themselves are doubles.

#include <cstdint>
#include <optional>

namespace source_map {

// The sources stand at the map's left edge, 100 px apart; 60 px make a
// wavelength.
inline constexpr int kSourceX = 0;
inline constexpr int kSource1Y = 50;
inline constexpr int kSource2Y = 150;
inline constexpr int kPixelsPerWavelength = 60;

struct MapPoint {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const MapPoint& o) const { return x == o.x && y == o.y; }
};

// round(60 w) in whole pixels, ties to even; 60 times a double is exact in
// extended precision, so only the rounding decides a tie. Held within
// +-2^40 px.
std::int64_t MapRadius(double w);

// P for whole-pixel radii r1, r2 around source 1 and source 2, by the law
// of cosines: c = (r2^2 - r1^2 + 100^2) / (200 r2) kept as a double,
// theta = acos c in degrees kept as a double, alpha = 90 - theta, and
// P = (round(r2 cos alpha), 150 - round(r2 sin alpha)). Nothing when
// |c| > 1 (or r2 = 0), where no such triangle exists.
std::optional<MapPoint> PointFromRadii(std::int64_t r1, std::int64_t r2);

// P at the distances w1, w2 (wavelengths): the radii above, then
// PointFromRadii. Nothing as well for distances of a million wavelengths or
// more, far beyond the map.
std::optional<MapPoint> ConstructPoint(double w1, double w2);

// Distance in wavelengths of the pixel (x, y) from the source at
// (sourceX, sourceY): sqrt(dx^2 + dy^2) / 60, unrounded.
double PixelDistance(int x, int y, int sourceX, int sourceY);

}  // namespace source_map
