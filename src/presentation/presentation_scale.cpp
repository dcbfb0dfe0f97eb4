#include "presentation/presentation_scale.h"

#include "pictures/picture_layout.h"

#include <algorithm>

int PresentationScale(const QSize& screen) {
    const QSize picture = PictureSize();
    // Far beyond any screen; keeps the products below in range.
    constexpr int kLargest = 64;
    for (int scale = kLargest; scale > 1; --scale)
        if (picture.width() * scale <= screen.width() && picture.height() * scale <= screen.height())
            return scale;
    return 1;
}

QPoint PresentationOrigin(const QSize& screen, int scale) {
    const QSize picture = PictureSize() * scale;
    // Where the screen is smaller than the picture, its top left stays in
    // view: the map and the values matter more than the panel's far end.
    return QPoint(std::max(0, (screen.width() - picture.width()) / 2),
                  std::max(0, (screen.height() - picture.height()) / 2));
}
