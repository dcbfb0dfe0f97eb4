/*
 * Draws one wave's row as source phasor, trace and point phasor, handing the same changeable state
 * through all three.
 */
#include "core/drawing/panel_drawing.h"

namespace phasor {

void DrawWaveRow(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                 raster::Colour colour, const RowWave& wave) {
    DrawSourcePhasor(target, state, y, r, colour, wave);
    DrawWaveTrace(target, state, y, r, w, colour, wave);
    DrawPointPhasor(target, state, y, r, w, colour, wave);
}

}  // namespace phasor
