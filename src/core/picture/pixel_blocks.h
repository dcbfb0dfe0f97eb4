#pragma once

#include "core/raster/pixel_buffer.h"

// Draws `area` of `source` into `target` with its top left at `at`, each
// source pixel an exact scale x scale block of the same colour (clipped to
// the target). Pictures and the full-screen view are made of these blocks:
// no smoothing, so every colour stays one of the drawing's own.
void DrawPixelBlocks(raster::PixelBuffer& target, raster::Point at,
                     const raster::PixelBuffer& source, const raster::Rect& area, int scale);
