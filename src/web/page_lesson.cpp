#include "web/page_lesson.h"

#include "core/lesson/distance_text.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"

void CopyAsCanvasBytes(const raster::PixelBuffer& pixels, const raster::Rect& area,
                       std::uint8_t* bytes) {
    const raster::Rect part = area.intersected(pixels.rect());
    for (int y = part.top; y <= part.bottom(); ++y) {
        const raster::Colour* from = pixels.row(y) + part.left;
        std::uint8_t* to = bytes + (std::size_t(y) * std::size_t(pixels.width()) + std::size_t(part.left)) * 4;
        for (int x = 0; x < part.width; ++x, to += 4) {
            to[0] = std::uint8_t(raster::RedOf(from[x]));
            to[1] = std::uint8_t(raster::GreenOf(from[x]));
            to[2] = std::uint8_t(raster::BlueOf(from[x]));
            to[3] = 0xff;
        }
    }
}

PageLesson::PageLesson() = default;

int PageLesson::Open(const std::optional<std::string>& w1, const std::optional<std::string>& w2,
                     const std::optional<std::string>& steps,
                     const std::optional<std::string>& step) {
    picture::LessonOptions options;
    std::optional<std::string> problem =
        picture::CheckLessonOptions({w1, w2, steps, step}, options);
    if (problem) {
        // The command line names its options with dashes; a link has none.
        if (problem->rfind("--", 0) == 0) problem->erase(0, 2);
        options = {};
    }
    picture::Content content;
    std::optional<std::string> error = picture::PictureForOptions(lesson_, options, content);
    picture_.emplace(lesson_, 1);
    const raster::PixelBuffer& pixels = picture_->Pixels();
    canvas_.assign(std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4, 0);
    CopyAsCanvasBytes(pixels, pixels.rect(), canvas_.data());
    dirty_ = pixels.rect();
    if (!error) error = problem;
    message_ = error.value_or("");
    return kPicture | kEntries | kSettings | kRun | (error ? kError : 0);
}

int PageLesson::Apply(const lesson::Changes& changes) {
    picture_->Follow(changes);
    dirty_ = {};
    for (const raster::Rect& area : picture_->Update()) {
        CopyToCanvas(area);
        dirty_ = dirty_.united(area);
    }
    message_ = changes.error.value_or("");
    return (dirty_.empty() ? 0 : kPicture) | (changes.entries ? kEntries : 0) |
           (changes.settings ? kSettings : 0) | (changes.run ? kRun : 0) |
           (changes.error ? kError : 0);
}

void PageLesson::CopyToCanvas(const raster::Rect& area) {
    CopyAsCanvasBytes(picture_->Pixels(), area, canvas_.data());
}

const std::vector<std::uint8_t>& PageLesson::Composed(int scale) {
    if (scale < picture::kMinScale) scale = picture::kMinScale;
    if (scale > picture::kMaxScale) scale = picture::kMaxScale;
    const raster::PixelBuffer pixels = picture::Compose(picture::ContentOf(lesson_), scale);
    composedSize_ = pixels.size();
    composed_.assign(std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4, 0);
    CopyAsCanvasBytes(pixels, pixels.rect(), composed_.data());
    return composed_;
}

const std::string& PageLesson::LinkQuery() {
    const lesson::DrawnValues& shown = lesson_.PanelDrawnWith();
    link_ = "w1=" + lesson::DistanceText(shown.w1) + "&w2=" + lesson::DistanceText(shown.w2) +
           "&steps=" + std::to_string(shown.n_steps) + "&step=" + std::to_string(shown.step);
    return link_;
}
