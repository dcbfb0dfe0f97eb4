#pragma once

#include "core/picture/picture.h"
#include "core/picture/picture_options.h"
#include "core/raster/canvas.h"

#include <optional>
#include <string>
#include <vector>

// A picture of the lesson as figures rather than pixels: the lines,
// rectangles, ellipses and texts of the map's and the panel's drawing
// calls, and the lines of values as text. What those calls do not draw
// (the wave field, the lines of maxima and minima) comes as one layer of
// pixels over them, holding only the pixels where the figures would differ
// from the picture. The figures are handed to a writer (SVG, or a page of
// the toolkit's) in picture pixels at scale 1.
namespace vector {

// The calls that drew a picture's map and panel, from their first pixel on.
struct Recorded {
    std::vector<raster::CanvasOp> map;
    std::vector<raster::CanvasOp> panel;
};

struct Shape {
    enum Kind { Lines, Rectangle, Ellipse, Text, Pixels } kind = Lines;
    // Lines: the points of a line of joined segments. Rectangle, Ellipse:
    // the box of pixels it covers. Text: its cell. Pixels: where they lie.
    std::vector<raster::Point> points;
    raster::Rect box;
    raster::Colour stroke = raster::kBlack;
    int strokeWidth = 0;  // 0: no outline
    std::optional<raster::Colour> fill;
    // Text: the words, UTF-8, in this pixel size and colour; the base line
    // lies `ascent` below the cell's top.
    std::string text;
    int fontPixelSize = 0;
    int ascent = 0;
    // Pixels: the colours, and which of them are part of the layer.
    raster::PixelBuffer pixels;
    std::vector<bool> shown;
    // The drawing it belongs to, outside which nothing of it shows; empty
    // for none.
    raster::Rect clip;
};

// Where a writer puts a shape, in picture pixels as continuous
// coordinates (pixel (x, y) the unit square at (x, y)). A 1-pixel pen
// draws through pixel centres, half a pixel in; a wider one along the
// corners of its pixels, as the canvas draws them. A rectangle's or an
// ellipse's outline runs from its box's first pixel to its last.
struct Outline {
    double x, y, width, height;
};
double PenOffset(int penWidth);
Outline OutlineOf(const Shape& shape);

struct Drawing {
    raster::Size size;  // picture pixels at scale 1
    std::vector<Shape> shapes;  // painted in this order, over a white ground
};

// The picture `content` shows as figures, or a part of it at (0, 0),
// `recorded` having drawn its map and panel; whatever the figures would not
// give exactly comes as pixels.
Drawing DrawingOf(const picture::Content& content, const Recorded& recorded,
                  const picture::ValuesTexts& texts = {}, picture::Part part = picture::Part::All);

// Makes the picture a blank template for pupils to complete: the panel
// drawn by its calls without those in colour (phasors, wave traces, the
// sum and its bars), leaving its frames, axes, circles and labels in black
// and grey; the map, with the sources, P and the lines to P, as it is.
void BlankTemplate(picture::Content& content, Recorded& recorded);

// The picture of the options on `lesson`, a fresh one, as the command
// line makes it (PictureForOptions), with the calls that drew it.
std::optional<lesson::Message> RecordPicture(lesson::Lesson& lesson, const picture::LessonOptions& options,
                                             picture::Content& picture, Recorded& recorded);

// The calls that draw what `shown` shows, as far as a link to it gives it:
// drawn anew on a fresh lesson. Whatever they draw otherwise than `shown`
// then comes in a drawing's layer of pixels.
Recorded RecordedLike(const lesson::Lesson& shown);

}  // namespace vector
