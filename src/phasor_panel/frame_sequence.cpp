#include "main_window/form1.h"
#include "phasor_panel/panel_drawing.h"
#include "platform/event_pump.h"
#include "platform/paint_box.h"

// The main window's drawing methods for the phasor panel PB1. The pictures
// themselves are drawn in phasor_panel/; here they meet the window's state,
// and pending events are handled between the rows of a frame, so that
// "stop" and the other controls answer during a run.

void TForm1::ClearPhasorPanel() {
    // At start-up this is the first drawing on the panel, while the window
    // is still being created: it comes on screen here.
    MakeVisible();
    phasor::ClearPanel(TargetOf(*PB1));
    ++panelClears_;
    wholeFrameShown_ = false;
}

void TForm1::DrawSourcePhasor(int y, int r, QColor colour) {
    phasor::DrawSourcePhasor(TargetOf(*PB1), sim, y, r, colour);
}

void TForm1::DrawWaveTrace(int y, int r, double w, QColor colour) {
    phasor::DrawWaveTrace(TargetOf(*PB1), sim, y, r, w, colour);
}

void TForm1::DrawPointPhasor(int y, int r, double w, QColor colour) {
    phasor::DrawPointPhasor(TargetOf(*PB1), sim, y, r, w, colour);
}

void TForm1::DrawWaveRow(int y, int r, double w, QColor colour) {
    phasor::DrawWaveRow(TargetOf(*PB1), sim, y, r, w, colour);
    ProcessMessages();
}

void TForm1::DrawSuperposition(int y, int r, double wa, double wb) {
    phasor::DrawSuperposition(TargetOf(*PB1), sim, y, r, wa, wb);
}

void TForm1::DrawArrowHead(int x, int y, int direction, int offset) {
    phasor::DrawArrowHead(TargetOf(*PB1), x, y, direction, offset);
}

// One complete picture. Each call reads the distances when it is made: a
// handler that runs between two rows may have changed them.
// A handler that clears the panel between two rows leaves the rows after it
// on an otherwise empty panel: such a frame does not count as whole.
void TForm1::DrawFrameSequence() {
    const int clearsBefore = panelClears_;
    DrawWaveRow(50, 30, sim.w1, phasor::Red());
    DrawWaveRow(130, 30, sim.w2, phasor::Blue());
    DrawSuperposition(230, 30, sim.w1, sim.w2);
    if (panelClears_ == clearsBefore) wholeFrameShown_ = true;
}

void TForm1::RedrawAll() {
    ClearPhasorPanel();
    sim.step = 0;
    DrawFrameSequence();
    // The next frame erases the trace of this one.
    sim.step_prev = sim.step;
    ProcessMessages();
}
