#pragma once

#include "core/lesson/lesson.h"
#include "pictures/picture_layout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The lesson state a picture file of the command line shows: a lesson of
// its own, grounded in the window's colour as the program's is, after
// start-up, the texts typed, the step count chosen and `presses` presses
// of "step". A text that stops "step" fails the calling test.
lesson::Lesson LessonAfterPresses(const QString& w1, const QString& w2, int steps,
                                  long long presses);
// The picture the command line makes for those values, on such a lesson:
// with no press the start picture for the distances.
PictureContent CommandLinePicture(const QString& w1, const QString& w2, int steps,
                                  long long presses);

// Reading back what the program writes, with other programs' readers:
// giflib for GIF, poppler's tools for PDF.

struct GifFrame {
    QImage image;
    int delayHundredths = -1;
};
// Each frame as a viewer shows it, over what the frames before left.
struct GifContents {
    bool ok = false;
    bool loopsForever = false;  // NETSCAPE2.0 block with a count of 0
    int disposal = 0;           // how the last frame leaves the screen
    std::vector<GifFrame> frames;
};
GifContents ReadGif(const QByteArray& bytes);

// pdfinfo's page count and the first page's size in points; 0 when the
// file cannot be read.
struct PdfInfo {
    int pages = 0;
    double width = 0;
    double height = 0;
};
PdfInfo ReadPdfInfo(const QString& path);
// The first page as pdftoppm renders it at dpi.
QImage RenderPdfPage(const QString& path, int dpi);

// Where the page shows a picture of the program: scaled into the bounding
// box of everything not white on it (its edges are the map's frame at the
// top left and the panel's at the bottom right).
struct PageCheck {
    int mapAndPanelMismatches = -1;  // picture pixels of map and panel read wrong
    int valuesInk = 0;               // dark page pixels where the values stand
};
// Each pixel of the picture (at scale 1) is read at the centre of its place
// on the page.
PageCheck CheckPage(const QImage& page, const QImage& picture);

// The image in `big` at `place` of the size of `part`, compared with it.
bool SameArea(const QImage& big, QPoint place, const QImage& part);
