#pragma once

#include "core/raster/canvas.h"


// The drawings of the source map, on any canvas. The main window's drawing
// methods hand them its map sourceMap; pictures made away from the window hand
// them a canvas of their own.
namespace source_map {

// How source 2's wave fronts stand: its phase ahead of source 1 in whole
// degrees and its amplitude relative to source 1. The default is a source
// like source 1.
struct SourceFronts {
    int phase2 = 0;
    double amplitude2 = 1.0;
};

// The radius in pixels of source 2's wave front number j (j half
// wavelengths out before any shift): a source ahead by phase2 has its
// crests phase2 / 360 of a wavelength further out, rounded to the pixel.
// Even j are crests, odd j troughs.
int FrontRadius(int j, int phase2);

// The colour of a front of source 2 drawn in `base` at amplitude 1: each
// channel moved away from white in proportion to the amplitude, so that a
// weaker source is paler and a stronger one darker; `base` itself at 1.
raster::Colour FrontColour(raster::Colour base, double amplitude2);

// Erases the map and draws frame, sources and wave fronts. The frame takes
// the pen width the previous drawing left (4 px after a background, 2 px
// after the lines of a point); the marks take the colour last used.
void DrawBackground(raster::Canvas& canvas, raster::Size size, const SourceFronts& fronts = {});

// The two lines, 2 px wide, from p to the sources.
void DrawLinesToSources(raster::Canvas& canvas, raster::Point p, raster::Colour colour);

}  // namespace source_map
