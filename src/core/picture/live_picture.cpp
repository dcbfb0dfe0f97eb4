#include "core/picture/live_picture.h"

#include "core/picture/picture.h"
#include "core/picture/pixel_blocks.h"

#include <utility>

namespace picture {

LivePicture::LivePicture(const lesson::Lesson& lesson, int scale, ValuesTexts texts)
    : lesson_(lesson),
      scale_(scale),
      texts_(std::move(texts)),
      pixels_(Compose(ContentOf(lesson), scale, texts_)),
      valuesShown_(lesson.PanelDrawnWith()) {}

void LivePicture::DrawParts(const raster::PixelBuffer& drawing, raster::Point place,
                            const raster::Boxes& parts, std::vector<raster::Rect>& changed) {
    for (const raster::Rect& area : parts) {
        const raster::Rect part = area.intersected(drawing.rect());
        const raster::Rect box = DrawChangedPixelBlocks(
            pixels_, {(place.x + part.left) * scale_, (place.y + part.top) * scale_}, drawing, part,
            scale_);
        if (!box.empty()) changed.push_back(box);
    }
}

std::vector<raster::Rect> LivePicture::Update() {
    std::vector<raster::Rect> changed;
    DrawParts(lesson_.Map(), kMapPlace, mapDirty_, changed);
    DrawParts(lesson_.Panel(), kPanelPlace, panelDirty_, changed);
    mapDirty_ = panelDirty_ = {};
    for (const raster::Rect& box :
         UpdateValuesLines(pixels_, valuesShown_, lesson_.PanelDrawnWith(), texts_, scale_))
        changed.push_back(box);
    return changed;
}

std::optional<raster::Point> LivePicture::MapPixelAt(raster::Point picturePixel) const {
    if (picturePixel.x < 0 || picturePixel.y < 0) return std::nullopt;
    const raster::Point p = MapPointAt(picturePixel);
    if (!lesson_.Map().rect().contains(p.x, p.y)) return std::nullopt;
    return p;
}

raster::Point LivePicture::MapPointAt(raster::Point picturePixel) const {
    return DrawingPointAt(picturePixel, kMapPlace);
}

raster::Point LivePicture::PanelPointAt(raster::Point picturePixel) const {
    return DrawingPointAt(picturePixel, kPanelPlace);
}

raster::Point LivePicture::DrawingPointAt(raster::Point picturePixel, raster::Point place) const {
    const auto along = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
    return {along(picturePixel.x) - place.x, along(picturePixel.y) - place.y};
}

}  // namespace picture
