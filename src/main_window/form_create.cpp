#include "main_window/form1.h"

#include <QScrollBar>

// Start values, then the first picture: the source map with P, and the
// phasor panel for step 0.
void TForm1::FormCreate() {
    sim.trace_px = 140;
    sim.n_steps = 8;
    sim.delay_ms = 200;
    Scroll_lauf->setValue(200);
    DrawSourceMap();
    DrawSourceTriangle();
    sim.step = 0;
    sim.w1 = 1.0;
    sim.w2 = 1.0;
    ClearPhasorPanel();
    RedrawAll();
}
