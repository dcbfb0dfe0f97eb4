/*
 * Turns a lesson's picture into the contents of a PNG, PDF, SVG or GIF file, built wholly in
 * memory, and puts such contents on disk. The byte makers report failure as an empty array, and
 * WriteWholeFile answers an empty array with its error text, so one check at the end covers both
 * drawing and writing. A distance text that is no number takes another way out: AnimationBytes
 * throws. PaintOnPage serves devices that take a finished image and shares the fitting and page
 * layout with the PDF path.
 */
#include "pictures/picture_files.h"

#include "runtime/language.h"

#include "pictures/gif_encoder.h"
#include "pictures/vector_page.h"
#include "core/vector/svg.h"
#include "core/picture/lesson_pictures.h"
#include "core/lesson/lesson.h"
#include "lesson_controller/handler_error.h"
#include "lesson_controller/lesson_controller.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

// Only what follows the last dot counts: "wave.1.PNG" is a PNG, "wave.png.bak" has no known
// format.
std::optional<PictureFormat> FormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
    if (suffix == QLatin1String("gif")) return PictureFormat::Gif;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return std::nullopt;
}

QString SuffixOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png: return QStringLiteral("png");
    case PictureFormat::Pdf: return QStringLiteral("pdf");
    case PictureFormat::Gif: return QStringLiteral("gif");
    case PictureFormat::Svg: return QStringLiteral("svg");
    }
    // Reached only by a value outside the enumerators; without a default case a compiler can warn
    // when a new format is not handled above.
    return {};
}

// A picture of 200 x 100 on a page of 1000 x 800 grows to 1000 x 500 and starts 150 below the
// page's top, half of the 300 left over.
QRect FittedOnPage(QSize picture, QRect page) {
    const QSize fitted = picture.scaled(page.size(), Qt::KeepAspectRatio);
    return QRect(page.x() + (page.width() - fitted.width()) / 2,
                 page.y() + (page.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

void UsePictureLayout(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

bool PaintOnPage(QPagedPaintDevice& device, const QImage& picture) {
    // Created without a device, so that the result of begin can be checked.
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Without smoothing the picture pixels stay squares; a PDF viewer is
    // told not to blur them either. Lossless: a PDF would otherwise get a
    // JPEG, with blurred edges and shifted colours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The device's own coordinates start at the margins.
    const QRect page(0, 0, device.width(), device.height());
    painter.drawImage(FittedOnPage(picture.size(), page), picture);
    return painter.end();
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray PdfBytes(const PictureContent& content, const vector::Recorded& recorded, picture::Part part) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a block of its own, so it is destroyed and done with the buffer before
        // the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lurenta"));
        writer.setTitle(QStringLiteral("Lurenta"));
        // Must come before the painter begins: the first page takes this layout, and the width and
        // height read below follow from it.
        UsePictureLayout(writer);
        QPainter painter;
        // Into memory: nothing can refuse the painting but a lack of it.
        if (!painter.begin(&writer)) return {};
        // The device's own coordinates start at the margins.
        const QRect page(0, 0, writer.width(), writer.height());
        const vector::Drawing drawing = vector::DrawingOf(content, recorded, ShownValuesTexts(), part);
        PaintDrawing(painter, drawing, FittedOnPage(QSize(drawing.size.width, drawing.size.height), page));
        if (!painter.end()) return {};
    }
    return bytes;
}

QByteArray SvgBytes(const PictureContent& content, const vector::Recorded& recorded, int scale,
                    picture::Part part) {
    const std::string language = CodeOf(CurrentLanguage()).toStdString();
    return QByteArray::fromStdString(
        vector::SvgOf(vector::DrawingOf(content, recorded, ShownValuesTexts(), part), scale, language));
}

QByteArray StillPictureBytes(const PictureContent& content, PictureFormat format, int scale,
                             const vector::Recorded& recorded, picture::Part part) {
    if (format == PictureFormat::Pdf) return PdfBytes(content, recorded, part);
    if (format == PictureFormat::Svg) return SvgBytes(content, recorded, scale, part);
    // Every format but Pdf and Svg ends here as PNG, Gif too; an animation has to come from
    // AnimationBytes instead.
    return PngBytes(ImageCopyOf(picture::ComposePart(content, scale, part, ShownValuesTexts())));
}

QByteArray AnimationBytes(lesson::Lesson& lesson, int scale) {
    // Each frame goes into the GIF as soon as it is drawn: only one is
    // ever held in full colour.
    GifWriter gif(lesson.State().delay_ms);
    // Once a frame is refused this stays false and no further frame is added, though the period is
    // still drawn to its end. Finish is then skipped and the empty result stands for the failure.
    bool written = true;
    const std::optional<lesson::Message> error =
        picture::ForEachPeriodFrame(lesson, scale, [&](const raster::PixelBuffer& frame) {
            written = written && gif.AddFrame(ImageOf(frame));
        }, ShownValuesTexts());
    if (error) throw ConversionError(MessageText(*error));
    return written ? gif.Finish() : QByteArray();
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // The checks run from the most specific cause to the general one, so the user reads the most
    // helpful message. A bare name such as "a.png" is looked up in the current folder.
    if (!target.absoluteDir().exists())
        return QCoreApplication::translate("PictureFiles", "Der Ordner „%1“ existiert nicht")
            .arg(QDir::toNativeSeparators(target.absolutePath()));
    if (target.isDir())
        return QCoreApplication::translate("PictureFiles", "„%1“ ist ein Ordner, keine Datei").arg(QDir::toNativeSeparators(path));
    const QString cannot = QCoreApplication::translate("PictureFiles", "Die Datei „%1“ kann nicht geschrieben werden")
                               .arg(QDir::toNativeSeparators(path));
    // Empty contents mean that making the picture failed; stopping here keeps an existing file
    // from being replaced by an empty one.
    if (bytes.isEmpty()) return cannot;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The folder must be writable as well as the file, since the temporary file is created
        // beside the target. A target that does not exist yet is judged by its folder alone.
        const bool mayWrite = QFileInfo(target.absolutePath()).isWritable() &&
                              (!target.exists() || target.isWritable());
        return mayWrite ? cannot : cannot + QCoreApplication::translate("PictureFiles", ": keine Schreibrechte");
    }
    // A short write, as on a full disk, counts as failure, and commit is then not tried. Until
    // commit succeeds the old file is untouched.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        return cannot;
    }
    return {};
}
