#include "core/drawing/arrangement_drawing.h"

#include "core/drawing/panel_drawing.h"
#include "core/phasor_math.h"
#include "core/slits/far_screen.h"

#include <algorithm>
#include <vector>

namespace slits {

namespace {
// The slits fill at most this many pixels of the wall, and a wavelength is
// at most kMaxScale pixels, so a double slit of a few wavelengths is not
// drawn larger than the map's middle.
constexpr int kSpan = 150;
constexpr int kMaxScale = 30;
constexpr int kWavefrontGap = 10;
constexpr int kMargin = 10;

int Pixel(const Extended& v) { return int(phasor::RoundClamped(v)); }

// Where slit j's opening starts and ends along the wall (y, downward).
struct Opening {
    Extended top;
    Extended bottom;
    Extended Middle() const { return (top + bottom) / Extended(2); }
};

// How many pixels a wavelength is, and where the first opening starts.
struct Placement {
    Extended scale;
    Extended first;
};
Placement PlacementOf(const SlitGeometry& geometry, int height) {
    const Extended extent = Extended(geometry.slits - 1) * Extended(geometry.spacing) + Extended(geometry.width);
    Extended scale(kMaxScale);
    if (extent * scale > Extended(kSpan)) scale = Extended(kSpan) / extent;
    return {scale, (Extended(height) - extent * scale) / Extended(2)};
}

std::vector<Opening> Openings(const SlitGeometry& geometry, int height) {
    const auto [scale, first] = PlacementOf(geometry, height);
    std::vector<Opening> openings;
    for (int j = 0; j < geometry.slits; ++j) {
        const Extended top = first + Extended(j) * Extended(geometry.spacing) * scale;
        openings.push_back({top, top + Extended(geometry.width) * scale});
    }
    return openings;
}

void Line(raster::Canvas& canvas, const Extended& x1, const Extended& y1, const Extended& x2, const Extended& y2) {
    canvas.MoveTo(Pixel(x1), Pixel(y1));
    canvas.LineTo(Pixel(x2), Pixel(y2));
}
}  // namespace

WallSources SourcesOnWall(const SlitGeometry& geometry, int height) {
    const auto [scale, first] = PlacementOf(geometry, height);
    // A strip's source stands at its middle, half a strip below its top.
    const Extended top = first + Extended(geometry.width) / Extended(2 * kStripsPerSlit) * scale;
    WallSources sources{{}, scale};
    for (const Extended& offset : SourceOffsets(geometry)) sources.rows.push_back(top + offset * scale);
    return sources;
}

void DrawArrangement(raster::Canvas& canvas, const SlitSetup& setup) {
    const raster::Size size = canvas.size();
    canvas.pen() = {phasor::White(), 1};
    canvas.brush().setColor(phasor::White());
    canvas.Rectangle(0, 0, size.width, size.height);

    // The plane wave's fronts coming in.
    canvas.pen() = {phasor::Gray(), 1};
    for (int x = kMargin; x < kWallX - kWavefrontGap / 2; x += kWavefrontGap) {
        canvas.MoveTo(x, kMargin);
        canvas.LineTo(x, size.height - kMargin);
    }

    // The wall, 3 pixels thick, open at each slit; a point-like slit is a
    // gap of 2 pixels.
    const SlitGeometry geometry = setup.Geometry();
    const std::vector<Opening> openings = Openings(geometry, size.height);
    canvas.pen() = {phasor::Black(), 3};
    int wallFrom = kMargin;
    for (const Opening& opening : openings) {
        const int top = geometry.width > 0 ? Pixel(opening.top) : Pixel(opening.top) - 1;
        const int bottom = std::max(geometry.width > 0 ? Pixel(opening.bottom) : Pixel(opening.top) + 1, top + 2);
        if (top > wallFrom) {
            canvas.MoveTo(kWallX, wallFrom);
            canvas.LineTo(kWallX, top);
        }
        wallFrom = bottom;
    }
    if (wallFrom < size.height - kMargin) {
        canvas.MoveTo(kWallX, wallFrom);
        canvas.LineTo(kWallX, size.height - kMargin);
    }

    // The rays from the slits' middles (the single slit's two edges) toward
    // the direction, up for a positive one, coloured slit by slit as the
    // chain's phasors.
    std::vector<Extended> starts;
    if (geometry.slits == 1) {
        starts = {openings[0].top, openings[0].bottom};
    } else {
        for (const Opening& opening : openings) starts.push_back(opening.Middle());
    }
    const phasor::Direction toward = phasor::DirectionOf(Extended(setup.Direction()) / Extended(360) * ext::kTwoPi);
    const Extended x0(kWallX);
    const Extended length(kRayLength);
    for (std::size_t j = 0; j < starts.size(); ++j) {
        canvas.pen() = {j % 2 == 0 || geometry.slits == 1 ? phasor::Red() : phasor::Blue(), 1};
        Line(canvas, x0, starts[j], x0 + length * toward.cos, starts[j] - length * toward.sin);
    }

    // The path difference between the first two: the perpendicular from the
    // ray that has less to go onto the other cuts that one short by it.
    const Extended gap = starts[1] - starts[0];
    const Extended extra = gap * toward.sin;  // the lower ray's extra way, in pixels
    const bool lowerGoesFurther = extra >= Extended(0);
    const Extended& from = lowerGoesFurther ? starts[0] : starts[1];
    const Extended& onto = lowerGoesFurther ? starts[1] : starts[0];
    const Extended along = ext::Abs(extra);
    const Extended footX = x0 + along * toward.cos;
    const Extended footY = onto - along * toward.sin;
    canvas.pen() = {phasor::Black(), 1};
    Line(canvas, x0, from, footX, footY);
    canvas.pen() = {phasor::Green(), 2};
    Line(canvas, x0, onto, footX, footY);
}

}  // namespace slits
