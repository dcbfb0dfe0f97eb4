#include "controls/picture_box.h"

#include "controls/image_parts.h"
#include "controls/region_parts.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

PictureBox::PictureBox(QWidget* parent, int width, int height)
    : QWidget(parent) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QImage& picture) {
    image_ = picture;
    showChanged(image_.rect());
}

void PictureBox::showChanged(const QRegion& area) {
    const QRegion visible = area & image_.rect();
    if (visible.isEmpty()) return;
    // Only the changed pixels are brought to the screen: a frame of the
    // panel changes a third of the box around it.
    update(toWidgetRegion(visible));
    emit pictureChanged(visible);
}

QRect PictureBox::toWidgetRect(const QRect& pictureArea) const {
    // The widget may be larger than the picture on scaled screens.
    const qreal sx = qreal(width()) / image_.width(), sy = qreal(height()) / image_.height();
    return QRectF(pictureArea.x() * sx, pictureArea.y() * sy, pictureArea.width() * sx,
                  pictureArea.height() * sy)
        .toAlignedRect();
}

QRegion PictureBox::toWidgetRegion(const QRegion& pictureArea) const {
    if (size() == image_.size()) return pictureArea;
    QRegion onWidget;
    for (const QRect& r : pictureArea) onWidget += toWidgetRect(r);
    return onWidget;
}

void PictureBox::paintEvent(QPaintEvent* event) {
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
    if (size() == image_.size()) {
        // Pixel for pixel: each part asked for is copied, nothing else,
        // in as few pieces as cover it.
        CopyImageParts(painter, image_, RegionParts(event->region()));
    } else {
        painter.drawImage(rect(), image_);
    }
    // A box the keyboard reaches shows when it has the focus: a frame in
    // the highlight colour over the picture's edge. (The style's focus
    // frame would tint the whole picture in some styles.)
    if (!hasFocus()) return;
    constexpr int kFocusFrameWidth = 2;
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QPoint PictureBox::toPicturePixel(QPointF position) {
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    drag_.Press(event->position());
    const QPoint p = toPicturePixel(event->position());
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton || !drag_.Moved(event->position())) return;
    const QPoint p = toPicturePixel(event->position());
    emit mouseDragged(p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Released within the drag distance, it was a click where it was pressed.
    const QPoint p = toPicturePixel(drag_.Dragging() ? event->position() : drag_.PressedAt());
    drag_.Press(event->position());  // no drag until the next press
    emit mouseReleased(p.x(), p.y());
}
