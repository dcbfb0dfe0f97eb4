#pragma once

#include "core/raster/pixel_buffer.h"

// Draws `area` of `source` into `target` with its top left at `at`, each
// source pixel an exact scale x scale block of the same colour (clipped to
// the target). Pictures and the full-screen view are made of these blocks:
// no smoothing, so every colour stays one of the drawing's own.
void DrawPixelBlocks(raster::PixelBuffer& target, raster::Point at,
                     const raster::PixelBuffer& source, const raster::Rect& area, int scale);

// As DrawPixelBlocks, for a picture kept in step with a drawing: writes only
// the blocks whose colour differs from the target's (read at the block's
// top-left pixel) and returns the box of those, in target pixels. Blocks
// that would not lie wholly in the target are left out.
raster::Rect DrawChangedPixelBlocks(raster::PixelBuffer& target, raster::Point at,
                                    const raster::PixelBuffer& source, const raster::Rect& area,
                                    int scale);
