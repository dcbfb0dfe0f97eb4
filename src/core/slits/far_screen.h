#pragma once

// The waves of the slits at a P far away (Fraunhofer): P is given by its
// direction alpha from the slits' normal, and a source x wavelengths
// further along the slits than the first has x sin(alpha) wavelengths
// more to go. Neighbouring slits differ by d sin(alpha), neighbouring
// strips of a slit by (b / K) sin(alpha).
//
// All in the engine's extended numbers (core/extended.h), each operation
// rounded once to the nearest, as written below: a chain's pixels are the
// same on every processor. Directions are in degrees, turned into radians
// as degrees / 360 * 2pi. A phase is reduced to a turn by taking off the
// whole turns, which is exact.

#include "core/extended.h"
#include "core/slits/slit_setup.h"

#include <vector>

namespace slits {

using ext::Extended;

// sin(degrees / 360 * 2pi).
Extended SinOfDegrees(const Extended& degrees);

// Where each source stands along the slits, in wavelengths from the first
// source: strip s of slit j at j * d + (b * s) / K, the strips' middles.
// Slit by slit, strip by strip: the order of the chain's phasors.
std::vector<Extended> SourceOffsets(const SlitGeometry& geometry);

// How far neighbouring slits' waves are apart at P in degrees,
// 360 * (d * sin(alpha)), not reduced to a turn.
Extended SlitPhaseDifference(const SlitGeometry& geometry, const Extended& alphaDegrees);

// A point of the chain on the screen's axes, x to the right and y down, in
// units of the whole chain's length: the chain of N (or N K) phasors laid
// straight is 1 long, as is the sum at alpha = 0.
struct ChainPoint {
    Extended x;
    Extended y;
};

// The phasors at P, head to tail, at step k of n_steps per period. As the
// two sources' hands do, each phasor turns with the step and lags by its
// path: source i at (k / n_steps - frac(x_i sin(alpha))) * 2pi, 0 pointing
// up and counter-clockwise on screen, so that it adds
// (-sin, -cos) / (number of sources) to the chain. Each phasor thus lags
// the one before by the phase difference of their two sources.
struct PhasorChain {
    // heads[0] is the first phasor's tail at (0, 0), heads[i + 1] the
    // head of phasor i, each the sum of the phasors up to it.
    std::vector<ChainPoint> heads;
    // From the first tail to the last head.
    const ChainPoint& Sum() const { return heads.back(); }
};
PhasorChain ChainAt(const SlitGeometry& geometry, const Extended& alphaDegrees, int step, int n_steps);

// The intensity at P relative to the largest, that at alpha = 0: the
// square of the sum's length. The sources of several slits of finite width
// are every slit's strips, so their sum is the sum over the slits (one
// phasor each, d apart) times the sum over one slit's strips, and the
// intensity the product of the two sums' squared lengths, each divided by
// its count squared. Each sum is added phasor by phasor, the first at 0
// and each further one the one before turned by frac(u) * 2pi
// (u = d sin(alpha) or (b / K) sin(alpha)) as a complex product.
Extended IntensityAt(const SlitGeometry& geometry, const Extended& alphaDegrees);
// The single slit's factor alone: the envelope of a grating's curve. 1 for
// point-like slits.
Extended EnvelopeAt(const SlitGeometry& geometry, const Extended& alphaDegrees);

// What the values and the description state about P in an arrangement:
// the path difference between neighbouring slits (the single slit's edges)
// in wavelengths, as a phase difference in degrees (not reduced to a
// turn), and the intensity at P.
struct ValuesAtP {
    Extended pathDifference;
    Extended phaseDifference;
    Extended intensity;
};
ValuesAtP ValuesAt(const SlitSetup& setup);

}  // namespace slits
