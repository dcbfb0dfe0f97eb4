#include "core/drawing/map_drawing.h"

#include "core/drawing/map_geometry.h"
#include "core/extended.h"

#include <algorithm>
#include <cstdint>

namespace {
// The circles of one source's wave fronts, troughs in `half`, crests in
// `whole`, every half wavelength out to three wavelengths; pen width and
// brush as the caller left them. A shift moves them all by up to half a
// wavelength, so the fronts that then lie within the source or beyond
// three wavelengths give way to one at the other end; a front narrower
// than the pen would be a blot on the source.
void drawWaveFronts(raster::Canvas& canvas, raster::Point source, raster::Colour half,
                    raster::Colour whole, int phase2 = 0) {
    constexpr int kFarthest = kWaveFrontSpacing * kWaveFrontCount;
    for (int j = 0; j <= kWaveFrontCount + 1; ++j) {
        const int radius = source_map::FrontRadius(j, phase2);
        if (radius < canvas.pen().width || radius > kFarthest) continue;
        canvas.pen().colour = j % 2 == 1 ? half : whole;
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

int FrontRadius(int j, int phase2) {
    // 60 px to the wavelength: a degree is a sixth of a pixel.
    const ext::Extended shift = ext::Extended(phase2) * ext::Extended(kWaveFrontSpacing * 2) /
                                ext::Extended(360);
    return kWaveFrontSpacing * j + int(ext::RoundClamped(shift, kWaveFrontSpacing));
}

raster::Colour FrontColour(raster::Colour base, double amplitude2) {
    if (amplitude2 == 1.0) return base;
    const auto channel = [&](int value) {
        const ext::Extended moved = ext::Extended(255) -
                                    ext::Extended(amplitude2) * ext::Extended(255 - value);
        return int(std::clamp<std::int64_t>(ext::RoundClamped(moved, 1024), 0, 255));
    };
    return raster::Rgb(channel(raster::RedOf(base)), channel(raster::GreenOf(base)),
                       channel(raster::BlueOf(base)));
}

void DrawBackground(raster::Canvas& canvas, raster::Size size, const SourceFronts& fronts) {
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
    drawWaveFronts(canvas, kSource2, FrontColour(MapColour::Source2Half, fronts.amplitude2),
                   FrontColour(MapColour::Source2Whole, fronts.amplitude2), fronts.phase2);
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
