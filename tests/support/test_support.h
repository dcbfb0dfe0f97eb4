#pragma once

#include "support/error_recorder.h"
#include "window/main_window.h"
#include "core/raster/canvas.h"
#include "lesson_controller/lesson_controller.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>


// A started main window, as the program has it after start-up.
std::unique_ptr<MainWindow> StartMainWindow();

using raster::CanvasOp;

// Right ends of the black axes drawn for the wave row at y, in the order
// drawn: every axis starts at x = 100 and is 140 px per wavelength long.
QList<int> AxisEnds(const std::vector<CanvasOp>& ops, int y);

// Records the drawing calls a lesson makes on its panel (or its map) while
// alive.
class CanvasRecording {
public:
    enum Surface { Panel, Map };
    explicit CanvasRecording(LessonController& lesson, Surface surface = Panel);
    ~CanvasRecording();
    std::vector<CanvasOp> ops;
    std::vector<CanvasOp> lines() const;  // LineTo calls only

private:
    LessonController& lesson_;
    Surface surface_;
};
