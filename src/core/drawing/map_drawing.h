#pragma once

#include "core/raster/canvas.h"


// The drawings of the source map, on any canvas. The main window's drawing
// methods hand them its map sourceMap; pictures made away from the window hand
// them a canvas of their own.
namespace source_map {

// Erases the map and draws frame, sources and wave fronts. The frame takes
// the pen width the previous drawing left (4 px after a background, 2 px
// after the lines of a point); the marks take the colour last used.
void DrawBackground(raster::Canvas& canvas, raster::Size size);

// The two lines, 2 px wide, from p to the sources.
void DrawLinesToSources(raster::Canvas& canvas, raster::Point p, raster::Colour colour);

}  // namespace source_map
