#pragma once

// The textbook forms of the far-screen intensity, written out here in long
// double from the optics alone, to check the engine's phasor sums against.

#include "core/extended.h"

#include <cmath>

namespace closed_form {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr int kStrips = 20;  // strips of a slit of finite width

inline long double SinDegrees(long double degrees) { return std::sin(degrees * kPi / 180); }

// [sin(M pi u) / (M sin(pi u))]^2 for M equal phasors, neighbours u
// wavelengths apart. It has period 1 in u, so it is worked out on
// u - round(u), which keeps its value near the principal maxima (1 there)
// accurate.
inline long double EqualSourcesFactor(int m, long double u) {
    const long double f = u - std::round(u);
    if (f == 0) return 1;
    const long double ratio = std::sin(m * kPi * f) / (m * std::sin(kPi * f));
    return ratio * ratio;
}

// N slits d apart, each b wide (0: point-like), as K strips:
// [sin(N pi d s) / (N sin(pi d s))]^2 [sin(pi b s) / (K sin(pi b s / K))]^2,
// s = sin(alpha).
inline long double Intensity(int n, double d, double b, long double alphaDegrees) {
    const long double s = SinDegrees(alphaDegrees);
    const long double grating = EqualSourcesFactor(n, d * s);
    return b > 0 ? grating * EqualSourcesFactor(kStrips, b * s / kStrips) : grating;
}

// The direction in degrees where the path difference of sources
// `spacing` apart is u wavelengths.
inline double DirectionOfPathDifference(double u, double spacing) {
    return double(std::asin((long double)u / spacing) * 180 / kPi);
}

}  // namespace closed_form
