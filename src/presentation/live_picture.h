#pragma once

#include "core/lesson/lesson.h"
#include "core/raster/pixel_buffer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>

// The lesson's picture (map, panel and values, as a saved picture has
// them) at a whole scale, kept in step with the lesson's drawings: only
// what the lesson drew on is scaled again, and only the lines of values
// that changed are written again, so keeping it costs in proportion to
// what a frame changes.
class LivePicture {
public:
    LivePicture(const lesson::Lesson& lesson, int scale);

    int Scale() const { return scale_; }
    // Shares the picture's pixels.
    const QImage& Image() const { return image_; }

    // Areas of the map or the panel (in their own pixels) that the lesson
    // has drawn on.
    void MapChanged(const QRect& area) { mapDirty_ |= area; }
    void PanelChanged(const QRect& area) { panelDirty_ |= area; }
    // Brings the picture up to date; returns what changed since the last
    // call, in picture pixels.
    QRegion Update();

    // The map pixel that a pixel of the picture shows, if it shows one.
    std::optional<QPoint> MapPixelAt(const QPoint& picturePixel) const;

private:
    QRect Scaled(const raster::Rect& area, raster::Point place) const;
    // Draws the part of a drawing placed at `place`; returns where.
    QRect DrawPart(const raster::PixelBuffer& drawing, raster::Point place, const QRect& area);

    const lesson::Lesson& lesson_;
    int scale_;
    raster::PixelBuffer pixels_;
    QImage image_;
    QRect mapDirty_;
    QRect panelDirty_;
    lesson::DrawnValues valuesShown_;
};
