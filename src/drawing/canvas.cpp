/*
 * Draws into the image with the pen, brush and font that the caller left in the public fields. A
 * call is recorded first, even if it then paints nothing; one that draws reports its area to the
 * listener last. Lines of width 1 or less are set directly in the image. The rest goes through one
 * QPainter, whose pen is set again for each call because figures and text share it.
 */
#include "drawing/canvas.h"

#include "drawing/thin_line.h"

#include <QFontMetrics>
#include <QPen>

#include <algorithm>

TCanvas::TCanvas(QImage* target) : target_(target) {
    // One painter for the life of the canvas: opening a painter per call
    // would cost more than the drawing itself.
    painter_ = std::make_unique<QPainter>(target_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

// The painter still works on the image here, so the image must outlive the canvas.
TCanvas::~TCanvas() { painter_->end(); }

void TCanvas::applyPen() {
    QPen pen(Pen.Color);
    pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
    // Qt's default square cap would carry a line half its width past both ends.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void TCanvas::applyBrush() {
    if (Brush.style() == BrushStyle::Clear)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(Brush.color());
}

void TCanvas::record(CanvasOp::Kind kind, int x1, int y1, int x2, int y2, const QString& text) {
    if (!recorder_) return;
    recorder_->push_back(CanvasOp{kind, x1, y1, x2, y2, Pen.Color, Pen.Width, Brush.color(),
                                  Brush.style(), text});
}

void TCanvas::notify(const QRect& area) {
    if (changed_) changed_(area);
}

namespace {
// The box x1..x2, y1..y2 (inclusive corners in any order), grown by a pen.
QRect reach(int x1, int y1, int x2, int y2, int penWidth) {
    const int margin = penWidth + 1;
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-margin, -margin, margin, margin);
}
}  // namespace

void TCanvas::MoveTo(int x, int y) {
    record(CanvasOp::MoveTo, x, y, x, y);
    pos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint from = pos_;
    const QPoint to(x, y);
    record(CanvasOp::LineTo, from.x(), from.y(), x, y);
    pos_ = to;
    // A line onto its own start has no pixels once the end point is left out.
    if (from == to) return;
    if (Pen.Width <= 1) {
        DrawThinLine(*target_, from, to, Pen.Color.rgb());
    } else {
        applyPen();
        painter_->drawLine(from, to);
    }
    notify(reach(from.x(), from.y(), x, y, Pen.Width));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    record(CanvasOp::Rectangle, x1, y1, x2, y2);
    if (x2 <= x1 || y2 <= y1) return;
    applyPen();
    applyBrush();
    // Qt's outline of width 1 covers one pixel more than the QRect each way, hence the - 1:
    // Rectangle(0, 0, 10, 6) is drawn as 9 x 5 and covers 0..9 and 0..5.
    painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    notify(reach(x1, y1, x2, y2, Pen.Width));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    record(CanvasOp::Ellipse, x1, y1, x2, y2);
    if (x2 <= x1 || y2 <= y1) return;
    applyPen();
    applyBrush();
    painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    notify(reach(x1, y1, x2, y2, Pen.Width));
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    record(CanvasOp::TextOut, x, y, x, y, text);
    // A copy, so that the change of strategy does not reach the caller's Font.
    QFont font = Font;
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    if (Brush.style() == BrushStyle::Solid)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                           Brush.color());
    painter_->setFont(font);
    painter_->setPen(FontColor);
    // Qt places text by its base line, while y is the top of the cell: at y = 30 with an ascent of
    // 12 the base line lies at 42.
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Glyphs can reach past their cell, so the area takes in their bounding box as well.
    notify(cell.adjusted(-2, -2, 2, 2) | metrics.boundingRect(text).translated(x, y + metrics.ascent()));
}
