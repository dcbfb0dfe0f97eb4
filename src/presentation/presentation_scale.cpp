/*
 * Converts the engine's screen layout into Qt rectangles and derives from it how large the picture
 * is shown.
 */
#include "presentation/presentation_scale.h"

#include "core/picture/screen_layout.h"
#include "pictures/picture_layout.h"

namespace {
QRect QRectOf(const raster::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
}  // namespace

bool PresentationLayout::stretched() const {
    // Compared as whole sizes, so a difference in either direction counts.
    return picture.size() != PictureQSize() * wholeScale;
}

// Divided as double to keep fractions: 900 shown over 600 gives 1.5.
double PresentationLayout::scale() const { return double(picture.width()) / PictureQSize().width(); }

PresentationLayout LayOutPresentation(const QSize& screen) {
    const picture::ScreenLayout layout = picture::LayOutScreen({screen.width(), screen.height()});
    PresentationLayout shown;
    shown.wholeScale = layout.wholeScale;
    shown.picture = QRectOf(layout.picture);
    shown.keyStrip = QRectOf(layout.keyStrip);
    return shown;
}
