#include "lesson/lesson.h"

#include "phasor_panel/panel_drawing.h"
#include "platform/canvas.h"
#include "platform/error_display.h"
#include "simulation/distance_rules.h"
#include "simulation/number_text.h"
#include "source_map/map_drawing.h"
#include "source_map/source_map_geometry.h"

Lesson::Lesson(LessonHost& host, LessonSurface map, LessonSurface panel)
    : host_(host), map_(map), panel_(panel) {}

PanelTarget Lesson::Panel() const {
    return PanelTarget{panel_.canvas, panel_.image.size(), panel_.image.rect()};
}

template <class Operation>
bool Lesson::Reporting(Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const EConvertError& error) {
        host_.ReportConversionError(error.message());
        return false;
    }
}

void Lesson::StartUp() {
    Reporting([this] {
        sim.trace_px = 140;
        sim.n_steps = 8;
        sim.delay_ms = 200;
        DrawSourceMap();
        DrawSourceTriangle();
        sim.step = 0;
        sim.w1 = 1.0;
        sim.w2 = 1.0;
        ClearPhasorPanel();
        RedrawAll();
    });
}

void Lesson::Step() {
    Reporting([this] {
        ReadDistances();
        DrawSourceMap();
        DrawSourceTriangle();
        ClearPhasorPanel();
        sim.running = false;
        sim.step = AdvanceStep(sim.step, sim.n_steps);
        DrawFrameSequence();
        sim.step_prev = sim.step;
    });
}

bool Lesson::BeginRun() {
    return Reporting([this] {
        sim.running = true;
        sim.w1 = StrToFloat(host_.DistanceText(1));
        sim.w2 = StrToFloat(host_.DistanceText(2));
        DrawSourceMap();
        DrawSourceTriangle();
        ClearPhasorPanel();
    });
}

// Pressed again during a run, "lauf" lets the run in progress go on with
// the next step instead of starting a second loop inside the first:
// holding Enter on the button would otherwise nest loops until the stack
// runs out.
void Lesson::Lauf() {
    if (!BeginRun()) return;
    if (RunInProgress()) {
        restartPass_ = true;
        return;
    }
    RunLoop();
}

void Lesson::RunPass() {
    sim.step = AdvanceStep(sim.step, sim.n_steps);
    DrawFrameSequence();
    sim.step_prev = sim.step;
}

void Lesson::RunLoop() {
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
        host_.Pause(sim.delay_ms);
        sim.step_prev = sim.step;
        // However deeply the handlers around this run are nested, the run
        // hears "stop", "step", "Ende" and the close here.
        host_.LetRunInputThrough();
        // A run never ends on a cleared or half drawn panel ("lauf" and
        // "stop" handled in one go): one more pass draws a whole frame.
    } while (sim.running || !wholeFrameShown_);
}

void Lesson::ChooseSteps(int n_steps) {
    sim.n_steps = n_steps;
    sim.step = 0;
    ClearPhasorPanel();
    RedrawAll();
}

// A click chooses P directly. The distances are taken unrounded and in no
// range; the fields show them rounded, and the next ReadDistances brings
// them into range.
void Lesson::ClickMap(QPoint p) {
    DrawSourceMap();
    source_map::DrawLinesToSources(map_.canvas, p, MapColour::ClickedLines);

    sim.w1 = DistanceFromSource(p.x(), p.y(), kSource1);
    host_.SetUpDownPosition(1, UpDownPositionFor(sim.w1));
    host_.SetDistanceText(1, NumberText(sim.w1));
    sim.w2 = DistanceFromSource(p.x(), p.y(), kSource2);
    host_.SetUpDownPosition(2, UpDownPositionFor(sim.w2));
    host_.SetDistanceText(2, NumberText(sim.w2));

    RedrawAll();
}

// Reads the fields first, so that a value typed and not yet confirmed by
// leaving the field is stepped from, not lost. The panel is drawn with the
// stepped value even where it has left 1..3 (0.99, 3.01); the map's
// ReadDistances then brings it back into range.
void Lesson::UpDownClick(int source, int button) {
    Reporting([&] {
        ReadDistances();
        double& w = source == 1 ? sim.w1 : sim.w2;
        w = StepByHundredth(w, button);
        host_.SetDistanceText(source, NumberText(w));
        RedrawAll();
        DrawSourceTriangle();
    });
}

void Lesson::TakeTypedDistance(int source) {
    Reporting([&] {
        QString text = host_.DistanceText(source);
        text.replace(u'.', u',');
        host_.SetDistanceText(source, text);
        (source == 1 ? sim.w1 : sim.w2) = StrToFloat(host_.DistanceText(source));
    });
}

// Reads one distance from its field, holds it in 1..3 and writes text and
// position back. The value itself is kept unrounded: after "1,234" the
// field shows 1,23 while w holds 1.234. A text that is no number throws
// before anything changes.
void Lesson::ReadDistance(int source, double& w) {
    w = StrToFloat(host_.DistanceText(source));
    w = HoldInWorkingRange(w);
    host_.SetDistanceText(source, NumberText(w));
    host_.SetUpDownPosition(source, UpDownPositionFor(w));
}

void Lesson::ReadDistances() {
    ReadDistance(1, sim.w1);
    ReadDistance(2, sim.w2);
}

void Lesson::DrawSourceMap() { source_map::DrawBackground(map_.canvas, map_.image.size()); }

// Places P from the distances in the fields. Where no triangle exists the
// map keeps its last picture.
void Lesson::DrawSourceTriangle() {
    ReadDistances();
    const std::optional<QPoint> p = ConstructPointP(sim.w1, sim.w2);
    if (!p) return;
    DrawSourceMap();
    source_map::DrawLinesToSources(map_.canvas, *p, MapColour::ConstructedLines);
}

void Lesson::ClearPhasorPanel() {
    phasor::ClearPanel(Panel());
    ++panelClears_;
    wholeFrameShown_ = false;
}

void Lesson::DrawWaveRow(int y, int r, double w, QColor colour) {
    phasor::DrawWaveRow(Panel(), sim, y, r, w, colour);
    host_.LetInputThrough();
}

void Lesson::DrawSuperposition(int y, int r, double wa, double wb) {
    phasor::DrawSuperposition(Panel(), sim, y, r, wa, wb);
}

// One complete picture. Each row reads the distances when it is drawn: a
// handler that runs between two rows may have changed them. A handler that
// clears the panel between two rows leaves the rows after it on an
// otherwise empty panel: such a frame does not count as whole.
void Lesson::DrawFrameSequence() {
    const int clearsBefore = panelClears_;
    DrawWaveRow(phasor::kRedRowY, phasor::kRowRadius, sim.w1, phasor::Red());
    DrawWaveRow(phasor::kBlueRowY, phasor::kRowRadius, sim.w2, phasor::Blue());
    DrawSuperposition(phasor::kSumRowY, phasor::kRowRadius, sim.w1, sim.w2);
    if (panelClears_ == clearsBefore) wholeFrameShown_ = true;
}

void Lesson::RedrawAll() {
    ClearPhasorPanel();
    sim.step = 0;
    DrawFrameSequence();
    // The next frame erases the trace of this one.
    sim.step_prev = sim.step;
    host_.LetInputThrough();
}
