/*
 * Keeps a composed picture in step with a lesson that goes on drawing. The constructor composes
 * the whole once; after that the caller reports the drawn areas, which gather in the dirty boxes,
 * and Update redraws those parts, empties the boxes and refreshes the lines of values. The point
 * conversions go the other way, from a picture pixel back to map or panel coordinates.
 */
#include "core/picture/live_picture.h"

#include "core/picture/colour_styles.h"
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

void LivePicture::DrawParts(const raster::PixelBuffer& lessonDrawing, raster::PixelBuffer& styled,
                            raster::Point place, const raster::Boxes& parts, std::vector<raster::Rect>& changed) {
    const ColourStyle style = ColourStyleOf(lesson_);
    // Restyle writes only where both buffers have pixels, so a buffer of another size is first
    // replaced by a copy of the drawing. Outside the parts that copy keeps the lesson's colours,
    // but only the parts are compared below.
    if (!(styled.size() == lessonDrawing.size())) styled = lessonDrawing;
    const raster::PixelBuffer& drawing = style == ColourStyle::Standard ? lessonDrawing : styled;
    for (const raster::Rect& area : parts) {
        // A styled pixel also follows its neighbours to the left and above.
        const raster::Rect part =
            (style == ColourStyle::Standard ? area : raster::Rect{area.left, area.top, area.width + 1, area.height + 1})
                .intersected(drawing.rect());
        if (style != ColourStyle::Standard) Restyle(lessonDrawing, styled, part, style);
        const raster::Rect box = DrawChangedPixelBlocks(
            pixels_, {(place.x + part.left) * scale_, (place.y + part.top) * scale_}, drawing, part,
            scale_);
        if (!box.empty()) changed.push_back(box);
    }
}

std::vector<raster::Rect> LivePicture::Update() {
    std::vector<raster::Rect> changed;
    DrawParts(lesson_.Map(), styledMap_, kMapPlace, mapDirty_, changed);
    DrawParts(lesson_.Panel(), styledPanel_, kPanelPlace, panelDirty_, changed);
    // Emptied only once DrawParts has read both; areas reported from here on belong to the next
    // call.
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
    // Plain division rounds towards zero and would put pixels just left of the picture into column
    // 0. At scale 3, -1 gives -((1 + 2) / 3) = -1 and -4 gives -2, while 4 gives 1.
    const auto along = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
    return {along(picturePixel.x) - place.x, along(picturePixel.y) - place.y};
}

}  // namespace picture
