#pragma once

#include "core/picture/picture.h"

#include <QImage>
#include <QSize>

// Pictures of a lesson as Qt images; what a picture shows and how it is
// laid out is the engine's (core/picture).
using PictureContent = picture::Content;

// An image holding its own copy of the pixels.
QImage ImageCopyOf(const raster::PixelBuffer& pixels);

// The size of the picture at scale 1, as Qt gives sizes.
QSize PictureQSize();

// The words of the values lines and the decimal separator in the
// application's language.
picture::ValuesTexts ShownValuesTexts();

// The picture at the scale, as an image, its values in the application's
// language.
QImage ComposePicture(const PictureContent& content, int scale);
