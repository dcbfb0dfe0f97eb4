#pragma once

#include "lesson/lesson.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPainter;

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
QStringList ValuesLines(const Lesson::DrawnValues& values);
QStringList ValuesLines(const PictureContent& content);
// One of those lines, and the lines that differ between two sets of values.
QString ValuesLine(const Lesson::DrawnValues& values, int line);
QList<int> ChangedValuesLines(const Lesson::DrawnValues& before, const Lesson::DrawnValues& after);

// The free place right of the map where the values stand, at scale 1, and
// the band of line `line` in it.
QRect ValuesArea();
QRect ValuesLineBand(int line);

// The value lines in the values area on a white ground, in a font of the
// scale's size, in black and without smoothing so that the picture keeps
// the drawings' few colours; or one of them, in its band.
void DrawValues(QPainter& painter, const QStringList& lines, int scale);
void DrawValuesLine(QPainter& painter, int line, const QString& text, int scale);

// The picture at the scale: a white ground, map and panel with each pixel an
// exact block (no smoothing), and right of the map the values.
QImage ComposePicture(const PictureContent& content, int scale);
