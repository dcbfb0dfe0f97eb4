#include "drawing/map_drawing.h"

#include "drawing/map_geometry.h"

namespace {
// The half circles of one source's wave fronts; pen width and brush as the
// caller left them.
void drawWaveFronts(TCanvas& canvas, QPoint source, const QColor& half, const QColor& whole) {
    for (int i = 1; i <= kWaveFrontCount; ++i) {
        canvas.Pen.Color = i % 2 == 1 ? half : whole;
        const int radius = kWaveFrontSpacing * i;
        canvas.Ellipse(source.x() - radius, source.y() - radius, source.x() + radius,
                       source.y() + radius);
    }
}

// A short stub at the source, in whatever colour the pen has.
void drawSourceMark(TCanvas& canvas, QPoint source) {
    canvas.MoveTo(source.x(), source.y());
    canvas.LineTo(source.x() + 2, source.y());
}
}  // namespace

namespace source_map {

void DrawBackground(TCanvas& canvas, QSize size) {
    canvas.Pen.Color = MapColour::Frame;
    canvas.Brush.setColor(MapColour::Background);
    canvas.Rectangle(0, 0, size.width(), size.height());

    canvas.Pen.Width = 4;
    canvas.Brush.setStyle(BrushStyle::Clear);
    drawSourceMark(canvas, kSource1);
    drawWaveFronts(canvas, kSource1, MapColour::Source1Half, MapColour::Source1Whole);

    canvas.Pen.Width = 4;
    canvas.Brush.setStyle(BrushStyle::Clear);
    drawSourceMark(canvas, kSource2);
    drawWaveFronts(canvas, kSource2, MapColour::Source2Half, MapColour::Source2Whole);
}

void DrawLinesToSources(TCanvas& canvas, QPoint p, const QColor& colour) {
    canvas.Pen.Width = 2;
    canvas.Pen.Color = colour;
    canvas.MoveTo(p.x(), p.y());
    canvas.LineTo(kSource1.x(), kSource1.y());
    canvas.MoveTo(p.x(), p.y());
    canvas.LineTo(kSource2.x(), kSource2.y());
}

}  // namespace source_map
