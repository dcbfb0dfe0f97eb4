#pragma once

#include "core/raster/pixel_buffer.h"

// Where the lesson's picture (map, panel and values, 650 x 522) and the
// full-screen view's key line stand on a screen, in its device pixels: the
// window's full-screen view and the browser page's full screen take the
// same rule.
//
// The picture is composed at a whole factor, so that every pixel of the
// drawings is an exact square block. Where the largest whole factor would
// leave more than a tenth of the screen empty both ways (1024 x 768, where
// it is 1, or 1920 x 1200, where 2 fills 87 % of the height), the picture
// is shown larger still, each of its pixels on the nearest screen pixels:
// blocks of one or two screen pixels more or less, only the picture's own
// colours, no blur. The key line takes the strip below the picture and
// never covers it.
namespace picture {

struct ScreenLayout {
    int wholeScale = 1;     // the factor the picture is composed at
    raster::Rect picture;   // where the picture stands
    raster::Rect keyStrip;  // the key line's strip, from below the picture down
};

// The height of the key line's strip on a screen this high: two lines at a
// readable size, twice as high on screens twice as high as full HD.
int KeyStripHeight(int screenHeight);

ScreenLayout LayOutScreen(raster::Size screen);

}  // namespace picture
