/*
 * Copies image rectangles in turn, then gives back the painter's own clip.
 */
#include "controls/image_parts.h"

void CopyImageParts(QPainter& painter, const QImage& image, const QVector<QRect>& parts) {
    painter.save();
    for (const QRect& part : parts) {
        if (part.isEmpty()) continue;
        // Replaces the previous part's clip; intersecting them would leave disjoint parts undrawn.
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), image, part);
    }
    painter.restore();
}
