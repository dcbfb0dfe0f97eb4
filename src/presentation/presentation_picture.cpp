/*
 * Wraps the engine's live picture for Qt: kept_ composes and tracks changes, and image_ is made
 * once from its pixels. Update has to run before the image shows areas reported as changed.
 */
#include "presentation/presentation_picture.h"

#include "lesson_controller/lesson_controller.h"
#include "pictures/picture_layout.h"

// The values in the program's language, as its saved pictures have them.
PresentationPicture::PresentationPicture(const lesson::Lesson& lesson, int scale)
    : kept_(lesson, scale, ShownValuesTexts()), image_(ImageOf(kept_.Pixels())) {}

QRegion PresentationPicture::Update() {
    QRegion changed;
    for (const raster::Rect& r : kept_.Update()) changed += QRect(r.left, r.top, r.width, r.height);
    return changed;
}

std::optional<QPoint> PresentationPicture::MapPixelAt(const QPoint& picturePixel) const {
    const auto p = kept_.MapPixelAt({picturePixel.x(), picturePixel.y()});
    // Outside the map there is no pixel to convert.
    if (!p) return std::nullopt;
    return QPoint(p->x, p->y);
}
