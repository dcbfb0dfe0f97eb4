#include "presentation/live_picture.h"

#include "pictures/picture_layout.h"

#include <QPainter>

LivePicture::LivePicture(const Lesson& lesson, int scale)
    : lesson_(lesson),
      scale_(scale),
      image_(ComposePicture(ContentOf(lesson), scale)),
      valuesShown_(ValuesLines(lesson.PanelDrawnWith())) {}

QRect LivePicture::Scaled(const QRect& area, const QPoint& place) const {
    return QRect((place + area.topLeft()) * scale_, area.size() * scale_);
}

QRect LivePicture::Update() {
    QRect changed;
    QPainter painter(&image_);
    const QRect map = mapDirty_ & lesson_.MapImage().rect();
    if (!map.isEmpty()) {
        DrawBlocks(painter, lesson_.MapImage(), MapPlace(), scale_, map);
        changed |= Scaled(map, MapPlace());
    }
    const QRect panel = panelDirty_ & lesson_.PanelImage().rect();
    if (!panel.isEmpty()) {
        DrawBlocks(painter, lesson_.PanelImage(), PanelPlace(), scale_, panel);
        changed |= Scaled(panel, PanelPlace());
    }
    mapDirty_ = panelDirty_ = QRect();
    // The values the panel was drawn with change with its frames, not with
    // each drawing call.
    const QStringList values = ValuesLines(lesson_.PanelDrawnWith());
    if (values != valuesShown_) {
        valuesShown_ = values;
        DrawValues(painter, values, scale_);
        changed |= Scaled(ValuesArea(), QPoint(0, 0));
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
