#pragma once

#include "core/raster/pixel_buffer.h"

#include <string_view>

// Texts from the glyphs the program carries (DejaVu Sans, drawn once
// without smoothing at the sizes the program uses), so that a text has the
// same pixels on every machine whatever fonts it has.
namespace raster {

struct TextMetrics {
    int ascent = 0;   // from the top of the cell to the base line
    int height = 0;   // of the cell
};

// Whether glyphs of this pixel size are carried.
bool HasFontSize(int pixelSize);
TextMetrics MetricsOf(int pixelSize);
// The width of the text's cell: the sum of its glyphs' advances.
int TextWidth(std::string_view utf8, int pixelSize);
// Sets the glyphs' pixels in `colour`, the cell's top-left corner at (x, y).
// Characters the font does not carry are drawn as the font's box.
void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, int pixelSize,
              Colour colour);

}  // namespace raster
