#pragma once

#include <QRect>
#include <QSize>

// Where the lesson's picture and the view's key line stand on a screen, in
// its device pixels, as Qt gives rectangles: the engine's rule
// (core/picture/screen_layout.h), which the browser page's full screen
// takes as well.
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
