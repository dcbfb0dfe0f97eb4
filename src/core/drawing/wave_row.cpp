#include "core/elongation_table.h"
#include "core/drawing/panel_drawing.h"
#include "core/phasor_math.h"
#include "core/raster/canvas.h"

#include <algorithm>

// Each drawing sets only the pen, brush and font settings it names; the
// rest carries over from whatever was drawn on the panel last, exactly as
// the pictures rely on (the 1-pixel width left by the source phasor, the
// white brush left by clearing the panel).

namespace phasor {


void ClearPanel(const PanelTarget& target) {
    raster::Canvas& canvas = target.canvas;
    // The labels are the panel's only text; they take the window's font.
    // Setting it here, where every picture starts, keeps it in one place.
    // The panel is white under any desktop theme, so its text is black:
    // a dark theme's light text colour would vanish on it.
    canvas.state().fontPixelSize = kLabelPixelSize;
    canvas.state().fontColour = Black();

    const int w = target.size.width;
    const int h = target.size.height;
    canvas.pen().colour = Gray();
    canvas.brush().setColor(White());
    // The pen width is left as it is: 1 at start, 2 once a superposition
    // row has been drawn.
    canvas.Rectangle(0, 0, w, h);
    canvas.MoveTo(0, 0);
    canvas.LineTo(w, 0);
    canvas.LineTo(w, h);
    canvas.LineTo(0, h);
    canvas.LineTo(0, 0);
}

void DrawSourcePhasor(const PanelTarget& target, const SimulationState& state, int y, int r,
                      raster::Colour colour, const RowWave& wave) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    const Direction phi = SourceDirection(state.step, state.n_steps, wave.shift);
    const std::int64_t xs = r + 20;

    canvas.pen().width = 1;
    canvas.pen().colour = Black();
    // Filled white, the circle also takes away the previous hand.
    pen.Ellipse(20, std::int64_t(y) - r, 2 * std::int64_t(r) + 20, std::int64_t(y) + r);

    canvas.pen().colour = colour;
    canvas.pen().width = 2;
    const PixelPoint tip = HandTip(xs, y, r, phi, wave.amplitude);
    pen.MoveTo(tip.x, tip.y);
    pen.LineTo(xs, y);
    canvas.pen().width = 1;
}

namespace {
// One pass over the trace for step k: a 2-pixel bar at x0 from the axis to
// the first curve point, the curve 1 pixel wide, a 2-pixel bar back to the
// axis at the far end. Points beyond the reach are not visited; the far bar
// then lies beyond it as well.
void TracePass(const PanelTarget& target, PanelPen& pen, const RowGeometry& g, int y, int r,
               int k, int n_steps, const RowWave& wave) {
    raster::Canvas& canvas = target.canvas;
    pen.MoveTo(g.x0, y);
    // Segment i runs from x0 + i - 1 to x0 + i, so the segments that start
    // beyond the reach set no pixel in it; the far bar, 2 pixels wide, lies
    // beyond it too when they are left out.
    const std::int64_t lastUseful = target.reach.right() + std::int64_t(1) - g.x0;
    const std::int64_t last = std::min(g.len, std::max<std::int64_t>(lastUseful, 0));
    const int* kept = target.curves ? target.curves->Of(k, n_steps, r, last + 1, wave) : nullptr;
    for (std::int64_t i = 0; i <= last; ++i) {
        canvas.pen().width = i == 0 ? 2 : 1;
        const int e = kept ? kept[i] : Elongation(k, n_steps, i, r, wave);
        pen.LineTo(g.x0 + i, std::int64_t(y) - e);
    }
    canvas.pen().width = 2;
    if (last == g.len)
        pen.LineTo(g.x0 + g.len, y);
    else
        pen.MoveTo(g.x0 + g.len, y);  // the far bar lies beyond the reach
    canvas.pen().width = 1;
}
}  // namespace

void DrawWaveTrace(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                   raster::Colour colour, const RowWave& wave) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    state.phase_point = PhasePoint(state.step, state.n_steps, w) + wave.shift;
    const RowGeometry g = WaveRowGeometry(r, w, state.trace_px);

    canvas.pen().colour = Black();
    pen.MoveTo(g.x0, y);
    pen.LineTo(g.x0 + g.len, y);

    // The trace of the previous frame, painted over in white, then the new
    // one. Both passes skip the same invisible points, so the erasing still
    // covers exactly what was drawn.
    canvas.pen().colour = White();
    TracePass(target, pen, g, y, r, state.step_prev, state.n_steps, wave);
    canvas.pen().colour = colour;
    TracePass(target, pen, g, y, r, state.step, state.n_steps, wave);
}

void DrawPointPhasor(const PanelTarget& target, const SimulationState& state, int y, int r,
                     double w, raster::Colour colour, const RowWave& wave) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    const RowGeometry g = WaveRowGeometry(r, w, state.trace_px);
    const int label = LagLabel(w, wave.shift);
    const Direction psi = DirectionAtDegrees(state.phase_point);

    canvas.pen().colour = Black();
    pen.Ellipse(g.xp - r, std::int64_t(y) - r, g.xp + r, std::int64_t(y) + r);

    canvas.pen().colour = colour;
    canvas.pen().width = 2;
    const PixelPoint tip = HandTip(g.xp, y, r, psi, wave.amplitude);
    pen.MoveTo(tip.x, tip.y);
    pen.LineTo(g.xp, y);

    canvas.pen().width = 1;
    // The white cell of the text covers the previous label.
    pen.TextOut(g.label_x, y, std::to_string(label));
}

}  // namespace phasor
