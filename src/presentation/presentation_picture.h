#pragma once

#include "core/lesson/lesson.h"
#include "core/picture/live_picture.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>

// The engine's live picture of the lesson, for Qt: areas as QRect and
// QRegion, and the pixels shared as a QImage.
class PresentationPicture {
public:
    PresentationPicture(const lesson::Lesson& lesson, int scale);

    int Scale() const { return kept_.Scale(); }
    // Shares the picture's pixels.
    const QImage& Image() const { return image_; }

    void MapChanged(const QRegion& area) { kept_.MapChanged(BoxesOf(area)); }
    void PanelChanged(const QRegion& area) { kept_.PanelChanged(BoxesOf(area)); }
    // Brings the picture up to date; returns what changed since the last
    // call, in picture pixels.
    QRegion Update();

    // The map pixel that a pixel of the picture shows, if it shows one.
    std::optional<QPoint> MapPixelAt(const QPoint& picturePixel) const;
    // The map coordinates of a picture pixel, wherever it lies.
    QPoint MapPointAt(const QPoint& picturePixel) const {
        const raster::Point p = kept_.MapPointAt({picturePixel.x(), picturePixel.y()});
        return QPoint(p.x, p.y);
    }
    // The panel coordinates of a picture pixel, wherever it lies.
    QPoint PanelPointAt(const QPoint& picturePixel) const {
        const raster::Point p = kept_.PanelPointAt({picturePixel.x(), picturePixel.y()});
        return QPoint(p.x, p.y);
    }

private:
    static raster::Boxes BoxesOf(const QRegion& area) {
        raster::Boxes boxes;
        for (const QRect& r : area) boxes.add({r.x(), r.y(), r.width(), r.height()});
        return boxes;
    }

    picture::LivePicture kept_;
    QImage image_;
};
