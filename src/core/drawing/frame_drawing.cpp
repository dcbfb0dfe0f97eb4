#include "core/drawing/panel_drawing.h"

namespace phasor {

void DrawWaveRow(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                 raster::Colour colour) {
    DrawSourcePhasor(target, state, y, r, colour);
    DrawWaveTrace(target, state, y, r, w, colour);
    DrawPointPhasor(target, state, y, r, w, colour);
}

}  // namespace phasor
