#pragma once

#include "core/raster/pixel_buffer.h"

// The lines of maxima and minima on the source map: where the waves of the
// two sources arrive in step (their paths differ by a whole number of
// wavelengths, the phase shift of source 2 counted in) and where they
// arrive opposed (a whole number and a half). Around sources at the map's
// left edge they are hyperbolas; the perpendicular bisector of the two
// sources is the maximum of equal paths while source 2 has no shift.
namespace source_map {

enum class LineKind : unsigned char { None, Maximum, Minimum };

// The colour of both kinds: maxima are drawn solid, minima dashed.
inline constexpr raster::Colour kInterferenceLineColour = raster::Rgb(0, 0, 0);

// Which line, if any, the map pixel (x, y) lies on for a phase shift of
// phase2 degrees. A pixel is on a line where the line passes between it and
// its right or lower neighbour and it is the nearer of the two, or where the
// line passes through it; so each line is one pixel thin. Worked out in
// doubles from exact pixel squares (square roots, sums and products are
// rounded alike on every processor).
LineKind LineAt(int x, int y, int phase2);

// Whether a pixel of a minimum line is drawn: its dashes are 4 pixels on
// and 4 off, measured along the line from where it leaves the sources'
// edge.
bool MinimumDashShown(int x, int y, int phase2);

// Draws both kinds over what the map shows, straight into its pixels: the
// map's pen and brush stay as they were.
void DrawInterferenceLines(raster::PixelBuffer& map, int phase2);

}  // namespace source_map
