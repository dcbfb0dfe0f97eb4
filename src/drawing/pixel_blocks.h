#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Draws `area` of `source` into `target` with its top left at `at`, each
// source pixel an exact scale x scale block of the same colour (clipped to
// the target). Both images hold 32-bit pixels (RGB32 or ARGB32), as the
// program's drawings and pictures do.
//
// Written out rather than left to QPainter: Qt's scaled drawImage takes
// some 650 us for a frame's 354 x 276 panel pixels at scale 2, where
// copying each row twice takes about 100 us, and the presentation view
// does this for every frame of a run.
void DrawPixelBlocks(QImage& target, QPoint at, const QImage& source, const QRect& area, int scale);
