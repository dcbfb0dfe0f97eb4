#pragma once

#include "window/form1.h"
#include "drawing/canvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// While alive, error boxes are recorded instead of shown.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    QStringList texts;   // the box texts, full stop included
    QStringList titles;
};

// A started main window, as the program has it after start-up.
std::unique_ptr<TForm1> StartMainWindow();

// Right ends of the black axes drawn for the wave row at y, in the order
// drawn: every axis starts at x = 100 and is 140 px per wavelength long.
QList<int> AxisEnds(const std::vector<CanvasOp>& ops, int y);

// Records the drawing calls made on a canvas while alive.
class CanvasRecording {
public:
    explicit CanvasRecording(TCanvas& canvas);
    ~CanvasRecording();
    std::vector<CanvasOp> ops;
    std::vector<CanvasOp> lines() const;  // LineTo calls only

private:
    TCanvas& canvas_;
};
