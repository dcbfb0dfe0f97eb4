#pragma once

#include "lesson/lesson.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// The lesson's picture at a whole scale, kept in step with the lesson's
// drawings: only what changed is drawn again, so keeping it costs in
// proportion to what a frame changes, not to the picture's size.
class LivePicture {
public:
    LivePicture(const Lesson& lesson, int scale);

    int Scale() const { return scale_; }
    const QImage& Image() const { return image_; }

    // Areas of the map or the panel (in their own pixels) that the lesson
    // has drawn on since the last Update.
    void MapChanged(const QRect& area) { mapDirty_ |= area; }
    void PanelChanged(const QRect& area) { panelDirty_ |= area; }

    // Draws the changed areas, and the values where they changed, again;
    // returns the area of the picture (in its own pixels) that changed.
    QRect Update();

    // The map pixel that a pixel of the picture shows, if it shows one.
    std::optional<QPoint> MapPixelAt(const QPoint& picturePixel) const;

private:
    QRect Scaled(const QRect& area, const QPoint& place) const;

    const Lesson& lesson_;
    int scale_;
    QImage image_;
    QRect mapDirty_;
    QRect panelDirty_;
    QStringList valuesShown_;
};
