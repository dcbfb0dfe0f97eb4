/*
 * Hands the lesson's picture on in Qt's types. The work is done by kept_: its changed rectangles
 * are joined into one region, empty if nothing changed, and its map pixel becomes a QPoint or
 * stays absent.
 */
#include "presentation/live_picture.h"

#include "lesson/lesson_controller.h"
#include "pictures/picture_layout.h"

// The values in the program's language, as its saved pictures have them.
LivePicture::LivePicture(const lesson::Lesson& lesson, int scale)
    : kept_(lesson, scale, ShownValuesTexts()), image_(ImageOf(kept_.Pixels())) {}

QRegion LivePicture::Update() {
    QRegion changed;
    for (const raster::Rect& r : kept_.Update()) changed += QRect(r.left, r.top, r.width, r.height);
    return changed;
}

std::optional<QPoint> LivePicture::MapPixelAt(const QPoint& picturePixel) const {
    const auto p = kept_.MapPixelAt({picturePixel.x(), picturePixel.y()});
    if (!p) return std::nullopt;
    return QPoint(p->x, p->y);
}
