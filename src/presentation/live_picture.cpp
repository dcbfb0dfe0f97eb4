#include "presentation/live_picture.h"

#include "core/picture/picture.h"
#include "core/picture/pixel_blocks.h"
#include "lesson/lesson_controller.h"

LivePicture::LivePicture(const lesson::Lesson& lesson, int scale)
    : lesson_(lesson),
      scale_(scale),
      pixels_(picture::Compose(picture::ContentOf(lesson), scale)),
      image_(ImageOf(pixels_)),
      valuesShown_(lesson.PanelDrawnWith()) {}

QRect LivePicture::Scaled(const raster::Rect& area, raster::Point place) const {
    return QRect((place.x + area.left) * scale_, (place.y + area.top) * scale_,
                 area.width * scale_, area.height * scale_);
}

QRect LivePicture::DrawPart(const raster::PixelBuffer& drawing, raster::Point place,
                            const QRect& area) {
    const raster::Rect part =
        raster::Rect{area.x(), area.y(), area.width(), area.height()}.intersected(drawing.rect());
    if (part.empty()) return {};
    DrawPixelBlocks(pixels_, {(place.x + part.left) * scale_, (place.y + part.top) * scale_},
                    drawing, part, scale_);
    return Scaled(part, place);
}

QRegion LivePicture::Update() {
    QRegion changed;
    changed += DrawPart(lesson_.Map(), picture::kMapPlace, mapDirty_);
    changed += DrawPart(lesson_.Panel(), picture::kPanelPlace, panelDirty_);
    mapDirty_ = panelDirty_ = QRect();
    // The values change with the panel's frames, mostly the step alone:
    // only the lines that changed are written again.
    const lesson::DrawnValues& values = lesson_.PanelDrawnWith();
    const std::vector<int> lines = picture::ChangedValuesLines(valuesShown_, values);
    valuesShown_ = values;
    for (int line : lines) {
        picture::DrawValuesLine(pixels_, line, picture::ValuesLine(values, line), scale_);
        changed += Scaled(picture::ValuesLineBand(line), {0, 0});
    }
    return changed;
}

std::optional<QPoint> LivePicture::MapPixelAt(const QPoint& picturePixel) const {
    if (picturePixel.x() < 0 || picturePixel.y() < 0) return std::nullopt;
    const int x = picturePixel.x() / scale_ - picture::kMapPlace.x;
    const int y = picturePixel.y() / scale_ - picture::kMapPlace.y;
    if (!lesson_.Map().rect().contains(x, y)) return std::nullopt;
    return QPoint(x, y);
}
