#include "core/point_construction.h"

#include "core/extended.h"

#include <cmath>

namespace source_map {

using ext::Extended;

std::int64_t MapRadius(double w) {
    // Held far beyond the map (at 2^40 px) so that any distance gives a number.
    constexpr std::int64_t kFarBeyond = std::int64_t(1) << 40;
    return ext::RoundClamped(Extended(w) * Extended(kPixelsPerWavelength), kFarBeyond);
}

std::optional<MapPoint> PointFromRadii(std::int64_t r1, std::int64_t r2) {
    const std::int64_t base = kSource2Y - kSource1Y;
    // Cosine of the angle at source 2 between "up" (towards source 1) and
    // the direction to P, kept as a double.
    const double c = static_cast<double>(Extended(r2 * r2 - r1 * r1 + base * base) /
                                         Extended(2 * base * r2));
    if (!(std::fabs(c) <= 1)) return std::nullopt;
    const double thetaDegrees =
        static_cast<double>(ext::Acos(Extended(c)) * Extended(360) / ext::kTwoPi);
    const double alphaDegrees = 90 - thetaDegrees;
    const Extended alpha = Extended(alphaDegrees) * ext::kTwoPi / Extended(360);
    const Extended radius(r2);
    const std::int64_t x = ext::RoundHalfEven(radius * ext::Cos(alpha)).ToInt64();
    const std::int64_t d = ext::RoundHalfEven(radius * ext::Sin(alpha)).ToInt64();
    return MapPoint{x, kSource2Y - d};
}

std::optional<MapPoint> ConstructPoint(double w1, double w2) {
    // The program only asks within 1..3 wavelengths; far beyond the map the
    // pixel arithmetic would overflow, and no point would be visible anyway.
    constexpr double kFarBeyondTheMap = 1e6;
    if (!(std::fabs(w1) < kFarBeyondTheMap && std::fabs(w2) < kFarBeyondTheMap)) return std::nullopt;
    return PointFromRadii(MapRadius(w1), MapRadius(w2));
}

double PixelDistance(int x, int y, int sourceX, int sourceY) {
    const Extended dx = Extended(x) - Extended(sourceX);
    const Extended dy = Extended(sourceY) - Extended(y);
    return static_cast<double>(ext::Sqrt(dx * dx + dy * dy) / Extended(kPixelsPerWavelength));
}

}  // namespace source_map
