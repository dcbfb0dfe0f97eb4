#pragma once

#include "lesson/lesson_host.h"
#include "core/simulation_state.h"
#include "drawing/panel_pen.h"

#include <QImage>
#include <QPoint>
#include <QTimer>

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
//
// Every operation draws at once and returns. A run is a chain of passes on
// the caller's event loop: each pass draws one whole frame and sets a
// single-shot timer for the pause, so input is handled between any two
// passes and during the pause, and "stop" ends the run at once.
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
    // run, whose first pass follows as soon as the input that waits is
    // handled. Pressed during a run, it restarts the picture and the pass.
    void Lauf();
    // What "lauf" does before its first pass; false where a distance text
    // is no number.
    bool BeginRun();
    // One pass of a run without its pause: the next step's frame drawn over
    // the last one.
    void RunPass();
    // "stop": a run ends now, or, where the panel was cleared since its
    // last frame, after the pass that draws a whole frame again.
    void Stop();
    // The pause between two frames of a run; a pause under way starts
    // again with the new length.
    void SetPause(int ms);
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

    // True while a run of "lauf" is going on.
    bool RunInProgress() const { return runActive_; }

    LessonHost& Host() const { return host_; }
    const QImage& MapImage() const { return map_.image; }
    const QImage& PanelImage() const { return panel_.image; }
    // The values the panel's last whole frame was drawn with. They differ
    // from `sim` after a distance was typed (and not yet drawn) or held
    // within its range after an arrow drew the panel beyond it; a picture's
    // caption must state what its panel shows.
    struct DrawnValues {
        double w1 = 0;
        double w2 = 0;
        int n_steps = 0;
        int step = 0;
    };
    const DrawnValues& PanelDrawnWith() const { return panelDrawnWith_; }
    TCanvas& MapCanvas() const { return map_.canvas; }
    TCanvas& PanelCanvas() const { return panel_.canvas; }
    PanelTarget Panel();

private:
    // Runs one operation; a conversion error ends it and goes to the host.
    template <class Operation>
    bool Reporting(Operation&& operation);
    // A pass is due: drawn, unless a modal dialog holds the program.
    void PassDue();
    // Ends the run where "stop" or "step" asked for it and the panel shows
    // a whole frame; called at the end of every operation.
    void SettleRun();
    void ReadDistance(int source, double& w);

    LessonHost& host_;
    LessonSurface map_;
    LessonSurface panel_;
    // The wave curves of the frames drawn so far, for the frames to come.
    phasor::ElongationTable curves_;

    bool runActive_ = false;
    QTimer passTimer_;
    // Whether the panel shows a whole frame: not after it was cleared, again
    // once a frame has been drawn on it.
    bool wholeFrameShown_ = false;
    DrawnValues panelDrawnWith_;
};
