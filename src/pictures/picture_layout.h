#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>

class Lesson;

// What a picture shows: the source map and the phasor panel as drawn, and
// the values they are drawn for, written beside them.
struct PictureContent {
    QImage map;    // 200 x 200, as the source map holds it
    QImage panel;  // 650 x 300, as the phasor panel holds it
    double w1 = 0.0;
    double w2 = 0.0;
    int n_steps = 0;
    int step = 0;
};

// A lesson's drawings and values as they stand, copied: later drawing does
// not reach the copy.
PictureContent ContentOf(const Lesson& lesson);

// Scales a picture may have: every pixel of the drawings becomes an exact
// scale x scale block.
inline constexpr int kMinPictureScale = 1;
inline constexpr int kMaxPictureScale = 4;

// Where map and panel sit in the picture at scale 1: as in the window, the
// map at (0, 0) and the panel at its offset from the map (0, 222).
QPoint MapPlace();
QPoint PanelPlace();
// The size of the picture at scale 1: 650 x 522.
QSize PictureSize();

// The values as the picture writes them, one line each, in German, the
// distances in the fields' number text.
QStringList ValuesLines(const PictureContent& content);

// The picture at the scale: a white ground, map and panel with each pixel an
// exact block (no smoothing), and right of the map the values, written in a
// font of that scale's size, in black and without smoothing so that the
// picture keeps the drawings' few colours.
QImage ComposePicture(const PictureContent& content, int scale);
