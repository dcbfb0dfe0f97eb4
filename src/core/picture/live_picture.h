#pragma once

#include "core/lesson/lesson.h"
#include "core/picture/picture.h"
#include "core/raster/boxes.h"
#include "core/raster/pixel_buffer.h"

#include <optional>
#include <vector>

namespace picture {

// The lesson's picture (map, panel and values, as a saved picture has
// them) at a whole scale, kept in step with the lesson's drawings: only
// what the lesson drew on is looked at again, only the pixels that differ
// are written, and only the boxes of those are reported, so keeping and
// showing it costs in proportion to what a frame changes. A run's frame
// draws its three rows over the last ones and changes few of the pixels it
// draws. Every front-end that shows the picture whole (the full-screen
// view, the browser page) keeps one.
class LivePicture {
public:
    // The lines of values in the words given.
    LivePicture(const lesson::Lesson& lesson, int scale, ValuesTexts texts = {});

    int Scale() const { return scale_; }
    const raster::PixelBuffer& Pixels() const { return pixels_; }

    // Areas of the map or the panel (in their own pixels) that the lesson
    // has drawn on.
    void MapChanged(const raster::Boxes& area) { mapDirty_ = mapDirty_.united(area); }
    void PanelChanged(const raster::Boxes& area) { panelDirty_ = panelDirty_.united(area); }
    void Follow(const lesson::Changes& changes) {
        MapChanged(changes.mapArea);
        PanelChanged(changes.panelArea);
    }
    // Brings the picture up to date; returns what changed since the last
    // call, in picture pixels: every pixel that changed lies in one of the
    // boxes, and each box is the smallest around the pixels of one part.
    std::vector<raster::Rect> Update();

    // The map pixel that a pixel of the picture shows, if it shows one.
    std::optional<raster::Point> MapPixelAt(raster::Point picturePixel) const;
    // The map coordinates of a pixel of the picture, wherever it lies: a
    // drag may leave the map.
    raster::Point MapPointAt(raster::Point picturePixel) const;
    // The panel coordinates of a pixel of the picture, wherever it lies.
    raster::Point PanelPointAt(raster::Point picturePixel) const;

private:
    // Draws the parts of a drawing placed at `place` that changed; adds the
    // boxes of what differed.
    // `styled` keeps the drawing in the lesson's colour style.
    void DrawParts(const raster::PixelBuffer& lessonDrawing, raster::PixelBuffer& styled, raster::Point place,
                   const raster::Boxes& parts, std::vector<raster::Rect>& changed);
    // Rounded down, also left of and above the picture.
    raster::Point DrawingPointAt(raster::Point picturePixel, raster::Point place) const;

    const lesson::Lesson& lesson_;
    int scale_;
    ValuesTexts texts_;
    raster::PixelBuffer pixels_;
    raster::Boxes mapDirty_;
    raster::Boxes panelDirty_;
    // The map and the panel in the colour style, where it is not the
    // lesson's own.
    raster::PixelBuffer styledMap_;
    raster::PixelBuffer styledPanel_;
    lesson::DrawnValues valuesShown_;
};

}  // namespace picture
