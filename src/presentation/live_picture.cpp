#include "presentation/live_picture.h"

#include "drawing/pixel_blocks.h"
#include "pictures/picture_layout.h"

#include <QPainter>

LivePicture::LivePicture(const Lesson& lesson, int scale)
    : lesson_(lesson),
      scale_(scale),
      image_(ComposePicture(ContentOf(lesson), scale)),
      valuesShown_(lesson.PanelDrawnWith()) {}

QRect LivePicture::Scaled(const QRect& area, const QPoint& place) const {
    return QRect((place + area.topLeft()) * scale_, area.size() * scale_);
}

QRect LivePicture::DrawPart(const QImage& drawing, const QPoint& place, const QRect& area) {
    const QRect part = area & drawing.rect();
    if (part.isEmpty()) return {};
    DrawPixelBlocks(image_, (place + part.topLeft()) * scale_, drawing, part, scale_);
    return Scaled(part, place);
}

QRegion LivePicture::Update() {
    QRegion changed;
    changed += DrawPart(lesson_.MapImage(), MapPlace(), mapDirty_);
    changed += DrawPart(lesson_.PanelImage(), PanelPlace(), panelDirty_);
    mapDirty_ = panelDirty_ = QRect();
    // The values change with the panel's frames, mostly the step alone:
    // only the lines that changed are written again.
    const Lesson::DrawnValues& values = lesson_.PanelDrawnWith();
    const QList<int> lines = ChangedValuesLines(valuesShown_, values);
    valuesShown_ = values;
    if (lines.isEmpty()) return changed;
    QPainter painter(&image_);
    for (int line : lines) {
        DrawValuesLine(painter, line, ValuesLine(values, line), scale_);
        changed += Scaled(ValuesLineBand(line), QPoint(0, 0));
    }
    return changed;
}

std::optional<QPoint> LivePicture::MapPixelAt(const QPoint& picturePixel) const {
    if (picturePixel.x() < 0 || picturePixel.y() < 0) return std::nullopt;
    // Whole division: QPoint's own division rounds to the nearest.
    const QPoint pixel =
        QPoint(picturePixel.x() / scale_, picturePixel.y() / scale_) - MapPlace();
    if (!lesson_.MapImage().rect().contains(pixel)) return std::nullopt;
    return pixel;
}
