/*
 * Prepares lessons and pictures for the picture tests and reads written GIF and PDF files back
 * into images and figures that can be compared pixel by pixel. For a PDF, RenderPdfPage turns the
 * page into an image, and CheckPage then finds the picture on it and counts the differences. The
 * two lesson helpers mark the running test as failed on an error but still return. The readers
 * report trouble through default results, so a caller has to look at the ok flag, the page count
 * or the -1 before it relies on the rest.
 */
#include "picture_checks.h"

#include "core/picture/lesson_pictures.h"
#include "pictures/picture_layout.h"

#include <QApplication>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QTest>

#include <gif_lib.h>

#include <cstring>

namespace {
// The read position handed to giflib through its UserData pointer. It refers to the caller's bytes
// without owning them, so they must outlive the open GIF.
struct Reader {
    const QByteArray& bytes;
    int offset = 0;
};

// Hands out at most what is left. With 10 bytes, offset 8 and length 5 it copies 2 and moves to
// 10, and a further call returns 0. A short count tells giflib that the data has ended.
int ReadFromBytes(GifFileType* gif, GifByteType* into, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const int n = std::min(length, int(reader->bytes.size()) - reader->offset);
    std::memcpy(into, reader->bytes.constData() + reader->offset, size_t(n));
    reader->offset += n;
    return n;
}

// The loop count sits in a data block right after the 11-byte name block, so neighbouring blocks
// are looked at in pairs. The data is a 1 followed by the count in two bytes, low byte first; both
// must be 0. An image with fewer than two blocks gives false.
bool IsLoopForever(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0)
            return true;
    }
    return false;
}
// The frame before stays under the next one.
bool KeepsPrevious(int disposal) {
    // For the other disposal modes ReadGif starts the next frame on a fresh black screen.
    return disposal == DISPOSAL_UNSPECIFIED || disposal == DISPOSE_DO_NOT;
}
}  // namespace

lesson::Lesson LessonAfterPresses(const QString& w1, const QString& w2, int steps,
                                  long long presses) {
    lesson::Lesson lesson(QApplication::palette().color(QPalette::Window).rgb());
    const std::optional<lesson::Message> error =
        picture::ShowAfterPresses(lesson, w1.toStdString(), w2.toStdString(), steps, presses);
    // qFail records the failure and returns here. The QFAIL macro would leave with a bare return,
    // which a function with a result cannot do.
    if (error) QTest::qFail(lesson::GermanText(*error).c_str(), __FILE__, __LINE__);
    return lesson;
}

PictureContent CommandLinePicture(const QString& w1, const QString& w2, int steps,
                                  long long presses) {
    lesson::Lesson lesson(QApplication::palette().color(QPalette::Window).rgb());
    // Filled in by PictureForOptions; after an error it is returned in whatever state that call
    // left it.
    PictureContent content;
    const std::optional<lesson::Message> error = picture::PictureForOptions(
        lesson, {w1.toStdString(), w2.toStdString(), steps, presses}, content);
    if (error) QTest::qFail(lesson::GermanText(*error).c_str(), __FILE__, __LINE__);
    return content;
}

GifContents ReadGif(const QByteArray& bytes) {
    GifContents contents;
    Reader reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromBytes, &error);
    if (!gif) return contents;
    // DGifSlurp reads the whole file at once, so ok means that every frame was decoded and that
    // there is a global colour map to fall back on.
    if (DGifSlurp(gif) == GIF_OK && gif->SColorMap) {
        contents.ok = true;
        QImage screen;
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& saved = gif->SavedImages[i];
            const GifImageDesc& place = saved.ImageDesc;
            // A frame's own colour map goes before the global one.
            const ColorMapObject* map = place.ColorMap ? place.ColorMap : gif->SColorMap;
            GraphicsControlBlock control{};
            // Fails for a frame without a control block, which then counts as having no stated
            // disposal and gets a delay of -1.
            const bool hasControl = DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK;
            // As a viewer shows it: the frame's rectangle drawn over what
            // the frames before left on the screen.
            if (screen.isNull() || !KeepsPrevious(contents.disposal)) {
                screen = QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
                screen.fill(Qt::black);
            }
            for (int y = 0; y < place.Height; ++y)
                for (int x = 0; x < place.Width; ++x) {
                    // Rows follow each other without gaps: in a frame 200 wide, the pixel at x 3,
                    // y 2 is index 2 * 200 + 3 = 403. The frame's left and top then move it to its
                    // place on the screen.
                    const GifColorType c = map->Colors[saved.RasterBits[y * place.Width + x]];
                    screen.setPixel(place.Left + x, place.Top + y, qRgb(c.Red, c.Green, c.Blue));
                }
            // Set after drawing, because the test above needs the mode of the frame before, not of
            // this one.
            contents.disposal = hasControl ? control.DisposalMode : DISPOSAL_UNSPECIFIED;
            contents.frames.push_back({screen.copy(), hasControl ? control.DelayTime : -1});
            // giflib keeps the blocks that precede an image with that image, so a loop block at
            // the head of the file is found with the first frame.
            if (i == 0) contents.loopsForever = IsLoopForever(saved);
        }
    }
    // Reached after a failed read as well, so that giflib's memory is released either way. The
    // colour maps and frames used above belong to gif and end here.
    DGifCloseFile(gif, &error);
    return contents;
}

PdfInfo ReadPdfInfo(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // The wait also fails when the tool could not be started, so a missing pdfinfo gives the same
    // zeros as an unreadable file.
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return {};
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    PdfInfo result;
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    // A line such as "Page size: 842 x 595 pts" gives width 842 and height 595. A line that is not
    // found leaves its fields at 0.
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                          .match(text);
    if (pages.hasMatch()) result.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        result.width = size.captured(1).toDouble();
        result.height = size.captured(2).toDouble();
    }
    return result;
}

QImage RenderPdfPage(const QString& path, int dpi) {
    // The folder and the page in it are deleted on return, after the image has been loaded into
    // memory.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess render;
    // With -singlefile the tool writes prefix.png without a page number, which is the name loaded
    // below.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), path, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

PageCheck CheckPage(const QImage& page, const QImage& picture) {
    PageCheck check;
    QRect shown;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xffffff) != 0xffffff) shown |= QRect(x, y, 1, 1);
    // A blank page, or the null image of a failed rendering, returns here with -1 mismatches, so
    // it cannot pass for a page with 0.
    if (shown.isEmpty()) return check;
    const double sx = double(shown.width()) / picture.width();
    const double sy = double(shown.height()) / picture.height();
    // Takes a picture pixel to the page pixel at its centre. At a scale of 4, x = 10 gives
    // int(10.5 * 4) = 42, inside its columns 40 to 43 and away from the blended edges.
    auto onPage = [&](int x, int y) {
        return page.pixel(shown.left() + int((x + 0.5) * sx), shown.top() + int((y + 0.5) * sy)) &
               0xffffff;
    };
    const QRect map(QPoint(picture::kMapPlace.x, picture::kMapPlace.y), QSize(200, 200));
    const QRect panel(QPoint(picture::kPanelPlace.x, picture::kPanelPlace.y), QSize(650, 300));
    // The strip to the right of the map and above the panel. right() is the last column inside a
    // QRect, hence the + 1.
    const QRect values(map.right() + 1, 0, picture.width() - map.width(), panel.top());
    // From here on the number is a count, no longer the -1 for "nothing found".
    check.mapAndPanelMismatches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Map and panel must match in colour, while the strip of values is merely searched for
            // dark pixels, since its text may be drawn with other letter shapes on the page.
            // Pixels outside these areas are not looked at.
            if (map.contains(x, y) || panel.contains(x, y))
                check.mapAndPanelMismatches += onPage(x, y) != (picture.pixel(x, y) & 0xffffff);
            else if (values.contains(x, y))
                check.valuesInk += qGray(onPage(x, y)) < 128;
        }
    return check;
}

// Both sides are brought to one format first, because QImage treats images of different formats as
// unequal even when they look the same.
bool SameArea(const QImage& big, QPoint place, const QImage& part) {
    return big.copy(QRect(place, part.size())).convertToFormat(QImage::Format_RGB32) ==
           part.convertToFormat(QImage::Format_RGB32);
}
