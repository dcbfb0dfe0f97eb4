#pragma once

#include "core/raster/pixel_buffer.h"

#include <string_view>

namespace raster {

// DrawText that also tells which pixels it may have set: the box of the
// glyphs' bitmaps, clipped to the buffer. Glyphs can reach beyond their
// text's cell (a "j" to the left of it, an italic-like overhang to the
// right), so the cell alone would not do for the canvas's changed area.
Rect DrawTextInBox(PixelBuffer& target, int x, int y, std::string_view utf8, int pixelSize,
                   Colour colour);

}  // namespace raster
