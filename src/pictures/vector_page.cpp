/*
 * Replays a recorded drawing through a QPainter, shape by shape in the order of the list, so later
 * shapes cover earlier ones. The painter is first moved and scaled so that everything after works
 * in the drawing's own units; each shape then sets its own clip, pen and brush. The caller's
 * painter settings are restored at the end.
 */
#include "pictures/vector_page.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
QColor ColourOf(raster::Colour c) { return QColor(raster::RedOf(c), raster::GreenOf(c), raster::BlueOf(c)); }

// Pixels not marked as shown become 0, which is fully transparent in ARGB32, so the figures below
// remain visible. The marks lie row by row: at width 200, x = 5 in row 2 has index 405.
QImage ImageOf(const vector::Shape& shape) {
    const raster::Size size = shape.pixels.size();
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    for (int y = 0; y < size.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width; ++x)
            line[x] = shape.shown[std::size_t(y) * size.width + x] ? QRgb(shape.pixels.row(y)[x]) : 0;
    }
    return image;
}

void SetPaint(QPainter& painter, const vector::Shape& shape) {
    // A width of 0 needs NoPen, because Qt draws a pen of width 0 as a hairline. Flat caps end a
    // line exactly at its last point.
    if (shape.strokeWidth > 0)
        painter.setPen(QPen(ColourOf(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(shape.fill ? QBrush(ColourOf(*shape.fill)) : QBrush(Qt::NoBrush));
}

QRectF Inside(const vector::Shape& shape) {
    const vector::Outline o = vector::OutlineOf(shape);
    return QRectF(o.x, o.y, o.width, o.height);
}
}  // namespace

void PaintDrawing(QPainter& painter, const vector::Drawing& drawing, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    // The drawing's size must not be zero. A drawing 500 wide on a target 1000 wide is doubled;
    // both factors agree only if the target has the drawing's proportions.
    painter.scale(target.width() / drawing.size.width, target.height() / drawing.size.height);
    painter.fillRect(QRectF(0, 0, drawing.size.width, drawing.size.height), Qt::white);
    for (const vector::Shape& shape : drawing.shapes) {
        const raster::Rect& clip = shape.clip;
        painter.setClipRect(QRectF(clip.left, clip.top, clip.width, clip.height));
        // An empty clip means no limit. This has to follow setClipRect, which turns clipping on by
        // itself.
        painter.setClipping(!clip.empty());
        switch (shape.kind) {
        case vector::Shape::Lines: {
            const double half = vector::PenOffset(shape.strokeWidth);
            QPainterPath path;
            // A line shape needs at least one point, as front is read unchecked.
            path.moveTo(shape.points.front().x + half, shape.points.front().y + half);
            for (std::size_t i = 1; i < shape.points.size(); ++i)
                path.lineTo(shape.points[i].x + half, shape.points[i].y + half);
            SetPaint(painter, shape);
            // Qt would otherwise fill the open path as if its ends were joined.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            break;
        }
        case vector::Shape::Rectangle:
            SetPaint(painter, shape);
            painter.drawRect(Inside(shape));
            break;
        case vector::Shape::Ellipse:
            SetPaint(painter, shape);
            painter.drawEllipse(Inside(shape));
            break;
        case vector::Shape::Text: {
            const raster::Rect& b = shape.box;
            if (shape.fill) painter.fillRect(QRectF(b.left, b.top, b.width, b.height), ColourOf(*shape.fill));
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(shape.fontPixelSize);
            painter.setFont(font);
            painter.setPen(ColourOf(shape.stroke));
            // Qt places text by its baseline, hence the ascent: a box top of 20 and an ascent of
            // 12 give y = 32.
            painter.drawText(QPointF(b.left, b.top + shape.ascent), QString::fromStdString(shape.text));
            break;
        }
        case vector::Shape::Pixels: {
            const raster::Rect& b = shape.box;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(QRectF(b.left, b.top, b.width, b.height), ImageOf(shape));
            break;
        }
        }
    }
    painter.restore();
}
