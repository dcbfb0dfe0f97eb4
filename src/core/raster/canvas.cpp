/*
 * Carries out drawing calls on a borrowed buffer, using the pen, brush, font and position kept in
 * a borrowed state. A call goes to the recorder first, if one is set, then changes pixels or the
 * position. Line segments gather in figure_ until MoveTo or TakeChangedArea closes the figure;
 * boxes of rectangles, ellipses and text go into changed_ at once.
 */
#include "core/raster/canvas.h"

#include "core/raster/figures.h"
#include "core/raster/lines.h"
#include "core/raster/span_writer.h"
#include "core/raster/text.h"
#include "core/raster/text_drawing.h"

namespace raster {

void Canvas::append(CanvasOp::Kind kind, int x1, int y1, int x2, int y2, std::string_view text) {
    recorder_->push_back(CanvasOp{kind, x1, y1, x2, y2, state_.pen.colour, state_.pen.width,
                                  state_.brush.color(), state_.brush.style(), std::string(text),
                                  state_.fontPixelSize, state_.fontColour});
}

void Canvas::changed(const Rect& area) { changed_.add(area.intersected(target_.rect())); }

void Canvas::EndFigure() {
    // An empty box adds nothing, so closing a figure without lines is harmless.
    changed_.add(figure_);
    figure_ = Rect{};
}

Boxes Canvas::TakeChangedArea() {
    // Lines still waiting in figure_ must go in first, or their pixels would be missing here and
    // turn up in the next result.
    EndFigure();
    const Boxes area = changed_;
    changed_ = Boxes{};
    return area;
}

void Canvas::MoveTo(int x, int y) {
    record(CanvasOp::MoveTo, x, y, x, y);
    state_.position = {x, y};
    EndFigure();
}

void Canvas::LineTo(int x, int y) {
    const Point from = state_.position, to{x, y};
    // Logged ahead of the early return, so a line without pixels still appears in the recording.
    record(CanvasOp::LineTo, from.x, from.y, x, y);
    state_.position = to;
    // A line onto its own start has no pixels once the end point is left out.
    if (from == to) return;
    SpanWriter out(target_);
    if (state_.pen.width <= 1)
        DrawThinLine(out, from, to, state_.pen.colour);
    else
        DrawWideLine(out, from, to, state_.pen.width, state_.pen.colour);
    // The lines from one MoveTo on make one figure, one box.
    figure_ = figure_.united(out.touched());
}

namespace {
FigurePaint PaintOf(const CanvasState& s) {
    return {s.pen.width, s.pen.colour, s.brush.style() == BrushStyle::Solid, s.brush.color()};
}
}  // namespace

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    record(CanvasOp::Rectangle, x1, y1, x2, y2);
    SpanWriter out(target_);
    DrawRectangle(out, x1, y1, x2, y2, PaintOf(state_));
    changedInside(out.touched());
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    record(CanvasOp::Ellipse, x1, y1, x2, y2);
    SpanWriter out(target_);
    DrawEllipse(out, x1, y1, x2, y2, PaintOf(state_));
    changedInside(out.touched());
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    record(CanvasOp::TextOut, x, y, x, y, text);
    const TextMetrics metrics = MetricsOf(state_.fontPixelSize);
    const Rect cell{x, y, TextWidth(text, state_.fontPixelSize), metrics.height};
    if (state_.brush.style() == BrushStyle::Solid) {
        target_.fillRect(cell, state_.brush.color());
        changed(cell);
    }
    // Needed besides the cell's box: with a clear brush only the glyphs change pixels.
    changed(DrawTextInBox(target_, x, y, text, state_.fontPixelSize, state_.fontColour));
}

}  // namespace raster
