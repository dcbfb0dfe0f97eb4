#include "core/drawing/map_drawing.h"

#include "core/drawing/map_geometry.h"

namespace {
// The half circles of one source's wave fronts; pen width and brush as the
// caller left them.
void drawWaveFronts(raster::Canvas& canvas, raster::Point source, raster::Colour half, raster::Colour whole) {
    for (int i = 1; i <= kWaveFrontCount; ++i) {
        canvas.pen().colour = i % 2 == 1 ? half : whole;
        const int radius = kWaveFrontSpacing * i;
        canvas.Ellipse(source.x - radius, source.y - radius, source.x + radius,
                       source.y + radius);
    }
}

// A short stub at the source, in whatever colour the pen has.
void drawSourceMark(raster::Canvas& canvas, raster::Point source) {
    canvas.MoveTo(source.x, source.y);
    canvas.LineTo(source.x + 2, source.y);
}
}  // namespace

namespace source_map {

void DrawBackground(raster::Canvas& canvas, raster::Size size) {
    canvas.pen().colour = MapColour::Frame;
    canvas.brush().setColor(MapColour::Background);
    canvas.Rectangle(0, 0, size.width, size.height);

    canvas.pen().width = 4;
    canvas.brush().setStyle(raster::BrushStyle::Clear);
    drawSourceMark(canvas, kSource1);
    drawWaveFronts(canvas, kSource1, MapColour::Source1Half, MapColour::Source1Whole);

    canvas.pen().width = 4;
    canvas.brush().setStyle(raster::BrushStyle::Clear);
    drawSourceMark(canvas, kSource2);
    drawWaveFronts(canvas, kSource2, MapColour::Source2Half, MapColour::Source2Whole);
}

void DrawLinesToSources(raster::Canvas& canvas, raster::Point p, raster::Colour colour) {
    canvas.pen().width = 2;
    canvas.pen().colour = colour;
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(kSource1.x, kSource1.y);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(kSource2.x, kSource2.y);
}

}  // namespace source_map
