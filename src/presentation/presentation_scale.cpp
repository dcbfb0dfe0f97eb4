#include "presentation/presentation_scale.h"

#include "pictures/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace {
// Two lines of keys at a readable size; twice as high on screens twice as
// high as full HD.
int KeyStripHeight(const QSize& screen) {
    constexpr int kLinesPx = 28;
    return kLinesPx * std::max(1, screen.height() / 1080);
}

// A whole factor is kept where the picture fills 90 % of the screen's width
// or height with it.
bool FillsTheScreen(const QSize& shown, const QSize& screen) {
    return shown.width() * 10 >= screen.width() * 9 || shown.height() * 10 >= screen.height() * 9;
}
}  // namespace

bool PresentationLayout::stretched() const {
    return picture.size() != PictureQSize() * wholeScale;
}

double PresentationLayout::scale() const { return double(picture.width()) / PictureQSize().width(); }

PresentationLayout LayOutPresentation(const QSize& screen) {
    const QSize picture = PictureQSize();
    const int strip = KeyStripHeight(screen);
    const QSize room(screen.width(), std::max(0, screen.height() - strip));
    PresentationLayout layout;
    // Far beyond any screen; keeps the products below in range.
    constexpr int kLargest = 64;
    for (int scale = kLargest; scale > 1; --scale) {
        if (picture.width() * scale <= room.width() && picture.height() * scale <= room.height()) {
            layout.wholeScale = scale;
            break;
        }
    }
    QSize shown = picture * layout.wholeScale;
    if (!FillsTheScreen(shown, screen)) {
        const double fit = std::min(double(room.width()) / picture.width(),
                                    double(room.height()) / picture.height());
        // Smaller than the picture itself, nothing is left out: it stays at
        // its own size.
        if (fit > layout.wholeScale) {
            layout.wholeScale = 1;
            // The side that sets the factor fills its room to the pixel,
            // which the quotient's rounding must not take away.
            const auto along = [fit](int length) { return int(std::floor(length * fit + 1e-9)); };
            shown = QSize(along(picture.width()), along(picture.height()));
        }
    }
    // In the middle of the room above the strip; where the screen is smaller
    // than the picture, its top left stays in view: the map and the values
    // matter more than the panel's far end.
    const QPoint origin(std::max(0, (room.width() - shown.width()) / 2),
                        std::max(0, (room.height() - shown.height()) / 2));
    layout.picture = QRect(origin, shown);
    const int stripTop = std::min(screen.height(), std::max(layout.picture.bottom() + 1, room.height()));
    layout.keyStrip = QRect(0, stripTop, screen.width(), screen.height() - stripTop);
    return layout;
}
