#include "core/picture/screen_layout.h"

#include "core/picture/picture.h"

#include <algorithm>
#include <cmath>

namespace picture {
namespace {
// A whole factor is kept where the picture fills 90 % of the screen's width
// or height with it.
bool FillsTheScreen(raster::Size shown, raster::Size screen) {
    return shown.width * 10 >= screen.width * 9 || shown.height * 10 >= screen.height * 9;
}
}  // namespace

int KeyStripHeight(int screenHeight) {
    constexpr int kLinesPx = 28;
    return kLinesPx * std::max(1, screenHeight / 1080);
}

ScreenLayout LayOutScreen(raster::Size screen) {
    const raster::Size picture = PictureSize();
    const int strip = KeyStripHeight(screen.height);
    const raster::Size room{screen.width, std::max(0, screen.height - strip)};
    ScreenLayout layout;
    // Far beyond any screen; keeps the products below in range.
    constexpr int kLargest = 64;
    for (int scale = kLargest; scale > 1; --scale) {
        if (picture.width * scale <= room.width && picture.height * scale <= room.height) {
            layout.wholeScale = scale;
            break;
        }
    }
    raster::Size shown{picture.width * layout.wholeScale, picture.height * layout.wholeScale};
    if (!FillsTheScreen(shown, screen)) {
        const double fit = std::min(double(room.width) / picture.width,
                                    double(room.height) / picture.height);
        // Smaller than the picture itself, nothing is left out: it stays at
        // its own size.
        if (fit > layout.wholeScale) {
            layout.wholeScale = 1;
            // The side that sets the factor fills its room to the pixel,
            // which the quotient's rounding must not take away.
            const auto along = [fit](int length) { return int(std::floor(length * fit + 1e-9)); };
            shown = {along(picture.width), along(picture.height)};
        }
    }
    // In the middle of the room above the strip; where the screen is smaller
    // than the picture, its top left stays in view: the map and the values
    // matter more than the panel's far end.
    layout.picture = {std::max(0, (room.width - shown.width) / 2),
                      std::max(0, (room.height - shown.height) / 2), shown.width, shown.height};
    const int stripTop = std::min(screen.height, std::max(layout.picture.bottom() + 1, room.height));
    layout.keyStrip = {0, stripTop, screen.width, screen.height - stripTop};
    return layout;
}

}  // namespace picture
