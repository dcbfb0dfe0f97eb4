#pragma once

#include <QImage>
#include <QSize>

// The picture scaled to fill exactly `size`, proportions ignored. Every
// target pixel takes the colour of the source pixel it falls on, so the
// sixteen colours stay crisp and no blended shades appear.
QImage StretchPicture(const QImage& picture, const QSize& size);
