#pragma once

// The far screen's results in pixels: the intensity curve over all
// directions, sampled a value per pixel column, and the phasor chain's
// corners. Values become pixels by one rounding to the nearest, ties to
// even, of the extended value (core/extended.h), clamped as the phasor
// panel's positions are (phasor::kFarAway).

#include "core/phasor_math.h"
#include "core/slits/far_screen.h"

#include <cstdint>
#include <vector>

namespace slits {

// The direction of column x of a curve `columns` wide: from -90 degrees at
// the first column to 90 at the last, -90 + (180 * x) / (columns - 1);
// 0 for a single column.
Extended ColumnDirection(int x, int columns);

// IntensityAt and EnvelopeAt for each column. The envelope is empty where
// the geometry has none (HasEnvelope).
std::vector<Extended> IntensityCurve(const SlitGeometry& geometry, int columns);
std::vector<Extended> EnvelopeCurve(const SlitGeometry& geometry, int columns);

// The pixel row of each value in a plot `height` pixels high whose first
// row is `top`: 1 in the first row, 0 in the last,
// top + Round((1 - value) * (height - 1)).
std::vector<std::int64_t> CurveRows(const std::vector<Extended>& values, std::int64_t top, int height);

// The chain's corners for a first tail at (x0, y0) and a chain `length`
// pixels long when laid straight: (Round(x0 + length * x),
// Round(y0 + length * y)) for each head, each rounded from its exact
// extended sum, so a chain that closes on its tail closes there in pixels.
std::vector<phasor::PixelPoint> ChainCorners(const PhasorChain& chain, std::int64_t x0, std::int64_t y0,
                                             int length);

}  // namespace slits
