#include "pictures/picture_layout.h"

#include "lesson/lesson_controller.h"

PictureContent ContentOf(const LessonController& lesson) { return picture::ContentOf(lesson.engine()); }

QImage ImageCopyOf(const raster::PixelBuffer& pixels) { return ImageOf(pixels).copy(); }

QImage ComposePicture(const PictureContent& content, int scale) {
    return ImageCopyOf(picture::Compose(content, scale));
}

QSize PictureSize() { return QSize(picture::PictureSize().width, picture::PictureSize().height); }
