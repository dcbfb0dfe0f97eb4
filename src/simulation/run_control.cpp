#include "main_window/form1.h"
#include "platform/event_pump.h"
#include "platform/radio_group.h"
#include "simulation/number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// "step": the next step on a freshly drawn map and a cleared panel; ends a
// run in progress at its next test.
void TForm1::b_stepClick() {
    ReadDistances();
    DrawSourceMap();
    DrawSourceTriangle();
    ClearPhasorPanel();
    sim.running = false;
    sim.step = AdvanceStep(sim.step, sim.n_steps);
    DrawFrameSequence();
    sim.step_prev = sim.step;
}

// "lauf": reads the distances as typed, draws the map, clears the panel and
// animates. Pressed again during a run, it does all of that but lets the
// run in progress go on with the next step instead of starting a second
// loop inside the first: holding Enter on the button would otherwise nest
// loops until the stack runs out.
void TForm1::b_laufClick() {
    sim.running = true;
    sim.w1 = StrToFloat(Edit_w1->text());
    sim.w2 = StrToFloat(Edit_w2->text());
    DrawSourceMap();
    DrawSourceTriangle();
    ClearPhasorPanel();
    if (RunInProgress()) {
        restartPass_ = true;
        return;
    }
    RunLoop();
}

void TForm1::RunLoop() {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inRun(runDepth_);

    do {
        sim.step = AdvanceStep(sim.step, sim.n_steps);
        restartPass_ = false;
        DrawFrameSequence();
        if (restartPass_) {
            // "lauf" cleared the panel in the middle of this frame: show the
            // next step at once rather than pausing on a partial picture.
            sim.step_prev = sim.step;
            continue;
        }
        Sleep(sim.delay_ms);
        sim.step_prev = sim.step;
        // However deeply the handlers around this run are nested, the run
        // hears "stop", "step", "Ende" and the close here.
        ProcessMessagesOfLoop();
        // A run never ends on a cleared or half drawn panel ("lauf" and
        // "stop" handled in one go): one more pass draws a whole frame.
    } while (sim.running || !wholeFrameShown_);
}

void TForm1::B_stopClick() { sim.running = false; }

void TForm1::b_endeClick() {
    sim.running = false;
    close();
}

void TForm1::Ende1Click() { b_endeClick(); }

void TForm1::Scroll_laufChange() {
    sim.delay_ms = Scroll_lauf->value();
    L_lauf->setText(QString::number(Scroll_lauf->value()));
    L_lauf->adjustSize();
}

void TForm1::RG_1Click() {
    sim.n_steps = RG_1->ItemIndex() * 4 + 4;
    sim.step = 0;
    ClearPhasorPanel();
    RedrawAll();
}
