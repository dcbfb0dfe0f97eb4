#pragma once

#include "lesson/lesson_host.h"
#include "main_window/simulation_state.h"
#include "phasor_panel/panel_pen.h"

#include <QImage>
#include <QPoint>

class TCanvas;

// One drawing surface of a lesson: the image and the canvas that draws on it.
struct LessonSurface {
    TCanvas& canvas;
    const QImage& image;
};

// The lesson: the state of the two waves and every operation of the program
// on it, drawing on a source map and a phasor panel that it is given. The
// window binds one to its paint boxes, a picture binds one to images; both
// run the same operations, so they show the same after the same actions,
// including what the canvases carry from one drawing to the next.
//
// An operation that meets a text that is no number ends there, tells the
// host, and leaves what it had done so far.
class Lesson {
public:
    Lesson(LessonHost& host, LessonSurface map, LessonSurface panel);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    SimulationState sim;

    // The start values and the first picture: the map with P, the panel
    // for step 0, drawn for the distances in the fields.
    void StartUp();
    // "step": the next step on a freshly drawn map and a cleared panel;
    // ends a run in progress at its next test.
    void Step();
    // "lauf": the distances as typed, the map, a cleared panel, then the
    // run. Pressed during a run, it restarts the picture and lets the run
    // in progress go on.
    void Lauf();
    // What "lauf" does before its first pass; false where a distance text
    // is no number.
    bool BeginRun();
    // One pass of a run without its pause: the next step's frame drawn over
    // the last one.
    void RunPass();
    // "stop".
    void Stop() { sim.running = false; }
    // The pause between two frames of a run.
    void SetPause(int ms) { sim.delay_ms = ms; }
    // The number of steps per period chosen: the picture starts again at 0.
    void ChooseSteps(int n_steps);
    // A click on the map at p chooses P there.
    void ClickMap(QPoint p);
    // An arrow button of field 1 or 2: the distance a hundredth up (button
    // 0) or down (button 1).
    void UpDownClick(int source, int button);
    // Leaving field 1 or 2: its text, a full stop read as a comma, becomes
    // the distance.
    void TakeTypedDistance(int source);

    // The drawing operations the handlers are made of.
    void ReadDistances();
    void RedrawAll();
    void DrawSourceMap();
    void DrawSourceTriangle();
    void ClearPhasorPanel();
    void DrawFrameSequence();
    void DrawWaveRow(int y, int r, double w, QColor colour);
    void DrawSuperposition(int y, int r, double wa, double wb);

    // True while a run of "lauf" is going on; how many run at once (one).
    bool RunInProgress() const { return runDepth_ > 0; }
    int RunDepth() const { return runDepth_; }

    LessonHost& Host() const { return host_; }
    const QImage& MapImage() const { return map_.image; }
    const QImage& PanelImage() const { return panel_.image; }
    TCanvas& MapCanvas() const { return map_.canvas; }
    TCanvas& PanelCanvas() const { return panel_.canvas; }
    PanelTarget Panel() const;

private:
    // Runs one operation; a conversion error ends it and goes to the host.
    template <class Operation>
    bool Reporting(Operation&& operation);
    void RunLoop();
    void ReadDistance(int source, double& w);

    LessonHost& host_;
    LessonSurface map_;
    LessonSurface panel_;

    int runDepth_ = 0;
    bool restartPass_ = false;
    // Whether the panel shows a whole frame: it stops doing so when it is
    // cleared, and does again when a frame begun after the last clear has
    // been drawn to its end.
    int panelClears_ = 0;
    bool wholeFrameShown_ = false;
};
