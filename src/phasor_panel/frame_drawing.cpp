#include "phasor_panel/panel_drawing.h"

namespace phasor {

void DrawWaveRow(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                 QColor colour) {
    DrawSourcePhasor(target, state, y, r, colour);
    DrawWaveTrace(target, state, y, r, w, colour);
    DrawPointPhasor(target, state, y, r, w, colour);
}

// The rows of the window's frame sequence, in its order and places.
void DrawFrame(const PanelTarget& target, SimulationState& state) {
    DrawWaveRow(target, state, 50, 30, state.w1, Red());
    DrawWaveRow(target, state, 130, 30, state.w2, Blue());
    DrawSuperposition(target, state, 230, 30, state.w1, state.w2);
}

}  // namespace phasor
