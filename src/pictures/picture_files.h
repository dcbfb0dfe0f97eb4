#pragma once

#include "pictures/picture_layout.h"
#include "core/vector/vector_picture.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;
namespace lesson {
class Lesson;
}

enum class PictureFormat { Png, Pdf, Gif, Svg };

// The format a file name asks for by its ending (.png, .pdf, .gif, .svg, in any
// case); nothing for any other.
std::optional<PictureFormat> FormatOfPath(const QString& path);
QString SuffixOf(PictureFormat format);

// Printed pages and PDF pages take the picture at this scale at least, so
// that each picture pixel stays a sharp square on paper.
inline constexpr int kPageScale = 4;

// The largest rectangle of the picture's shape inside the page area,
// centred in it.
QRect FittedOnPage(QSize picture, QRect page);

// Draws the picture on the device's current page, fitted inside its margins,
// without smoothing. False where the device cannot be painted on (a printer
// that takes nothing, a file that cannot be written).
[[nodiscard]] bool PaintOnPage(QPagedPaintDevice& device, const QImage& picture);

// The page the program prints and writes PDF on: A4 landscape, 15 mm
// margins.
void UsePictureLayout(QPagedPaintDevice& device);

// The file contents of one picture: a PNG at the scale, an SVG of the
// drawing's figures at the scale, or a one-page PDF (landscape) of them.
// `recorded` are the calls that drew the content (vector::Recorded);
// without them a PDF or SVG holds the picture's pixels. Empty on failure.
QByteArray PngBytes(const QImage& picture);
// `part` is the part of the picture the file holds.
QByteArray PdfBytes(const PictureContent& content, const vector::Recorded& recorded,
                    picture::Part part = picture::Part::All);
QByteArray SvgBytes(const PictureContent& content, const vector::Recorded& recorded, int scale,
                    picture::Part part = picture::Part::All);
QByteArray StillPictureBytes(const PictureContent& content, PictureFormat format, int scale,
                             const vector::Recorded& recorded = {}, picture::Part part = picture::Part::All);
// An animated GIF of one period as a run draws it from the lesson's step:
// the first frame that step's, then the steps that follow, each shown for
// the pause. Throws ConversionError where "lauf" would stop at a distance
// text.
QByteArray AnimationBytes(lesson::Lesson& lesson, int scale);

// Writes the file whole or not at all: into a temporary file in the same
// folder, renamed over the name only once complete, so an existing file is
// replaced only by a complete new one. Returns an empty text on success,
// otherwise a German message why the file could not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
