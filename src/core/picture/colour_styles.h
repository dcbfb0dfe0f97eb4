#pragma once

#include "core/lesson/lesson.h"
#include "core/raster/pixel_buffer.h"

// The picture's colours for printing and for every pupil's eyes. The lesson
// always draws in its own colours: wave 1 red, wave 2 blue, the sum green,
// the wave field orange and purple. A style turns those colours, wherever
// they stand in a drawing, into its own, pixel by pixel, in the pictures
// and the views that show the picture whole; the window's own map and
// panel keep the lesson's colours.
namespace picture {

enum class ColourStyle {
    Standard,         // the lesson's colours, unchanged
    BlackAndWhite,    // "bw": greys far apart, wave 2 dashed, the sum bold
    ColourBlindSafe,  // "cvd": three colours that stay apart in colour blindness
};
static_assert(int(ColourStyle::ColourBlindSafe) + 1 == lesson::command::SetColours::kStyles,
              "the lesson's command names each style by its number");
// The style the lesson's picture is shown in.
ColourStyle ColourStyleOf(const lesson::Lesson& lesson);

// The names a link and the command line give them ("" for the standard).
const char* ColourStyleName(ColourStyle style);

// The colours each wave takes in a style. Black-and-white: wave 1 a dark
// grey, wave 2 a lighter grey (each 60 or more apart from the next), the
// sum black. Colour-blind safe: the vermillion, blue and reddish purple
// of Okabe and Ito's palette, none of them black or grey.
struct WaveColours {
    raster::Colour wave1;
    raster::Colour wave2;
    raster::Colour sum;
};
WaveColours WaveColoursOf(ColourStyle style);

// A colour of the lesson's in the style, where its pixels show it (wave 2
// between its dashes).
raster::Colour StyledColour(raster::Colour colour, ColourStyle style);

// `to` over `area` (also in `from`'s coordinates): `from` in the style.
// A pixel depends on itself and on its neighbours to the left and above
// (the black-and-white sum is two pixels wide): a change to `from` at a
// pixel changes `to` there and one pixel to the right and below.
void Restyle(const raster::PixelBuffer& from, raster::PixelBuffer& to, const raster::Rect& area,
             ColourStyle style);
// A drawing in the style, whole.
raster::PixelBuffer Restyled(const raster::PixelBuffer& drawing, ColourStyle style);

}  // namespace picture
