#pragma once

#include <QRect>
#include <QSize>

// Where the lesson's picture (map, panel and values, 650 x 522) and the
// view's key line stand on a screen, in its device pixels.
//
// The picture is composed at a whole factor, so that every pixel of the
// drawings is an exact square block. Where the largest whole factor would
// leave more than a tenth of the screen empty both ways (1024 x 768, where
// it is 1, or 1920 x 1200, where 2 fills 87 % of the height), the picture
// is shown larger still, each of its pixels on the nearest screen pixels:
// blocks of one or two screen pixels more or less, only the picture's own
// colours, no blur. The key line takes the strip below the picture and
// never covers it.
struct PresentationLayout {
    int wholeScale = 1;  // the factor the picture is composed at
    QRect picture;       // where the picture stands
    QRect keyStrip;      // the key line's strip, from below the picture down

    // Whether the composed picture is shown larger than it is composed.
    bool stretched() const;
    // The picture's pixels per pixel at scale 1 across, as shown.
    double scale() const;
};

PresentationLayout LayOutPresentation(const QSize& screen);
