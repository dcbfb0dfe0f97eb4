/*
 * Nearest-neighbour scaling of an image to a given size, row by row in integer arithmetic.
 */
#include "window/picture_stretch.h"

QImage StretchPicture(const QImage& picture, const QSize& size) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage stretched(size, QImage::Format_RGB32);
    if (source.isNull() || size.isEmpty()) {
        stretched.fill(Qt::white);
        return stretched;
    }
    for (int y = 0; y < size.height(); ++y) {
        // Integer division rounds down, so sy stays below the source height: 4 rows onto 8 give 0,
        // 0, 1, 1, 2, 2, 3, 3.
        const int sy = y * source.height() / size.height();
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(stretched.scanLine(y));
        for (int x = 0; x < size.width(); ++x) to[x] = from[x * source.width() / size.width()];
    }
    return stretched;
}
