#pragma once

#include <QPoint>
#include <QSize>

// The largest whole factor at which the lesson's picture (map, panel and
// values, 650 x 522) fits a screen of `screen` pixels; 1 where even the
// picture itself does not fit. Whole factors keep every pixel of the
// drawings an exact square block.
int PresentationScale(const QSize& screen);

// Where the picture at that scale stands on the screen: in the middle,
// rounded down to a whole pixel.
QPoint PresentationOrigin(const QSize& screen, int scale);
