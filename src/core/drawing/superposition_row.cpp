#include "core/drawing/panel_drawing.h"
#include "core/drawing/phasor_chain.h"
#include "core/phasor_math.h"
#include "core/raster/canvas.h"

namespace phasor {

void DrawSuperposition(const PanelTarget& target, const SimulationState& state, int y, int r,
                       double wa, double wb, const RowWaves& waves, bool chain) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    const SumPhasors s =
        SuperpositionPhasors(state.step, state.n_steps, r, wa, wb, state.trace_px, waves);
    const std::int64_t xp = s.xp;
    const std::int64_t y0 = y;
    // The chain's wide pens stay within it too: their ends are flat.
    const std::int64_t reach = 2 * std::int64_t(r);

    // Wipe the whole row, two phasors' length around the origin; from x = 2
    // so that the frame at the panel's left edge stays. The outline has the
    // width the pen has (1 after the wave rows).
    canvas.brush().setColor(White());
    canvas.pen().colour = White();
    pen.Rectangle(2, y0 - (reach + 1), xp + reach + 1, y0 + reach + 1);

    if (chain) {
        DrawPhasorChain(target, s, y);
        DrawChainFigures(target, ChainFiguresOf(wa, wb, state.phase2, state.amplitude2), y);
    } else if (s.triangle) {
        canvas.pen().colour = Red();
        pen.MoveTo(xp, y0);
        pen.LineTo(xp - s.sa, y0 - s.ca);
        canvas.pen().colour = Blue();
        pen.LineTo(xp - s.sa - s.sb, y0 - s.ca - s.cb);
        canvas.pen().colour = Green();
        pen.LineTo(xp, y0);
    }

    canvas.pen().colour = Black();
    pen.MoveTo(xp - 80, y0);
    pen.LineTo(xp - 120, y0);

    canvas.pen().colour = Green();
    canvas.pen().width = 2;
    pen.MoveTo(xp - 80, y0);
    pen.LineTo(xp - 80, y0 - s.ca - s.cb);
    DrawArrowHead(target, xp - 80, y0, s.ca + s.cb, -(s.ca + s.cb));

    canvas.pen().colour = Red();
    pen.MoveTo(xp - 100, y0);
    pen.LineTo(xp - 100, y0 - s.ca);
    DrawArrowHead(target, xp - 100, y0, s.ca, -s.ca);

    // The blue bar stands on the red one; its arrowhead follows the sign of
    // its own part cb but sits at the top of the stack.
    canvas.pen().colour = Blue();
    pen.MoveTo(xp - 90, y0 - s.ca);
    pen.LineTo(xp - 90, y0 - s.ca - s.cb);
    DrawArrowHead(target, xp - 90, y0, s.cb, -(s.ca + s.cb));
    // The pen stays blue and 2 pixels wide.
}

void DrawArrowHead(const PanelTarget& target, std::int64_t x, std::int64_t y, int direction,
                   std::int64_t offset) {
    if (direction == 0) return;
    PanelPen pen(target);
    const std::int64_t yb = y + offset;
    // Lines above the tip for a bar pointing down, below it for one
    // pointing up.
    const std::int64_t away = direction < 0 ? -1 : 1;
    for (std::int64_t k = 1; k <= 3; ++k) {
        pen.MoveTo(x - k, yb + away * k);
        pen.LineTo(x + k, yb + away * k);
    }
}

}  // namespace phasor
