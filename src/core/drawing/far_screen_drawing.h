#pragma once

// The far screen's drawings for the slit arrangements, on any target as
// the phasor panel's: the phasor chain at P and the intensity curve over
// all directions. Positions come from core/slits/screen_curve.h, rounded
// once from the extended values.

#include "core/drawing/panel_pen.h"
#include "core/raster/pixel_buffer.h"
#include "core/slits/far_screen.h"
#include "core/slits/slit_setup.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace slits {

// The chain with its first tail at (x0, y0), `length` pixels long laid
// straight, 1 pixel wide: the phasors of a slit in one colour, red and
// blue by turns, so that a double slit's two are coloured as the two
// sources' rows; then the sum, green and 2 pixels wide, as in the
// superposition row.
void DrawPhasorChain(const PanelTarget& target, const SlitGeometry& geometry, const PhasorChain& chain,
                     std::int64_t x0, std::int64_t y0, int length);

// The curve's rows in a plot, a column each: the intensity's, and the
// envelope's where there is one.
struct CurvePixels {
    std::vector<std::int64_t> intensity;
    std::vector<std::int64_t> envelope;
};
CurvePixels CurvePixelsOf(const SlitGeometry& geometry, const raster::Rect& plot);

// The rows of the last geometry and plot asked for, kept: the frames of a
// run differ in the chain alone, and working out the curve costs more
// than drawing all the rest.
class CurveCache {
public:
    const CurvePixels& For(const SlitGeometry& geometry, const raster::Rect& plot);

private:
    bool filled_ = false;
    SlitGeometry geometry_;
    raster::Rect plot_;
    CurvePixels pixels_;
};

// The curve over -90..90 degrees, a column of `plot` each: a black axis
// along the plot's last row (intensity 0), a gray line at the direction 0,
// the envelope gray where there is one, the intensity green, and P's
// direction a red line at its nearest column. The rows from the cache
// where one is given.
void DrawIntensityCurve(const PanelTarget& target, const SlitGeometry& geometry, const raster::Rect& plot,
                        double direction, CurveCache* cache = nullptr);

// The column of `plot` nearest to a direction:
// plot.left + Round((direction + 90) * (plot.width - 1) / 180).
std::int64_t ColumnOfDirection(const raster::Rect& plot, double direction);

// The whole far screen on a cleared panel: the chain at the setup's
// direction in a square as high as the panel at its left, its first tail
// in the middle, and the curve in the rest, an odd number of columns wide,
// with the intensity at P written beside P's line ("I = 0,53").
void DrawFarScreen(const PanelTarget& target, const SlitSetup& setup, int step, int n_steps,
                   CurveCache* cache = nullptr);

// Where DrawFarScreen puts the curve on a panel of that size.
raster::Rect FarScreenPlot(raster::Size panel);

// The direction a panel pixel's column stands for on the curve, held in
// the directions P may have (-89..89), rounded to a hundredth of a degree;
// nothing for a pixel beside the plot.
std::optional<double> DirectionAtPanelPixel(raster::Size panel, raster::Point pixel);

}  // namespace slits
