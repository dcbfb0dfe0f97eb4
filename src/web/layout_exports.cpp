// Where the picture and the key line stand in the page's full screen: the
// window's full-screen rule (picture::LayOutScreen), in device pixels.

#include "core/picture/screen_layout.h"

#include <emscripten/emscripten.h>

extern "C" {

// One number of the layout of a screen `width` x `height` device pixels:
// 0 the whole factor; 1 to 4 the picture's left, top, width and height;
// 5 to 8 the key strip's.
EMSCRIPTEN_KEEPALIVE int screen_layout(int width, int height, int part) {
    const picture::ScreenLayout layout = picture::LayOutScreen({width, height});
    const raster::Rect& rect = part <= 4 ? layout.picture : layout.keyStrip;
    switch (part) {
    case 0:
        return layout.wholeScale;
    case 1:
    case 5:
        return rect.left;
    case 2:
    case 6:
        return rect.top;
    case 3:
    case 7:
        return rect.width;
    case 4:
    case 8:
        return rect.height;
    default:
        return 0;
    }
}

}  // extern "C"
