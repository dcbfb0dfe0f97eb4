/*
 * Turns step numbers, turn counts and radii into angles and whole pixel positions for drawing
 * phasors. Fractional results bound for the screen are made whole by TruncClamped or RoundClamped,
 * which also limit their size. PhasePoint and SuperpositionPhasors both take a whole-degree lag
 * from a step angle but truncate at different points, so they can differ by one degree.
 */
#include "phasor_panel/phasor_math.h"

#include <cmath>
#include <limits>

namespace phasor {

namespace {
// The limits come before the cast because converting a floating value outside the integer's range
// is undefined. NaN fails both comparisons, so it is caught first.
std::int64_t ClampFar(long double v) {
    if (std::isnan(v)) return 0;
    if (v > static_cast<long double>(kFarAway)) return kFarAway;
    if (v < -static_cast<long double>(kFarAway)) return -kFarAway;
    return static_cast<std::int64_t>(v);
}

int ToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// 360 / n_steps * step: the sources' angle in degrees. A division of 16
// steps makes it a half degree at odd steps.
long double StepDegrees(int step, int n_steps) {
    return 360.0L / static_cast<long double>(n_steps) * static_cast<long double>(step);
}
}  // namespace

std::int64_t TruncClamped(long double v) { return ClampFar(std::trunc(v)); }

std::int64_t RoundClamped(long double v) { return ClampFar(std::nearbyint(v)); }

// Keeps the sign of w: 1.75 gives 0.75 and -1.75 gives -0.75. Infinity and NaN count as no lag.
long double Frac(double w) {
    if (!std::isfinite(w)) return 0.0L;
    const long double x = w;
    return x - std::trunc(x);
}

long double LagDegrees(double w) { return 360.0L * Frac(w); }

long double SourceAngle(int step, int n_steps) {
    return static_cast<long double>(step) / static_cast<long double>(n_steps) * kTwoPi;
}

// Both terms are truncated before the subtraction, and the result may be negative: step 1 of 16 is
// 22.5, cut to 22, and w = 0.25 lags by 90, giving -68.
int PhasePoint(int step, int n_steps, double w) {
    return ToInt(TruncClamped(StepDegrees(step, n_steps)) - TruncClamped(LagDegrees(w)));
}

long double DegreesToRadians(int degrees) {
    return static_cast<long double>(degrees) / 360.0L * kTwoPi;
}

// A w of 0.999 is 359.64 degrees, which rounds to 360 and is labelled 0.
int LagLabel(double w) {
    const int label = ToInt(RoundClamped(LagDegrees(w)));
    return label == 360 ? 0 : label;
}

// One period spans 140 units of i: with k = 0 and r = 50, i = 0 gives 50 and i = 70 gives -50.
int Elongation(int k, int n_steps, std::int64_t i, int r) {
    const long double turns = static_cast<long double>(k) / static_cast<long double>(n_steps) -
                              static_cast<long double>(i) / 140.0L;
    return ToInt(RoundClamped(static_cast<long double>(r) * std::cos(turns * kTwoPi)));
}

// Angle 0 points towards smaller y, a quarter turn towards smaller x: centre (100, 100), r = 41
// and alpha = 0 give (100, 60).
PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, long double alpha) {
    const long double reach = static_cast<long double>(r - 1);
    return {TruncClamped(static_cast<long double>(cx) - reach * std::sin(alpha)),
            TruncClamped(static_cast<long double>(cy) - reach * std::cos(alpha))};
}

RowGeometry WaveRowGeometry(int r, double w, int trace_px) {
    RowGeometry g;
    g.xs = r + 20;
    g.x0 = 2 * std::int64_t(r) + 40;
    g.len = RoundClamped(static_cast<long double>(trace_px) * static_cast<long double>(w));
    g.xp = g.len + 3 * std::int64_t(r) + 60;
    g.label_x = g.xp + r + 10;
    return g;
}

SumPhasors SuperpositionPhasors(int step, int n_steps, int r, double wa, double wb, int trace_px) {
    SumPhasors s;
    // Unlike PhasePoint, the step term keeps its half degree until the lag
    // has been taken off, and the whole is truncated once.
    const long double stepDegrees = StepDegrees(step, n_steps);
    // Step 1 of 16 with wa = 0.25 gives 22.5 - 90 = -67.5, cut to -67, where PhasePoint gives -68.
    s.phase_a = ToInt(TruncClamped(stepDegrees - static_cast<long double>(TruncClamped(LagDegrees(wa)))));
    s.phase_b = ToInt(TruncClamped(stepDegrees - static_cast<long double>(TruncClamped(LagDegrees(wb)))));
    const long double a = DegreesToRadians(s.phase_a);
    const long double b = DegreesToRadians(s.phase_b);
    const long double len = static_cast<long double>(r);
    s.sa = ToInt(RoundClamped(len * std::sin(a)));
    s.ca = ToInt(RoundClamped(len * std::cos(a)));
    s.sb = ToInt(RoundClamped(len * std::sin(b)));
    s.cb = ToInt(RoundClamped(len * std::cos(b)));
    s.xp = RoundClamped(static_cast<long double>(trace_px) * static_cast<long double>(wb)) +
           3 * std::int64_t(r) + 60;
    // The difference of the two doubles, formed in extended precision: 2.30
    // and 1.80 differ by a hair less than 0.5 and keep their triangle.
    const long double diff = static_cast<long double>(wa) - static_cast<long double>(wb);
    s.triangle = std::fabs(diff) != 0.5L;
    return s;
}

}  // namespace phasor
