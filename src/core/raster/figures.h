#pragma once

#include "core/raster/span_writer.h"

#include <cstdint>

// The box figures: Rectangle and Ellipse of the canvas, for the box
// x1..x2-1, y1..y2-1 (x2 > x1, y2 > y1). Brush first, then the outline.
namespace raster {

struct FigurePaint {
    int penWidth = 1;  // below 1 counts as 1
    Colour pen = kBlack;
    bool filled = true;  // a solid brush
    Colour brush = kWhite;
};

void DrawRectangle(SpanWriter& out, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2, const FigurePaint& paint);
void DrawEllipse(SpanWriter& out, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, const FigurePaint& paint);

}  // namespace raster
