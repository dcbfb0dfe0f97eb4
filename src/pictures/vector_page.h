#pragma once

#include "core/vector/vector_picture.h"

#include <QRectF>

class QPainter;

// Paints the figures of a drawing as figures, its texts as text in the
// program's font, its layer of pixels as an image without smoothing: on a
// PDF page they stay lines and selectable text. `target` is where the
// whole drawing goes, in the painter's coordinates.
void PaintDrawing(QPainter& painter, const vector::Drawing& drawing, const QRectF& target);
