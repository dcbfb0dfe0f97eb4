#include "lesson/lesson.h"

#include "drawing/panel_drawing.h"
#include "drawing/canvas.h"
#include "lesson/handler_error.h"
#include "core/distance_rules.h"
#include "lesson/number_text.h"
#include "drawing/map_drawing.h"
#include "drawing/map_geometry.h"

Lesson::Lesson(LessonHost& host, LessonSurface map, LessonSurface panel)
    : host_(host), map_(map), panel_(panel) {
    passTimer_.setSingleShot(true);
    // A coarse timer may end a pause up to 5 % early.
    passTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&passTimer_, &QTimer::timeout, &passTimer_, [this] { PassDue(); });
}

PanelTarget Lesson::Panel() {
    return PanelTarget{panel_.canvas, panel_.image.size(), panel_.image.rect(), &curves_};
}

template <class Operation>
bool Lesson::Reporting(Operation&& operation) {
    bool done = true;
    try {
        operation();
    } catch (const EConvertError& error) {
        host_.ReportConversionError(error.message());
        done = false;
    }
    SettleRun();
    return done;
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

void Lesson::Lauf() {
    if (!BeginRun()) return;
    // The first pass, or during a run the next one at once: the panel was
    // just cleared, and no pause should stand on an empty panel. Input that
    // waits (more presses of "lauf", a "stop") is handled first.
    runActive_ = true;
    passTimer_.start(0);
}

void Lesson::RunPass() {
    sim.step = AdvanceStep(sim.step, sim.n_steps);
    DrawFrameSequence();
    sim.step_prev = sim.step;
}

void Lesson::PassDue() {
    if (host_.ModalDialogOpen()) {
        // The run waits for the dialog and looks again after a pause.
        passTimer_.start(sim.delay_ms);
        return;
    }
    RunPass();
    if (!sim.running) {
        runActive_ = false;  // the frame just drawn is whole
        return;
    }
    passTimer_.start(sim.delay_ms);
}

void Lesson::SetPause(int ms) {
    sim.delay_ms = ms;
    if (passTimer_.isActive() && passTimer_.interval() > 0) passTimer_.start(ms);
}

void Lesson::Stop() {
    sim.running = false;
    SettleRun();
}

void Lesson::SettleRun() {
    if (!runActive_ || sim.running || !wholeFrameShown_) return;
    passTimer_.stop();
    runActive_ = false;
}

void Lesson::ChooseSteps(int n_steps) {
    sim.n_steps = n_steps;
    sim.step = 0;
    ClearPhasorPanel();
    RedrawAll();
    SettleRun();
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
    SettleRun();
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
    wholeFrameShown_ = false;
}

void Lesson::DrawWaveRow(int y, int r, double w, QColor colour) {
    phasor::DrawWaveRow(Panel(), sim, y, r, w, colour);
}

void Lesson::DrawSuperposition(int y, int r, double wa, double wb) {
    phasor::DrawSuperposition(Panel(), sim, y, r, wa, wb);
}

// One complete picture for sim.step.
void Lesson::DrawFrameSequence() {
    DrawWaveRow(phasor::kRedRowY, phasor::kRowRadius, sim.w1, phasor::Red());
    DrawWaveRow(phasor::kBlueRowY, phasor::kRowRadius, sim.w2, phasor::Blue());
    DrawSuperposition(phasor::kSumRowY, phasor::kRowRadius, sim.w1, sim.w2);
    wholeFrameShown_ = true;
    panelDrawnWith_ = {sim.w1, sim.w2, sim.n_steps, sim.step};
}

void Lesson::RedrawAll() {
    ClearPhasorPanel();
    sim.step = 0;
    DrawFrameSequence();
    // The next frame erases the trace of this one.
    sim.step_prev = sim.step;
}
