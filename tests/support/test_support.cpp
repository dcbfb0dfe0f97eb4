/*
 * Starts the main window for tests and keeps a lesson's canvas calls for them to examine. A
 * recording lends the lesson a pointer to its own vector and takes it back on destruction, so the
 * lesson must outlive it.
 */
#include "support/test_support.h"

#include "app/program_window.h"

#include <QTest>



std::unique_ptr<MainWindow> StartMainWindow() {
    auto form = MakeProgramWindow();
    // The program's event loop then shows the window and makes it active.
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the main window did not become active");
    return form;
}

CanvasRecording::CanvasRecording(LessonController& lesson, Surface surface)
    : lesson_(lesson), surface_(surface) {
    if (surface_ == Panel)
        lesson_.RecordPanel(&ops);
    else
        lesson_.RecordMap(&ops);
}

CanvasRecording::~CanvasRecording() {
    if (surface_ == Panel)
        lesson_.RecordPanel(nullptr);
    else
        lesson_.RecordMap(nullptr);
}

std::vector<CanvasOp> CanvasRecording::lines() const {
    std::vector<CanvasOp> result;
    for (const auto& op : ops)
        if (op.kind == CanvasOp::LineTo) result.push_back(op);
    return result;
}

QList<int> AxisEnds(const std::vector<CanvasOp>& ops, int y) {
    QList<int> ends;
    // A line from (100, y) to (380, y) yields 380.
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo && op.x1 == 100 && op.y1 == y && op.y2 == y &&
            op.penColor == raster::kBlack)
            ends << op.x2;
    return ends;
}
