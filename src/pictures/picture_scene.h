#pragma once

#include "main_window/simulation_state.h"
#include "pictures/picture_layout.h"
#include "platform/canvas.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TForm1;

// The window's two drawings with the state and the distance texts they are
// drawn from, away from the window. It draws through the same drawing code
// as the window and follows the window's actions step by step, so it shows
// what the window would show after them: pictures of states the screen does
// not hold (the command line's, the coming frames of a run) are made here,
// and the window itself is left alone.
class PictureScene {
public:
    // As the window stands before start-up: nothing drawn, all values zero,
    // the fields with the layout's texts.
    PictureScene();
    // The window as it stands: its drawings, the settings of their canvases,
    // its state and its field texts, all copied.
    explicit PictureScene(TForm1& form);
    ~PictureScene();
    PictureScene(const PictureScene&) = delete;
    PictureScene& operator=(const PictureScene&) = delete;

    SimulationState sim;
    QString text1;  // the field of the first distance
    QString text2;  // the field of the second distance

    // Start-up with the fields holding text1, text2 and the step count
    // n_steps chosen: the map with P, the panel for step 0, drawn for the
    // distances read from the fields. With the layout's texts and 8 steps
    // this is exactly the window's start-up. Throws EConvertError for a
    // text that is no number, as the window's start-up stops there.
    void StartUp(int n_steps);
    // What "step" does: the next step on a fresh map and a cleared panel.
    void Step();
    // What "lauf" does before its first pass: distances as typed, map,
    // cleared panel.
    void StartRun();
    // One pass of a run, without its pause: the next step's frame drawn
    // over the last one.
    void RunPass();

    PictureContent Content() const;

private:
    void ReadDistances();
    void DrawSourceMap();
    void DrawSourceTriangle();
    void ClearPhasorPanel();
    void RedrawAll();

    QImage map_;
    QImage panel_;
    std::unique_ptr<TCanvas> mapCanvas_;
    std::unique_ptr<TCanvas> panelCanvas_;
};

// The picture after start-up and `presses` presses of "step". Beyond the
// first press the pictures repeat with the period, so a large count costs
// no more than a period's worth of drawing.
void PressStep(PictureScene& scene, long long presses);

// The frames a run would draw next, one whole period from the scene's
// step, each composed at the scale. Throws EConvertError where "lauf"
// would stop at a distance text.
std::vector<QImage> PeriodFrames(PictureScene& scene, int scale);
