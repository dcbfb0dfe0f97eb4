/*
 * Keeps a lesson and the canvas bytes of its picture in step. Opening builds the whole picture
 * anew through ShowWhole, while a command goes through Shown, which converts just the boxes the
 * live picture reports as changed. Both leave the boxes in dirty_ and the outcome in message_, and
 * their callers return Change bits telling the page what to read. Typed settings are checked
 * first, and a refusal takes the same path through Shown without reaching the lesson.
 */
#include "web/page_lesson.h"

#include "core/lesson/lesson_description.h"

#include "core/lesson/distance_text.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"
#include "core/picture/option_link.h"
#include "core/picture/picture_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// A colour as the canvas keeps it: the bytes red, green, blue, alpha.
std::uint32_t CanvasWord(raster::Colour c) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return (c << 8) | 0xffu;
#else
    // Green and alpha stay in place while red and blue swap: 0xff102030 becomes 0xff302010, which
    // a little-endian machine stores as 10 20 30 ff.
    return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
#endif
}
}  // namespace

void CopyAsCanvasBytes(const raster::PixelBuffer& pixels, const raster::Rect& area,
                       std::uint8_t* bytes) {
    // Clipping keeps the rows and columns read below inside the buffer.
    const raster::Rect part = area.intersected(pixels.rect());
    for (int y = part.top; y <= part.bottom(); ++y) {
        const raster::Colour* from = pixels.row(y) + part.left;
        // The target is laid out for the whole buffer, not for the part: at width 650, row 2 and
        // column 10 start at byte (2 * 650 + 10) * 4 = 5240.
        std::uint8_t* to = bytes + (std::size_t(y) * std::size_t(pixels.width()) + std::size_t(part.left)) * 4;
        for (int x = 0; x < part.width; ++x, to += 4) {
            to[0] = std::uint8_t(raster::RedOf(from[x]));
            to[1] = std::uint8_t(raster::GreenOf(from[x]));
            to[2] = std::uint8_t(raster::BlueOf(from[x]));
            to[3] = 0xff;
        }
    }
}

// Fills live_ at once, since Shown and CanvasSize use it without a check.
PageLesson::PageLesson() { ShowWhole(); }

void PageLesson::ShowWhole() {
    live_.emplace(lesson_, 1, texts_);
    const raster::PixelBuffer& shown = live_->Pixels();
    // A change of size can move the storage, after which a pointer from CanvasBytes() no longer
    // holds.
    canvas_.resize(shown.pixels().size());
    std::transform(shown.pixels().begin(), shown.pixels().end(), canvas_.begin(), CanvasWord);
    dirty_ = {shown.rect()};
}

int PageLesson::Open(const picture::GivenOptions& given) {
    picture::OptionValues options;
    std::optional<lesson::Message> problem = picture::CheckOptions(given, options);
    // Drops whatever CheckOptions had already filled in, so a bad link does not open half applied.
    if (problem) options = {};
    picture::Content content;
    // Run for its effect on lesson_; the content it fills is not used, as ShowWhole draws from the
    // lesson afterwards.
    std::optional<lesson::Message> error = picture::PictureForOptions(lesson_, options.lesson, content);
    ShowWhole();
    // An error from setting up the picture goes before one found in the options.
    if (!error) error = problem;
    message_ = error.value_or(lesson::Message{});
    return kPicture | kEntries | kSettings | kLayers | kRun | (error ? kError : 0);
}

int PageLesson::OpenLink(const std::string& query) { return Open(picture::ReadLinkQuery(query)); }

int PageLesson::Apply(const lesson::Command& command) { return Shown(lesson_.Apply(command)); }

int PageLesson::Shown(const lesson::Changes& changes) {
    // The live picture must hear of the changes before Update, which brings its pixels up to date
    // and gives the boxes.
    live_->Follow(changes);
    dirty_ = live_->Update();
    const raster::PixelBuffer& shown = live_->Pixels();
    for (const raster::Rect& box : dirty_)
        for (int y = box.top; y <= box.bottom(); ++y) {
            const std::size_t at = std::size_t(y) * std::size_t(shown.width()) + std::size_t(box.left);
            std::transform(shown.row(y) + box.left, shown.row(y) + box.left + box.width,
                           canvas_.begin() + std::ptrdiff_t(at), CanvasWord);
        }
    // Without an error this empties the message, so an earlier one does not linger.
    message_ = changes.error.value_or(lesson::Message{});
    // The picture bit follows from the boxes, not from the lesson's changes: a command that alters
    // no box leaves it out.
    return (dirty_.empty() ? 0 : kPicture) | (changes.entries ? kEntries : 0) |
           (changes.settings ? kSettings : 0) | (changes.layers ? kLayers : 0) |
           (changes.run ? kRun : 0) |
           (changes.error ? kError : 0);
}

int PageLesson::SetSources(const std::string& phase2, const std::string& amplitude2) {
    const auto shift = picture::ReadPhase2(phase2);
    const auto amplitude = picture::ReadAmplitude2(amplitude2);
    lesson::Changes refused;
    if (!shift)
        refused.error = lesson::Message{lesson::MessageKey::BadPhase2Entry, {phase2}, {}};
    else if (!amplitude)
        refused.error = lesson::Message{lesson::MessageKey::BadAmplitude2Entry, {amplitude2}, {}};
    // Goes through Shown with nothing but an error set, so message_ and dirty_ are renewed and the
    // lesson stays as it was.
    if (refused.error) return Shown(refused);
    return Apply(lesson::command::SetSources{*shift, *amplitude});
}

int PageLesson::SetSlitTexts(const std::string& count, const std::string& spacing, const std::string& width) {
    lesson::Changes refused;
    double values[3] = {};
    const std::string* texts[3] = {&count, &spacing, &width};
    // Stops at the first text that is no number, so the message names the leftmost bad field.
    for (int i = 0; i < 3 && !refused.error; ++i) {
        const std::optional<double> value = lesson::ReadTypedNumber(*texts[i]);
        if (!value)
            refused.error = lesson::Message{lesson::MessageKey::NotANumber, {lesson::WithCommaForFullStop(*texts[i])}, {}};
        else values[i] = *value;
    }
    // The lesson takes the count as a whole number; one that is none is
    // refused here with the lesson's words for a count out of range.
    if (!refused.error && !(values[0] == std::floor(values[0]) && std::fabs(values[0]) <= slits::kMaxGratingSlits))
        refused.error = lesson::Message{lesson::MessageKey::BadGratingSlits, {lesson::WithCommaForFullStop(count)}, {}};
    if (refused.error) return Shown(refused);
    // The cast loses nothing, as the test above let only whole numbers of limited size through:
    // 2.5 differs from its floor 2 and was refused. A negative whole number within that size gets
    // this far and is left to the lesson.
    return Apply(lesson::command::SetSlits{int(values[0]), values[1], values[2]});
}

const std::vector<std::uint8_t>& PageLesson::Composed(int scale) {
    if (scale < picture::kMinScale) scale = picture::kMinScale;
    if (scale > picture::kMaxScale) scale = picture::kMaxScale;
    // Drawn afresh from the lesson at the clamped scale; the live picture and the canvas are not
    // touched.
    const raster::PixelBuffer pixels = picture::Compose(picture::ContentOf(lesson_), scale, texts_);
    // Set along with the bytes, so ComposedSize() describes the last Composed call and is to be
    // read after it.
    composedSize_ = pixels.size();
    composed_.assign(std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4, 0);
    CopyAsCanvasBytes(pixels, pixels.rect(), composed_.data());
    return composed_;
}

const std::string& PageLesson::LinkQuery() {
    // Held in a member because lesson_link_query hands out its c_str(), which would dangle with a
    // local string.
    link_ = picture::LinkQueryOf(lesson_);
    return link_;
}

const std::vector<lesson::Message>& PageLesson::Describe() {
    description_ = lesson::Description(lesson_);
    return description_;
}

const std::string& PageLesson::Amplitude2Text() {
    amplitude2Text_ = AmplitudeText(lesson_.State().amplitude2);
    return amplitude2Text_;
}
