#include "core/phasor_math.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace phasor {

namespace {
int ToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// 360 / n_steps * step: the sources' angle in degrees. A division of 16
// steps makes it a half degree at odd steps.
Extended StepDegrees(int step, int n_steps) {
    return Extended(360) / Extended(n_steps) * Extended(step);
}
}  // namespace

std::int64_t TruncClamped(Extended v) { return ext::TruncClamped(v, kFarAway); }

std::int64_t RoundClamped(Extended v) { return ext::RoundClamped(v, kFarAway); }

Extended Frac(double w) {
    if (!std::isfinite(w)) return Extended(0);
    const Extended x(w);
    return x - ext::Trunc(x);
}

Extended LagDegrees(double w) { return Extended(360) * Frac(w); }

Extended SourceAngle(int step, int n_steps) {
    return Extended(step) / Extended(n_steps) * kTwoPi;
}

int PhasePoint(int step, int n_steps, double w) {
    return ToInt(TruncClamped(StepDegrees(step, n_steps)) - TruncClamped(LagDegrees(w)));
}

Extended DegreesToRadians(int degrees) { return Extended(degrees) / Extended(360) * kTwoPi; }

int LagLabel(double w) {
    const int label = ToInt(RoundClamped(LagDegrees(w)));
    return label == 360 ? 0 : label;
}

int LagLabel(double w, int shift) {
    const int path = LagLabel(w);
    if (shift == 0) return path;
    const int lag = (path - shift) % 360;
    return lag < 0 ? lag + 360 : lag;
}

RowWaves WavesOf(int phase2, double amplitude2) {
    RowWaves waves;
    waves.second.shift = phase2;
    if (amplitude2 > 1)
        waves.first.amplitude = Extended(1) / Extended(amplitude2);
    else
        waves.second.amplitude = Extended(amplitude2);
    return waves;
}

namespace {
// Round(r * cos(angle)) where the double cosine already settles it, which is
// all but a few in 10^5 of a curve's pixels: an extended cosine costs a
// microsecond or two, a curve has hundreds of pixels, and the first period
// of a run draws a new curve in every frame. The angle rounded to a double
// is off by at most 2^-33 (|angle| < 2^20), any C library's cosine of it by
// a few units in its last place, and the extended products by 2^-50 for
// |r| < 2^10: r * cos lies within 2^-22 of the double's value. Where that
// value is closer than 2^-16 to a half, the extended numbers decide.
// A scaled radius (r times an amplitude of at most 2) is first rounded to
// a double, which moves the product by at most another 2^-42.
std::optional<int> RoundedCosineFromDouble(double r, const Extended& angle) {
    const double a = static_cast<double>(angle);
    if (!(std::fabs(a) < 0x1p20) || !(std::fabs(r) < 0x1p10)) return std::nullopt;
    const double v = r * std::cos(a);
    const double below = std::floor(v);
    const double fromHalf = std::fabs(v - below - 0.5);
    if (fromHalf < 0x1p-16) return std::nullopt;
    return static_cast<int>(v - below < 0.5 ? below : below + 1);
}
}  // namespace

int Elongation(int k, int n_steps, std::int64_t i, int r) {
    const Extended turns = Extended(k) / Extended(n_steps) - Extended(i) / Extended(140);
    const Extended angle = turns * kTwoPi;
    if (const std::optional<int> settled = RoundedCosineFromDouble(r, angle)) return *settled;
    return ToInt(RoundClamped(Extended(r) * ext::Cos(angle)));
}

int Elongation(int k, int n_steps, std::int64_t i, int r, const RowWave& wave) {
    if (wave.IsPlain()) return Elongation(k, n_steps, i, r);
    const Extended turns = Extended(k) / Extended(n_steps) - Extended(i) / Extended(140) +
                           Extended(wave.shift) / Extended(360);
    const Extended angle = turns * kTwoPi;
    const Extended height = Extended(r) * wave.amplitude;
    if (const std::optional<int> settled = RoundedCosineFromDouble(double(height), angle))
        return *settled;
    return ToInt(RoundClamped(height * ext::Cos(angle)));
}

Direction DirectionOf(Extended alpha) { return {ext::Sin(alpha), ext::Cos(alpha)}; }

namespace {
// Every step of every division the radio group offers, and a full turn.
constexpr int kMostSteps = 16;
// Phases reach -359..696 (a negative distance lags by a negative amount).
constexpr int kMostDegrees = 720;

// The directions a frame needs, worked out once on first use and never
// changed: the extended-precision sines and cosines are most of a hand's
// cost.
struct DirectionTables {
    std::array<std::array<Direction, kMostSteps + 1>, kMostSteps + 1> atStep;
    std::array<Direction, 2 * kMostDegrees + 1> atDegrees;
    DirectionTables() {
        for (int n = 1; n <= kMostSteps; ++n)
            for (int step = 0; step <= n; ++step) atStep[n][step] = DirectionOf(SourceAngle(step, n));
        for (int d = -kMostDegrees; d <= kMostDegrees; ++d)
            atDegrees[d + kMostDegrees] = DirectionOf(DegreesToRadians(d));
    }
};

const DirectionTables& Tables() {
    static const DirectionTables tables;
    return tables;
}
}  // namespace

Direction DirectionAtStep(int step, int n_steps) {
    if (n_steps < 1 || n_steps > kMostSteps || step < 0 || step > n_steps)
        return DirectionOf(SourceAngle(step, n_steps));
    return Tables().atStep[n_steps][step];
}

Direction DirectionAtDegrees(int degrees) {
    if (degrees < -kMostDegrees || degrees > kMostDegrees) return DirectionOf(DegreesToRadians(degrees));
    return Tables().atDegrees[degrees + kMostDegrees];
}

Direction SourceDirection(int step, int n_steps, int shift) {
    if (shift == 0) return DirectionAtStep(step, n_steps);
    return DirectionOf((StepDegrees(step, n_steps) + Extended(shift)) / Extended(360) * kTwoPi);
}

namespace {
PixelPoint TipAt(std::int64_t cx, std::int64_t cy, const Extended& reach, const Direction& d) {
    return {TruncClamped(Extended(cx) - reach * d.sin), TruncClamped(Extended(cy) - reach * d.cos)};
}
}  // namespace

PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, const Direction& d) {
    return TipAt(cx, cy, Extended(r - 1), d);
}

PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, const Direction& d,
                   const Extended& amplitude) {
    return TipAt(cx, cy, Extended(r - 1) * amplitude, d);
}

PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, Extended alpha) {
    return HandTip(cx, cy, r, DirectionOf(alpha));
}

RoundedPhasor RoundedPhasorAt(int degrees, int r) { return RoundedPhasorAt(degrees, r, Extended(1)); }

RoundedPhasor RoundedPhasorAt(int degrees, int r, const Extended& amplitude) {
    const Direction d = DirectionAtDegrees(degrees);
    const Extended len = Extended(r) * amplitude;
    return {ToInt(RoundClamped(len * d.sin)), ToInt(RoundClamped(len * d.cos))};
}

RowGeometry WaveRowGeometry(int r, double w, int trace_px) {
    RowGeometry g;
    g.xs = r + 20;
    g.x0 = 2 * std::int64_t(r) + 40;
    g.len = RoundClamped(Extended(trace_px) * Extended(w));
    g.xp = g.len + 3 * std::int64_t(r) + 60;
    g.label_x = g.xp + r + 10;
    return g;
}

SumPhasors SuperpositionPhasors(int step, int n_steps, int r, double wa, double wb, int trace_px,
                                const RowWaves& waves) {
    SumPhasors s;
    // Unlike PhasePoint, the step term keeps its half degree until the lag
    // has been taken off, and the whole is truncated once; a shift, in
    // whole degrees, is added after that.
    const Extended stepDegrees = StepDegrees(step, n_steps);
    s.phase_a = ToInt(TruncClamped(stepDegrees - Extended(TruncClamped(LagDegrees(wa))))) +
                waves.first.shift;
    s.phase_b = ToInt(TruncClamped(stepDegrees - Extended(TruncClamped(LagDegrees(wb))))) +
                waves.second.shift;
    const RoundedPhasor a = RoundedPhasorAt(s.phase_a, r, waves.first.amplitude);
    const RoundedPhasor b = RoundedPhasorAt(s.phase_b, r, waves.second.amplitude);
    s.sa = a.s;
    s.ca = a.c;
    s.sb = b.s;
    s.cb = b.c;
    s.xp = RoundClamped(Extended(trace_px) * Extended(wb)) + 3 * std::int64_t(r) + 60;
    // The difference of the two doubles, formed in extended precision: 2.30
    // and 1.80 differ by a hair less than 0.5 and keep their triangle.
    const Extended diff = Extended(wa) - Extended(wb);
    s.triangle = ext::Abs(diff) != Extended(0.5);
    return s;
}

}  // namespace phasor
