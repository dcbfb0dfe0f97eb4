#pragma once

#include "core/lesson/lesson.h"
#include "core/picture/colour_styles.h"
#include "core/raster/pixel_buffer.h"

#include <string>
#include <vector>

// A picture of the lesson: the source map and the phasor panel as drawn,
// and the values they are drawn for, written beside them.
namespace picture {

struct Content {
    raster::PixelBuffer map;    // 200 x 200
    raster::PixelBuffer panel;  // 650 x 300
    lesson::DrawnValues values;
    ColourStyle style = ColourStyle::Standard;  // the map and panel are in it
};

// The lesson's drawings in the colours it is shown in
// (picture/colour_styles.h) and the values its panel was drawn with.
Content ContentOf(const lesson::Lesson& lesson);

// Scales a picture may have: every pixel of the drawings becomes an exact
// scale x scale block.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// Where map and panel sit in the picture at scale 1: as in the window, the
// map at (0, 0) and the panel below it at (0, 222); 650 x 522 in all.
inline constexpr raster::Point kMapPlace{0, 0};
inline constexpr raster::Point kPanelPlace{0, 222};
raster::Size PictureSize();

// The words of the values lines and the distances' decimal separator. The
// engine speaks German (the fields' number text, with its comma); a shell
// that speaks another language hands in its own words. UTF-8.
struct ValuesTexts {
    std::string distance1 = "Entfernung 1: ";
    std::string distance2 = "Entfernung 2: ";
    std::string stepsPerPeriod = "Schritte pro Periode: ";
    std::string step = "Schritt: ";
    std::string phase2 = "Phasenverschiebung der Quelle 2: ";
    std::string amplitude2 = "Amplitude der Quelle 2: ";
    char decimalSeparator = ',';
    // A slit arrangement's lines.
    std::string arrangement = "Anordnung: ";
    std::string doubleSlit = "Doppelspalt";
    std::string grating = "Gitter";
    std::string singleSlit = "Einzelspalt";
    std::string slitCount = "Spaltzahl N: ";
    std::string slitSpacing = "Spaltabstand d: ";
    std::string slitWidth = "Spaltbreite b: ";
    std::string direction = "Richtung von P: ";
    std::string pathDifference = "Gangunterschied: ";
    std::string phaseDifference = "Phasendifferenz: ";
    std::string intensity = "Intensität I: ";
};

// The values as the picture writes them, one line each; the lines that
// differ between two sets of values. The two sources have six lines, those
// of source 2's phase shift and amplitude empty while they have their
// defaults. A slit arrangement has ten: the arrangement, N, d (none for
// the single slit), b, P's direction, the path difference between
// neighbouring slits (the single slit's edges) in wavelengths and as a
// phase difference, the intensity at P, the steps per period and the step.
inline constexpr int kValuesLineCount = 10;
std::string ValuesLine(const lesson::DrawnValues& values, int line,
                       const ValuesTexts& texts = {});
std::vector<int> ChangedValuesLines(const lesson::DrawnValues& before,
                                    const lesson::DrawnValues& after,
                                    const ValuesTexts& texts = {});

// The free place right of the map where the values stand, at scale 1, and
// the band of line `line` in it.
raster::Rect ValuesArea();
raster::Rect ValuesLineBand(int line);

// A line of values in its band on a white ground, black, in a font of the
// scale's size.
void DrawValuesLine(raster::PixelBuffer& target, int line, const std::string& text, int scale);

// Brings the lines of values of a picture at the scale from `shown` to
// `values`: only the pixels of lines that read differently are written
// again. Returns the boxes of those pixels, in picture pixels; `shown`
// becomes `values`.
std::vector<raster::Rect> UpdateValuesLines(raster::PixelBuffer& target, lesson::DrawnValues& shown,
                                            const lesson::DrawnValues& values,
                                            const ValuesTexts& texts, int scale);

// The picture at the scale: a white ground, map and panel with each pixel
// an exact block, and right of the map the values.
raster::PixelBuffer Compose(const Content& content, int scale, const ValuesTexts& texts = {});

}  // namespace picture

namespace picture {
// Where the text of a line of values starts (the top-left corner of its
// cell) and its font's pixel size, at scale 1: for writers that set the
// lines as text.
raster::Point ValuesTextPlace(int line);
int ValuesFontPixelSize();
}  // namespace picture

namespace picture {
// A part of the picture on its own: the phasor panel, the source map, or
// the whole picture with the values.
enum class Part { All, Panel, Map };
raster::Size PartSize(Part part);
// The part at the scale; the whole picture is Compose's.
raster::PixelBuffer ComposePart(const Content& content, int scale, Part part, const ValuesTexts& texts = {});
}  // namespace picture
