#include "source_map/source_map_geometry.h"

#include <cmath>

namespace {
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

long double roundHalfEven(long double v) { return std::nearbyint(v); }
}  // namespace

std::optional<QPoint> ConstructPointP(double w1, double w2) {
    // The program only asks within 1..3 wavelengths; far beyond the map the
    // pixel arithmetic would overflow, and no point would be visible anyway.
    constexpr double kFarBeyondTheMap = 1e6;
    if (!(std::fabs(w1) < kFarBeyondTheMap && std::fabs(w2) < kFarBeyondTheMap)) return std::nullopt;
    // Radii in whole pixels; 60 times a double is exact in long double, so
    // only the rounding decides a tie.
    const long long r1 = static_cast<long long>(roundHalfEven(static_cast<long double>(w1) * kMapPixelsPerWavelength));
    const long long r2 = static_cast<long long>(roundHalfEven(static_cast<long double>(w2) * kMapPixelsPerWavelength));
    const long long baseSquared = (kSource2.y() - kSource1.y()) * (kSource2.y() - kSource1.y());
    // Cosine of the angle at source 2 between "up" (towards source 1) and
    // the direction to P, kept as a double.
    const double c = static_cast<double>(static_cast<long double>(r2 * r2 - r1 * r1 + baseSquared) /
                                         static_cast<long double>(2 * (kSource2.y() - kSource1.y()) * r2));
    if (!(std::fabs(c) <= 1)) return std::nullopt;
    const double thetaDegrees = static_cast<double>(std::acos(static_cast<long double>(c)) * 360 / kTwoPi);
    const double alphaDegrees = 90 - thetaDegrees;
    const long double alpha = alphaDegrees * kTwoPi / 360;
    const long double x = roundHalfEven(r2 * std::cos(alpha));
    const long double d = roundHalfEven(r2 * std::sin(alpha));
    return QPoint(static_cast<int>(x), kSource2.y() - static_cast<int>(d));
}

double DistanceFromSource(int x, int y, QPoint source) {
    const long double dx = static_cast<long double>(x) - source.x();
    const long double dy = static_cast<long double>(source.y()) - y;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy) / kMapPixelsPerWavelength);
}
