#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

// Sets the pixels of a 1-pixel line from `from` towards `to`, leaving out
// `to` itself whichever way the line runs, so that lines drawn end to end
// never set a joint twice. Only the part inside the image is visited, so the
// cost is bounded by the image size however far the end points lie outside.
void DrawThinLine(QImage& image, QPoint from, QPoint to, QRgb colour);
