#include "support/test_support.h"

#include "platform/error_display.h"

ErrorRecorder::ErrorRecorder() {
    SetErrorPresenter([this](const QString& title, const QString& text) {
        titles << title;
        texts << text;
    });
}

ErrorRecorder::~ErrorRecorder() { SetErrorPresenter(nullptr); }

std::unique_ptr<TForm1> StartMainWindow() { return std::make_unique<TForm1>(); }

CanvasRecording::CanvasRecording(TCanvas& canvas) : canvas_(canvas) { canvas_.setRecorder(&ops); }

CanvasRecording::~CanvasRecording() { canvas_.setRecorder(nullptr); }

std::vector<CanvasOp> CanvasRecording::lines() const {
    std::vector<CanvasOp> result;
    for (const auto& op : ops)
        if (op.kind == CanvasOp::LineTo) result.push_back(op);
    return result;
}
