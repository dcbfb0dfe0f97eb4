#pragma once

// The slit arrangement where the two sources' map is: a plane wave comes
// from the left onto a wall with the slits; from each slit a ray leaves
// toward P's direction, all parallel, since P is far away. Between the
// first two rays (the single slit's two edges) the perpendicular from the
// one ray onto the other cuts off the path difference, marked in red.
// Positions are worked out in the engine's extended numbers and rounded
// once, as the far screen's are, so the drawing is the same on every
// processor.

#include "core/extended.h"
#include "core/raster/canvas.h"
#include "core/slits/slit_setup.h"

#include <vector>

namespace slits {

using ext::Extended;

// Where the wall stands and how long the rays are, in map pixels.
inline constexpr int kWallX = 50;
inline constexpr int kRayLength = 140;

// The arrangement on the whole canvas, which is cleared white first.
void DrawArrangement(raster::Canvas& canvas, const SlitSetup& setup);

// Where the arrangement's sources stand on the wall (at x = kWallX): their
// rows in map pixels, downward, in the chain's order (core/slits/
// far_screen.h: SourceOffsets), and how many pixels a wavelength is.
struct WallSources {
    std::vector<Extended> rows;
    Extended pixelsPerWavelength;
};
WallSources SourcesOnWall(const SlitGeometry& geometry, int height);

}  // namespace slits
