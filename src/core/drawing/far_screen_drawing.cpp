/*
 * Lays out and draws a panel with a phasor chain in a square at the left and an intensity curve
 * beside it. DrawFarScreen clears the panel, then draws the chain, the curve and the value at P in
 * turn. FarScreenPlot alone decides where the curve lies, so drawing and the way back from a pixel
 * to a direction agree. The curve's rows depend on geometry and plot but not on the step, so a
 * CurveCache can carry them from frame to frame.
 */
#include "core/drawing/far_screen_drawing.h"

#include "core/drawing/panel_drawing.h"
#include "core/decimal_text.h"
#include "core/raster/text.h"
#include "core/slits/screen_curve.h"

#include <algorithm>
#include <string>

#include <vector>

namespace slits {

namespace {
constexpr int kMargin = 10;

// A polyline through the curve's rows, one a column from plot.left on.
void DrawCurve(PanelPen& pen, const std::vector<std::int64_t>& rows, std::int64_t left) {
    for (std::size_t x = 0; x < rows.size(); ++x) {
        if (x == 0)
            pen.MoveTo(left, rows[0]);
        else
            pen.LineTo(left + std::int64_t(x), rows[x]);
    }
}
}  // namespace

void DrawPhasorChain(const PanelTarget& target, const SlitGeometry& geometry, const PhasorChain& chain,
                     std::int64_t x0, std::int64_t y0, int length) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    const std::vector<phasor::PixelPoint> corners = ChainCorners(chain, x0, y0, length);
    const std::size_t strips = std::size_t(geometry.StripsPerSlit());
    canvas.pen().width = 1;
    pen.MoveTo(corners[0].x, corners[0].y);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Corner i ends phasor i - 1, so with 4 strips per slit corners 1 to 4 are red and 5 to 8
        // blue.
        canvas.pen().colour = ((i - 1) / strips) % 2 == 0 ? phasor::Red() : phasor::Blue();
        pen.LineTo(corners[i].x, corners[i].y);
    }
    // The sum comes last, so that it lies over the phasors.
    canvas.pen().colour = phasor::Green();
    canvas.pen().width = 2;
    pen.MoveTo(corners.front().x, corners.front().y);
    pen.LineTo(corners.back().x, corners.back().y);
}

std::int64_t ColumnOfDirection(const raster::Rect& plot, double direction) {
    // With 199 columns the direction 0 gives 90 * 198 / 180 = 99, exactly the middle one.
    const Extended column =
        (Extended(direction) + Extended(90)) * Extended(plot.width - 1) / Extended(180);
    return plot.left + phasor::RoundClamped(column);
}

CurvePixels CurvePixelsOf(const SlitGeometry& geometry, const raster::Rect& plot) {
    return {CurveRows(IntensityCurve(geometry, plot.width), plot.top, plot.height),
            CurveRows(EnvelopeCurve(geometry, plot.width), plot.top, plot.height)};
}

// The reference stays good only until a call with another geometry or plot, which overwrites the
// rows. The direction is no part of the key, since the curve covers them all.
const CurvePixels& CurveCache::For(const SlitGeometry& geometry, const raster::Rect& plot) {
    if (!filled_ || !(geometry == geometry_) || !(plot == plot_)) {
        pixels_ = CurvePixelsOf(geometry, plot);
        geometry_ = geometry;
        plot_ = plot;
        filled_ = true;
    }
    return pixels_;
}

void DrawIntensityCurve(const PanelTarget& target, const SlitGeometry& geometry, const raster::Rect& plot,
                        double direction, CurveCache* cache) {
    if (plot.empty()) return;
    CurvePixels own;
    // Without a cache the rows live in `own`, which must outlast the reference.
    const CurvePixels& curve = cache ? cache->For(geometry, plot) : (own = CurvePixelsOf(geometry, plot));
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    canvas.pen().width = 1;

    canvas.pen().colour = phasor::Gray();
    const std::int64_t straightAhead = ColumnOfDirection(plot, 0.0);
    pen.MoveTo(straightAhead, plot.top);
    pen.LineTo(straightAhead, plot.bottom() + 1);
    // Without an envelope the rows are empty and nothing is drawn.
    DrawCurve(pen, curve.envelope, plot.left);

    canvas.pen().colour = phasor::Black();
    pen.MoveTo(plot.left, plot.bottom());
    pen.LineTo(plot.right() + 1, plot.bottom());

    canvas.pen().colour = phasor::Red();
    const std::int64_t atP = ColumnOfDirection(plot, direction);
    pen.MoveTo(atP, plot.top);
    pen.LineTo(atP, plot.bottom() + 1);

    canvas.pen().colour = phasor::Green();
    DrawCurve(pen, curve.intensity, plot.left);
}

raster::Rect FarScreenPlot(raster::Size panel) {
    const int side = panel.height;
    // An odd width, so that straight ahead, where the curve is 1, has a
    // column of its own.
    const int plotWidth = panel.width - side - 2 * kMargin;
    // A panel of 420 x 200 leaves 200 columns, cut to 199, from column 210 on.
    return {side + kMargin, kMargin, plotWidth - (plotWidth + 1) % 2, side - 2 * kMargin};
}

void DrawFarScreen(const PanelTarget& target, const SlitSetup& setup, int step, int n_steps,
                   CurveCache* cache) {
    phasor::ClearPanel(target);
    const SlitGeometry geometry = setup.Geometry();
    const int side = target.size.height;
    const PhasorChain chain = ChainAt(geometry, Extended(setup.Direction()), step, n_steps);
    // Half the side less the margin keeps even a straight chain inside the square, whichever way
    // it points.
    DrawPhasorChain(target, geometry, chain, side / 2, side / 2, side / 2 - kMargin);
    const raster::Rect plot = FarScreenPlot(target.size);
    DrawIntensityCurve(target, geometry, plot, setup.Direction(), cache);

    // The value at P beside its line, on the side with room for it.
    raster::Canvas& canvas = target.canvas;
    canvas.state().fontPixelSize = phasor::kLabelPixelSize;
    canvas.state().fontColour = phasor::Red();
    canvas.brush().setStyle(raster::BrushStyle::Clear);
    const std::string text =
        "I = " + HundredthsText(double(IntensityAt(geometry, Extended(setup.Direction()))), ',');
    const std::int64_t atP = ColumnOfDirection(plot, setup.Direction());
    const int width = raster::TextWidth(text, phasor::kLabelPixelSize);
    // In a plot ending at column 408, P at 89 degrees stands at 407, so its text goes to the left.
    const std::int64_t x = atP + 4 + width < plot.right() ? atP + 4 : atP - 4 - width;
    PanelPen(target).TextOut(x, plot.top, text);
    canvas.state().fontColour = phasor::Black();
}

std::optional<double> DirectionAtPanelPixel(raster::Size panel, raster::Point pixel) {
    const raster::Rect plot = FarScreenPlot(panel);
    // Rows above and below the plot count too, as only the column matters.
    if (pixel.x < plot.left || pixel.x > plot.right() || pixel.y < 0 || pixel.y >= panel.height)
        return std::nullopt;
    const Extended degrees = ColumnDirection(pixel.x - plot.left, plot.width);
    const double hundredths = double(phasor::RoundClamped(degrees * Extended(100)));
    // The outermost columns stand for 90 degrees either way, which P may not have, hence the
    // clamp.
    return std::clamp(hundredths / 100, kMinDirection, kMaxDirection);
}

}  // namespace slits
