#pragma once

// Reading the phasor panel's recorded drawing calls in tests.

#include "drawing/canvas.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QRect>

#include <vector>

namespace panel_test {

inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGray(128, 128, 128);

inline QLine lineOf(const CanvasOp& op) { return QLine(op.x1, op.y1, op.x2, op.y2); }
inline QRect boxOf(const CanvasOp& op) { return QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)); }

// LineTo calls drawn with this pen colour (and width, if given).
inline std::vector<QLine> linesOf(const std::vector<CanvasOp>& ops, const QColor& colour,
                                  int width = 0) {
    std::vector<QLine> result;
    for (const auto& op : ops)
        if (op.kind == CanvasOp::LineTo && op.penColor == colour && (width == 0 || op.penWidth == width))
            result.push_back(lineOf(op));
    return result;
}

inline std::vector<CanvasOp> opsOfKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    std::vector<CanvasOp> result;
    for (const auto& op : ops)
        if (op.kind == kind) result.push_back(op);
    return result;
}

inline bool contains(const std::vector<QLine>& lines, const QLine& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The points a run of consecutive lines passes through, from the first
// line's start.
inline std::vector<QPoint> pathOf(const std::vector<QLine>& lines) {
    std::vector<QPoint> points;
    if (lines.empty()) return points;
    points.push_back(lines.front().p1());
    for (const auto& l : lines) points.push_back(l.p2());
    return points;
}

// Pixels where two pictures differ.
inline int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

}  // namespace panel_test
