#pragma once

#include "core/raster/span_writer.h"

// The two kinds of line the canvas draws.
namespace raster {

// A 1-pixel line from `from` towards `to`, leaving out `to` itself
// whichever way the line runs, so that lines drawn end to end never set a
// joint twice. Only the steps inside the buffer are visited, so the cost is
// bounded by the buffer's size however far the end points lie outside.
void DrawThinLine(SpanWriter& out, Point from, Point to, Colour colour);

// A line `width` pixels wide with flat ends, as the toolkit the program
// drew with before filled it without smoothing: the band around the line is
// cut at its end points, its corners are taken to 1/64 pixel and each row
// is filled between its edges, pixel centres deciding. The end point is
// part of the band's edge, not a pixel of its own.
void DrawWideLine(SpanWriter& out, Point from, Point to, int width, Colour colour);

}  // namespace raster
