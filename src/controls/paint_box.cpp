#include "controls/paint_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* parent, int width, int height)
    : QWidget(parent) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::setPicture(const QImage& picture) {
    image_ = picture;
    showChanged(image_.rect());
}

void TPaintBox::showChanged(const QRect& area) {
    const QRect visible = area & image_.rect();
    if (visible.isEmpty()) return;
    if (dirty_.isEmpty()) update();
    dirty_ |= visible;
    emit pictureChanged(visible);
}

QRect TPaintBox::toWidgetRect(const QRect& pictureArea) const {
    // The widget may be larger than the picture on scaled screens.
    const qreal sx = qreal(width()) / image_.width(), sy = qreal(height()) / image_.height();
    return QRectF(pictureArea.x() * sx, pictureArea.y() * sy, pictureArea.width() * sx,
                  pictureArea.height() * sy)
        .toAlignedRect();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (!dirty_.isEmpty()) {
        if (event->region().contains(toWidgetRect(dirty_)))
            dirty_ = QRect();
        else
            update(toWidgetRect(dirty_));  // still to be shown
    }
    QPainter painter(this);
    // Until it is given a picture, the area shows the window's own colour;
    // it keeps no pixels of its own, which a start would only fill and drop.
    if (image_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // Nearest-neighbour scaling keeps every picture pixel a sharp block on
    // screens with a device pixel ratio above 1.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image_);
}

QPoint TPaintBox::toPicturePixel(const QMouseEvent& event) const {
    const QPointF p = event.position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    dragging_ = false;
    const QPoint p = toPicturePixel(*event);
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) return;
    if (!dragging_ &&
        (event->position() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    const QPoint p = toPicturePixel(*event);
    emit mouseDragged(p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // Released within the drag distance, it was a click where it was pressed.
    const QPoint p = dragging_ ? toPicturePixel(*event)
                               : QPoint(static_cast<int>(std::floor(pressedAt_.x())),
                                        static_cast<int>(std::floor(pressedAt_.y())));
    dragging_ = false;
    emit mouseReleased(p.x(), p.y());
}
