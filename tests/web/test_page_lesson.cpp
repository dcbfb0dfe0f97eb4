// The lesson as the browser page shows it: after every command the canvas
// holds exactly the picture the command line would make of the lesson, and
// the part the page is told to redraw holds every pixel that changed.

#include "web/page_lesson.h"

#include "../core/lesson/lesson_script.h"
#include "core/lesson/distance_text.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

using namespace lesson_script;

namespace {
std::vector<std::uint8_t> BytesOf(const raster::PixelBuffer& pixels) {
    std::vector<std::uint8_t> bytes(pixels.pixels().size() * 4);
    CopyAsCanvasBytes(pixels, pixels.rect(), bytes.data());
    return bytes;
}

std::vector<std::uint8_t> CanvasOf(const PageLesson& page) {
    const raster::Size size = page.CanvasSize();
    return {page.CanvasBytes(), page.CanvasBytes() + std::size_t(size.width) * std::size_t(size.height) * 4};
}

// The picture of the page's lesson, composed afresh.
std::vector<std::uint8_t> PictureOf(const PageLesson& page) {
    return BytesOf(picture::Compose(picture::ContentOf(page.Engine()), 1));
}

// Every byte that differs lies in one of the areas of a canvas `width`
// pixels wide, and each area's edges hold a pixel that differs: the page
// puts no more than what changed.
::testing::AssertionResult ChangedExactlyIn(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after,
                                            const std::vector<raster::Rect>& areas, int width) {
    const auto differs = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        return std::memcmp(&before[i], &after[i], 4) != 0;
    };
    for (std::size_t i = 0; i < after.size(); i += 4) {
        const int x = int(i / 4 % std::size_t(width)), y = int(i / 4 / std::size_t(width));
        const bool inside = std::any_of(areas.begin(), areas.end(),
                                        [&](const raster::Rect& r) { return r.contains(x, y); });
        if (differs(x, y) && !inside)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed outside the areas";
    }
    for (const raster::Rect& r : areas) {
        bool top = false, bottom = false, left = false, right = false;
        for (int x = r.left; x <= r.right(); ++x) top |= differs(x, r.top), bottom |= differs(x, r.bottom());
        for (int y = r.top; y <= r.bottom(); ++y) left |= differs(r.left, y), right |= differs(r.right(), y);
        if (!(top && bottom && left && right))
            return ::testing::AssertionFailure() << "an area is larger than what changed";
    }
    return ::testing::AssertionSuccess();
}

std::map<std::string, std::string> QueryValues(const std::string& query) {
    std::map<std::string, std::string> values;
    std::istringstream in(query);
    for (std::string pair; std::getline(in, pair, '&');) {
        const auto equals = pair.find('=');
        values[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return values;
}
}  // namespace

TEST(PageLesson, CanvasFollowsEveryCommand) {
    PageLesson page;
    page.Open({});
    ASSERT_EQ(CanvasOf(page), PictureOf(page));
    const std::vector<Cmd> commands = {
        Step(), Arrow(1, kUp), Arrow(2, kDown), Pick(120, 60), Type(2, "2,5"), Leave(2),
        Steps(12), Lauf(), Pass(), Pass(), Pass(), Pause(500), Stop(), Pass(), Back(), Back(),
        Pick(3, 190), Type(1, "1e12"), Leave(1), Step(), Type(1, "abc"), Leave(1), Step()};
    for (const Cmd& command : commands) {
        SCOPED_TRACE(Describe(command));
        const std::vector<std::uint8_t> before = CanvasOf(page);
        const int changes = page.Apply(Apply(page.Engine(), command));
        const std::vector<std::uint8_t> after = CanvasOf(page);
        EXPECT_EQ(after, PictureOf(page));
        EXPECT_TRUE(ChangedExactlyIn(before, after, page.DirtyAreas(), page.CanvasSize().width));
        EXPECT_EQ(bool(changes & PageLesson::kPicture), before != after);
    }
}

TEST(PageLesson, TextThatIsNoNumberIsReportedAndChangesNothing) {
    PageLesson page;
    page.Open({});
    page.Apply(page.Engine().TypeEntry(1, "abc"));
    const std::vector<std::uint8_t> before = CanvasOf(page);
    const int changes = page.Apply(page.Engine().LeaveEntry(1));
    EXPECT_TRUE(changes & PageLesson::kError);
    EXPECT_EQ(page.Message(), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(CanvasOf(page), before);
}

// A link carries the command line's options, and opens what they show.
TEST(PageLesson, LinkOpensWhatTheCommandLineShows) {
    struct Case {
        std::optional<std::string> w1, w2, steps, step;
    };
    const Case cases[] = {
        {},
        {"1,50", "2,25", "16", "3"},
        {"1.5", " 2,25 ", {}, "17"},
        {"1e12", "-1e12", "4", "2"},
        {"1,00", "3,00", {}, "1"},  // P cannot be built
        {{}, {}, "12", "100000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w1.value_or("-") + " " + c.w2.value_or("-") + " " + c.steps.value_or("-") +
                     " " + c.step.value_or("-"));
        PageLesson page;
        const int changes = page.Open({c.w1, c.w2, c.steps, c.step, {}, {}, false, false});
        EXPECT_FALSE(changes & PageLesson::kError) << page.Message();
        picture::LessonOptions options;
        ASSERT_FALSE(picture::CheckLessonOptions({c.w1, c.w2, c.steps, c.step, {}, {}, false, false}, options));
        lesson::Lesson reference;
        picture::Content content;
        picture::PictureForOptions(reference, options, content);
        EXPECT_EQ(CanvasOf(page), BytesOf(picture::Compose(content, 1)));
    }
}

TEST(PageLesson, BadLinkIsReportedAndTheLessonStartsAsUsual) {
    PageLesson usual;
    usual.Open({});
    const struct {
        std::optional<std::string> w1, steps;
        const char* message;
    } cases[] = {
        {"abc", {}, "--w1: 'abc' ist kein gültiger Gleitkommawert"},
        {{}, "5", "--steps „5“: die Schrittzahl muss 4, 8, 12 oder 16 sein"},
    };
    for (const auto& c : cases) {
        PageLesson page;
        EXPECT_TRUE(page.Open({c.w1, {}, c.steps, {}, {}, {}, false, false}) & PageLesson::kError);
        EXPECT_EQ(page.Message(), c.message);
        EXPECT_EQ(CanvasOf(page), CanvasOf(usual));
    }
}

TEST(PageLesson, CopiedLinkOpensTheSamePicture) {
    PageLesson page;
    page.Open({});
    for (const Cmd& command : {Arrow(1, kUp), Arrow(1, kUp), Steps(16), Step(), Step(), Step()})
        page.Apply(Apply(page.Engine(), command));
    const auto values = QueryValues(page.LinkQuery());
    EXPECT_EQ(values.at("w1"), "1,02");
    EXPECT_EQ(values.at("steps"), "16");
    EXPECT_EQ(values.at("step"), "3");
    PageLesson opened;
    opened.Open({values.at("w1"), values.at("w2"), values.at("steps"), values.at("step"), {}, {}, false, false});
    EXPECT_EQ(CanvasOf(opened), CanvasOf(page));
}

TEST(PageLesson, SavedPictureIsTheCommandLinesAtEveryScale) {
    PageLesson page;
    page.Open({"2,00", "1,75", "12", "5", {}, {}, false, false});
    for (int scale = picture::kMinScale; scale <= picture::kMaxScale; ++scale) {
        const raster::PixelBuffer expected = picture::Compose(picture::ContentOf(page.Engine()), scale);
        EXPECT_EQ(page.Composed(scale), BytesOf(expected)) << "scale " << scale;
        EXPECT_EQ(page.ComposedSize(), expected.size());
    }
}
