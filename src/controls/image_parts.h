#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QVector>

// Copies each part of the image (in its own pixels) to the same place under
// the painter, one part at a time under a clip of that part alone. Under
// the clip of a whole paint event's region, which has many rectangles, Qt
// draws an image span by span and hands the spans to its thread pool,
// waking threads and waiting for them at every frame; under a single
// rectangle it copies the rows.
void CopyImageParts(QPainter& painter, const QImage& image, const QVector<QRect>& parts);
