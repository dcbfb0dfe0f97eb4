#pragma once

// The arithmetic of the phasor panel, kept apart from the drawing so that
// every figure can be checked by itself.
//
// Everything is worked out in the extended numbers of platform/extended.h:
// the hand tips at 270 degrees and several labels land one pixel or degree
// differently in double. Round is to nearest with ties to even, Trunc is
// toward zero. Conversions to integers never overflow: distances far outside
// the usual range give pixel positions clamped to kFarAway, which lies well
// beyond anything the panel can show.

#include "core/extended.h"

#include <cstdint>

namespace phasor {

using ext::Extended;
using ext::kTwoPi;

// Pixel positions are clamped to +-kFarAway (about 2^40). Anything there is
// hundreds of millions of panel widths away, and sums of a few such values
// still fit comfortably into 64 bits.
constexpr std::int64_t kFarAway = std::int64_t(1) << 40;

// Trunc and Round of extended values, clamped to +-kFarAway; NaN gives 0.
std::int64_t TruncClamped(Extended v);
std::int64_t RoundClamped(Extended v);

// w - Trunc(w), exact; 0 for infinities and NaN, which have no fraction.
Extended Frac(double w);

// The path's phase lag before rounding: 360 * frac(w), exact in extended.
Extended LagDegrees(double w);

// The angle of the sources at `step`: (step / n_steps) * 2pi.
Extended SourceAngle(int step, int n_steps);

// Phase at P in whole degrees, as the wave rows hand it to the point
// phasor: Trunc((360 / n_steps) * step) - Trunc(360 * frac(w)), the two
// terms truncated separately.
int PhasePoint(int step, int n_steps, double w);

// Degrees to radians: (degrees / 360) * 2pi.
Extended DegreesToRadians(int degrees);

// The number beside the point phasor: Round(360 * frac(w)), where 360
// becomes 0. It can differ by one from the truncated lag in PhasePoint.
int LagLabel(double w);
// The same for a wave whose source is ahead by `shift` whole degrees: the
// whole lag behind source 1, path less shift, 0..359. LagLabel itself where
// there is no shift.
int LagLabel(double w, int shift);

// How a row draws its source's wave: the amplitude as a share of the
// row's radius, and the phase ahead of source 1 in whole degrees. The
// default is the wave of source 1.
struct RowWave {
    Extended amplitude = Extended(1);
    int shift = 0;
    bool IsPlain() const { return shift == 0 && amplitude == Extended(1); }
};

// The rows' waves for source 2's phase shift and relative amplitude. The
// larger of the two amplitudes fills the radius, so that neither row nor
// the sum leaves its place on the panel: source 2 at amplitude2 up to 1,
// and above 1 source 1 at 1 / amplitude2 instead.
struct RowWaves {
    RowWave first;
    RowWave second;
};
RowWaves WavesOf(int phase2, double amplitude2);

// Height of the wave trace above its axis at pixel i for step k:
// Round(r * cos((k / n_steps - i / 140) * 2pi)). The 140 is the fixed scale
// of the curve's shape, independent of the trace length. For another wave,
// Round(r * a * cos((k / n_steps - i / 140 + shift / 360) * 2pi)).
int Elongation(int k, int n_steps, std::int64_t i, int r);
int Elongation(int k, int n_steps, std::int64_t i, int r, const RowWave& wave);

// Sine and cosine of a hand's angle.
struct Direction {
    Extended sin;
    Extended cos;
};
Direction DirectionOf(Extended alpha);

// The directions the program's hands take: the sources' at SourceAngle,
// the point hands' and the superposition row's at whole degrees
// (DegreesToRadians). They are kept once worked out, since an extended
// sine or cosine costs a microsecond or two; the values are those of
// DirectionOf, handed out as copies.
Direction DirectionAtStep(int step, int n_steps);
Direction DirectionAtDegrees(int degrees);
// A source's direction at the step, its phase shift added:
// ((360 / n_steps) * step + shift) / 360 * 2pi.
Direction SourceDirection(int step, int n_steps, int shift);

// Tip of a phasor hand of length r - 1 around (cx, cy) at angle alpha
// (0 up, counter-clockwise on screen), each coordinate truncated.
struct PixelPoint {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const PixelPoint& o) const { return x == o.x && y == o.y; }
};
PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, const Direction& d);
PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, Extended alpha);
// The same for a hand of length (r - 1) * amplitude.
PixelPoint HandTip(std::int64_t cx, std::int64_t cy, int r, const Direction& d,
                   const Extended& amplitude);

// A phasor r long at whole degrees with rounded ends, as the superposition
// row draws it: Round(r sin), Round(r cos).
struct RoundedPhasor {
    int s;
    int c;
};
RoundedPhasor RoundedPhasorAt(int degrees, int r);
// The same r * amplitude long.
RoundedPhasor RoundedPhasorAt(int degrees, int r, const Extended& amplitude);

// Horizontal layout of a wave row with radius r and distance w.
struct RowGeometry {
    std::int64_t xs;          // centre of the source circle: r + 20
    std::int64_t x0;          // source end of the trace: 2r + 40
    std::int64_t len;         // trace length: Round(trace_px * w)
    std::int64_t xp;          // centre of the point circle: len + 3r + 60
    std::int64_t label_x;     // left edge of the degree label: xp + r + 10
};
RowGeometry WaveRowGeometry(int r, double w, int trace_px);

// The superposition row: both phasors r long with rounded ends, placed at
// the point circle of the second row.
struct SumPhasors {
    int phase_a;   // Trunc((360 / n_steps) * step - Trunc(360 * frac(wa)))
    int phase_b;   // the same for wb
    int sa, ca;    // Round(r sin a), Round(r cos a)
    int sb, cb;    // Round(r sin b), Round(r cos b)
    std::int64_t xp;  // Round(trace_px * wb) + 3r + 60
    bool triangle;    // false exactly when |wa - wb| is 0.5
};
// With waves other than two plain ones, each phase takes its wave's shift
// after the truncation, and each phasor its amplitude.
SumPhasors SuperpositionPhasors(int step, int n_steps, int r, double wa, double wb, int trace_px,
                                const RowWaves& waves = {});

}  // namespace phasor
