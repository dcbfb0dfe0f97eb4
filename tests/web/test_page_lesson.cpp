// The lesson as the browser page shows it: after every command the canvas
// holds exactly the picture the command line would make of the lesson, and
// the part the page is told to redraw holds every pixel that changed.

#include "core/lesson/command_wire.h"
#include "web/page_bindings.h"
#include "web/page_lesson.h"

#include "../core/lesson/lesson_script.h"
#include "core/lesson/distance_text.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

using namespace lesson_script;

namespace {
// Four bytes a pixel in the canvas's own order, so that a composed picture can be compared with
// CanvasOf byte by byte.
std::vector<std::uint8_t> BytesOf(const raster::PixelBuffer& pixels) {
    std::vector<std::uint8_t> bytes(pixels.pixels().size() * 4);
    CopyAsCanvasBytes(pixels, pixels.rect(), bytes.data());
    return bytes;
}

// A copy, not a view: the tests hold it across the next command and compare it with the canvas
// that command leaves.
std::vector<std::uint8_t> CanvasOf(const PageLesson& page) {
    const raster::Size size = page.CanvasSize();
    return {page.CanvasBytes(), page.CanvasBytes() + std::size_t(size.width) * std::size_t(size.height) * 4};
}

// Equal canvases, or where they differ: a byte dump says nothing.
::testing::AssertionResult SamePixels(const std::vector<std::uint8_t>& actual,
                                      const std::vector<std::uint8_t>& expected) {
    // The loop below indexes both buffers by the length of actual, so unequal lengths must end the
    // comparison here.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size();
    // Serves only to turn a pixel index into coordinates for the message: with a width of 600,
    // index 1250 would be (50, 2).
    const int width = picture::PictureSize().width;
    std::size_t count = 0, first = 0;
    // count++ stands behind the &&, so it runs for differing pixels alone, and it yields 0 just
    // once: first keeps the index of the first difference while count goes on to the total.
    for (std::size_t i = 0; i < actual.size(); i += 4)
        if (std::memcmp(&actual[i], &expected[i], 4) != 0 && count++ == 0) first = i / 4;
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ, the first at (" << first % std::size_t(width)
                                         << ", " << first / std::size_t(width) << ")";
}

// The picture of the page's lesson, composed afresh.
std::vector<std::uint8_t> PictureOf(const PageLesson& page) {
    // Made from the lesson's state and not from the page's canvas, so a part the page failed to
    // redraw shows up as a difference. Scale 1 gives the size of the canvas.
    return BytesOf(picture::Compose(picture::ContentOf(page.lesson()), 1));
}

// Every byte that differs lies in one of the areas of a canvas `width`
// pixels wide, and each area's edges hold a pixel that differs: the page
// puts no more than what changed.
::testing::AssertionResult ChangedExactlyIn(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after,
                                            const std::vector<raster::Rect>& areas, int width) {
    // Both canvases must have the same size and be `width` pixels wide; this is not checked here.
    // With a width of 600, pixel (3, 2) would begin at byte (2 * 600 + 3) * 4 = 4812.
    const auto differs = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        return std::memcmp(&before[i], &after[i], 4) != 0;
    };
    // First half: no change may lie outside the areas. Where nothing changed and the list is
    // empty, both halves pass.
    for (std::size_t i = 0; i < after.size(); i += 4) {
        const int x = int(i / 4 % std::size_t(width)), y = int(i / 4 / std::size_t(width));
        const bool inside = std::any_of(areas.begin(), areas.end(),
                                        [&](const raster::Rect& r) { return r.contains(x, y); });
        if (differs(x, y) && !inside)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed outside the areas";
    }
    // Second half: the areas must be tight. An edge without a differing pixel means that the area
    // could lose that row or column and still hold the change.
    for (const raster::Rect& r : areas) {
        bool top = false, bottom = false, left = false, right = false;
        // right() and bottom() are the last column and row inside the area, hence the <=. The
        // comma lets one pass test two opposite edges, and a differing corner pixel counts for
        // both edges it lies on.
        for (int x = r.left; x <= r.right(); ++x) top |= differs(x, r.top), bottom |= differs(x, r.bottom());
        for (int y = r.top; y <= r.bottom(); ++y) left |= differs(r.left, y), right |= differs(r.right(), y);
        if (!(top && bottom && left && right))
            return ::testing::AssertionFailure() << "an area is larger than what changed";
    }
    return ::testing::AssertionSuccess();
}

// Splits "w1=1,02&steps=16" into w1 -> "1,02" and steps -> "16". Nothing is percent-decoded, and
// of a name given twice the last value stays.
std::map<std::string, std::string> QueryValues(const std::string& query) {
    std::map<std::string, std::string> values;
    std::istringstream in(query);
    for (std::string pair; std::getline(in, pair, '&');) {
        // The first equals sign divides the pair, so a later one would belong to the value.
        // Without one, npos + 1 wraps round to 0 and the whole pair becomes both name and value.
        const auto equals = pair.find('=');
        values[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return values;
}

// A command as the page gives it, and what it is called in a failure.
struct PageCommand {
    std::string name;
    // Returns the change bits of the call, which ExpectCanvasFollows holds against the pixels.
    std::function<int(PageLesson&)> run;
};
// The lambda keeps its own copy of the command, since the entry outlives the list the command was
// taken from.
PageCommand Of(const Cmd& command) {
    return {Describe(command), [command](PageLesson& page) { return page.Apply(command); }};
}

// After each command the canvas is the picture composed afresh, and the
// areas the page is told to redraw hold exactly what changed.
void ExpectCanvasFollows(PageLesson& page, const std::vector<PageCommand>& commands) {
    // The start must match already, or the failures after it would be blamed on the first command.
    // ASSERT leaves the function at once, which needs a void return type.
    ASSERT_TRUE(SamePixels(CanvasOf(page), PictureOf(page)));
    for (const PageCommand& command : commands) {
        SCOPED_TRACE(command.name);
        // Taken before the command runs, as the areas and the picture bit are both judged by the
        // difference between the two canvases.
        const std::vector<std::uint8_t> before = CanvasOf(page);
        const int changes = command.run(page);
        const std::vector<std::uint8_t> after = CanvasOf(page);
        EXPECT_TRUE(SamePixels(after, PictureOf(page)));
        // Read after the command and before the next one: the areas have to describe this change
        // alone.
        EXPECT_TRUE(ChangedExactlyIn(before, after, page.DirtyAreas(), page.CanvasSize().width));
        // Holds in both directions: a changed canvas must set the bit, and a command that leaves
        // each byte as it was must not set it.
        EXPECT_EQ(bool(changes & PageLesson::kPicture), before != after);
    }
}
}  // namespace

// One page takes the commands in order, so each starts from the state the last one left. That is
// why a pass also comes after Stop, and why steps follow both the huge value 1e12 and a text that
// is no number.
TEST(PageLesson, CanvasFollowsEveryCommand) {
    PageLesson page;
    page.Open({});
    std::vector<PageCommand> commands;
    for (const Cmd& command :
         {Step(), Arrow(1, kUp), Arrow(2, kDown), Pick(120, 60), Type(2, "2,5"), Leave(2),
          Steps(12), Lauf(), Pass(), Pass(), Pass(), Pause(500), Stop(), Pass(), Back(), Back(),
          Pick(3, 190), Type(1, "1e12"), Leave(1), Step(), Type(1, "abc"), Leave(1), Step()})
        commands.push_back(Of(command));
    ExpectCanvasFollows(page, commands);
}

// The map's layers, P dragged anywhere and source 2's settings; a run with
// the wave field changes the whole map at every pass.
TEST(PageLesson, CanvasFollowsTheMapsLayersDragsAndSources) {
    // These commands carry names written out here, and the lambdas capture by value because they
    // run only later, inside ExpectCanvasFollows.
    const auto lines = [](bool on) {
        return PageCommand{"ShowLines", [on](PageLesson& p) { return p.Apply(lesson::command::ShowLines{on}); }};
    };
    const auto field = [](bool on) {
        return PageCommand{"ShowField", [on](PageLesson& p) { return p.Apply(lesson::command::ShowField{on}); }};
    };
    const auto drag = [](int x, int y) {
        return PageCommand{"DragPoint(" + std::to_string(x) + ", " + std::to_string(y) + ")",
                           [x, y](PageLesson& p) { return p.Apply(lesson::command::DragPoint{{x, y}}); }};
    };
    // Goes through SetSources and not Apply, because the page hands over the two texts as typed;
    // the refused "abc" further down takes the same way.
    const auto sources = [](std::string phase2, std::string amplitude2) {
        return PageCommand{"SetSources(" + phase2 + ", " + amplitude2 + ")",
                           [=](PageLesson& p) { return p.SetSources(phase2, amplitude2); }};
    };
    PageLesson page;
    page.Open({});
    // Drags with negative coordinates check that a point beyond the edge still leaves canvas and
    // areas in step. Layers, sources and P are also changed between the passes of a run, where a
    // redraw limited to the run's own changes would leave old pixels behind.
    ExpectCanvasFollows(page, {lines(true), Of(Pick(150, 20)), drag(160, 30), drag(400, -50), drag(-9, 100),
                               sources("90", "0,5"), field(true), Of(Step()), drag(120, 120),
                               Of(Steps(16)), Of(Lauf()), Of(Pass()), Of(Pass()), drag(60, 150),
                               Of(Pass()), sources("-135", "2"), Of(Pass()), lines(false), Of(Pass()),
                               Of(Stop()), Of(Pass()), field(false), sources("abc", "1"), Of(Back())});
}

TEST(PageLesson, TextThatIsNoNumberIsReportedAndChangesNothing) {
    PageLesson page;
    page.Open({});
    page.Apply(lesson::command::TypeEntry{1, "abc"});
    // Taken after typing, so that the comparison covers leaving the field alone, which is where
    // the text is read and refused.
    const std::vector<std::uint8_t> before = CanvasOf(page);
    const int changes = page.Apply(lesson::command::LeaveEntry{1});
    EXPECT_TRUE(changes & PageLesson::kError);
    EXPECT_EQ(page.Message(), lesson::NotANumber("abc"));
    EXPECT_TRUE(SamePixels(CanvasOf(page), before));
}

// Each kind of change reaches the page as the bit its script knows by that
// name: the script's table is made from the same definitions, and a
// command that changes a kind of state sets that bit.
TEST(PageLesson, EveryKindOfChangeReachesThePageByItsName) {
    // A missing name is reported without ending the test, since ASSERT cannot be used in a
    // function that returns a value. The 0 it then returns makes the check that asked for the bit
    // fail as well.
    const auto bit = [](const std::string& name) {
        for (const auto& [named, value] : PageLesson::kChangeNames)
            if (named == name) return value;
        ADD_FAILURE() << "no change bit named " << name;
        return 0;
    };
    const std::string script = PageBindingsScript();
    // The comma after the number is part of the search: "picture: 1," is not found in "picture:
    // 16,", so a value that merely begins with the same digits does not pass.
    for (const auto& [name, value] : PageLesson::kChangeNames)
        EXPECT_NE(script.find(std::string(name) + ": " + std::to_string(value) + ","), std::string::npos)
            << name;
    // The script must also have an entry for each command shape, looked up by the shape's name.
    for (const lesson::WireShape& shape : lesson::WireShapes())
        EXPECT_NE(script.find(std::string(shape.name) + ": { kind: "), std::string::npos) << shape.name;

    PageLesson page;
    page.Open({});
    // Each line tests one bit and lets others be set beside it. The commands share one page, so
    // their order counts for the last check.
    EXPECT_TRUE(page.Apply(lesson::command::Step{}) & bit("picture"));
    EXPECT_TRUE(page.Apply(lesson::command::TypeEntry{1, "2"}) & bit("entries"));
    EXPECT_TRUE(page.Apply(lesson::command::SetPause{500}) & bit("settings"));
    EXPECT_TRUE(page.Apply(lesson::command::ShowLines{true}) & bit("layers"));
    EXPECT_TRUE(page.Apply(lesson::command::StartRun{}) & bit("run"));
    page.Apply(lesson::command::TypeEntry{1, "abc"});
    EXPECT_TRUE(page.Apply(lesson::command::LeaveEntry{1}) & bit("error"));
    // The lines were already switched on above, so asking for them again must give no bit at all,
    // not just a clear "layers" bit.
    EXPECT_EQ(page.Apply(lesson::command::ShowLines{true}), 0) << "a command that changed nothing";
}

// A link carries the command line's options, and opens what they show.
TEST(PageLesson, LinkOpensWhatTheCommandLineShows) {
    // The values mix comma and full stop, blanks round a number, steps far beyond a cycle and an
    // empty list. The switches lines and field come with an empty text, as options without an
    // argument.
    const picture::GivenOptions cases[] = {
        {},
        {{"w1", "1,50"}, {"w2", "2,25"}, {"steps", "16"}, {"step", "3"}},
        {{"w1", "1.5"}, {"w2", " 2,25 "}, {"step", "17"}},
        {{"w1", "1e12"}, {"w2", "-1e12"}, {"steps", "4"}, {"step", "2"}},
        {{"w1", "1,00"}, {"w2", "3,00"}, {"step", "1"}},  // P cannot be built
        {{"steps", "12"}, {"step", "100000000000"}},
        {{"phase2", "90"}, {"amplitude2", "0.5"}, {"lines", ""}, {"field", ""}},
        {{"w1", "2,10"}, {"w2", "1,40"}, {"steps", "16"}, {"step", "5"}, {"phase2", "-180"}, {"amplitude2", "0"}, {"lines", ""}},
        {{"steps", "8"}, {"step", "3"}, {"phase2", " +45 "}, {"amplitude2", "1,999"}, {"field", ""}},
        {{"phase2", "0"}, {"amplitude2", "1"}, {"field", ""}},
    };
    for (const picture::GivenOptions& c : cases) {
        std::string trace;
        // The cases have no names, so the options themselves say which one failed.
        for (const auto& [name, value] : c) trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        PageLesson page;
        const int changes = page.Open(c);
        EXPECT_FALSE(changes & PageLesson::kError) << lesson::GermanText(page.Message());
        picture::OptionValues options;
        // A result that tests true is a complaint about the options. The test stops on it, as the
        // reference picture could not be made from values that were refused.
        ASSERT_FALSE(picture::CheckOptions(c, options));
        // The reference is a separate lesson brought to its state by the command line's own route,
        // so that the two ways of opening are compared by their pixels and not by shared state.
        lesson::Lesson reference;
        picture::Content content;
        picture::PictureForOptions(reference, options.lesson, content);
        EXPECT_TRUE(SamePixels(CanvasOf(page), BytesOf(picture::Compose(content, 1))));
    }
}

TEST(PageLesson, BadLinkIsReportedAndTheLessonStartsAsUsual) {
    // The yardstick for the cases below: a page opened without options.
    PageLesson usual;
    usual.Open({});
    // Several cases put valid options beside the bad one, such as lines beside a phase of 181, to
    // show that a link is refused as a whole and not taken in part.
    const struct {
        picture::GivenOptions given;
        const char* message;
    } cases[] = {
        {{{"w1", "abc"}}, "--w1: 'abc' ist kein gültiger Gleitkommawert"},
        {{{"steps", "5"}}, "--steps „5“: die Schrittzahl muss 4, 8, 12 oder 16 sein"},
        {{{"phase2", "181"}, {"lines", ""}},
         "--phase2 „181“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
        {{{"phase2", "12.5"}, {"amplitude2", "0,5"}},
         "--phase2 „12.5“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
        {{{"phase2", "90"}, {"amplitude2", "2.01"}, {"field", ""}},
         "--amplitude2 „2.01“: die Amplitude muss eine Zahl von 0 bis 2 sein"},
        {{{"amplitude2", "-0,5"}}, "--amplitude2 „-0,5“: die Amplitude muss eine Zahl von 0 bis 2 sein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        PageLesson page;
        EXPECT_TRUE(page.Open(c.given) & PageLesson::kError);
        EXPECT_EQ(lesson::GermanText(page.Message()), c.message);
        EXPECT_TRUE(SamePixels(CanvasOf(page), CanvasOf(usual)));
        // The pixels alone might not tell which layers are on, so the lesson is asked too: the
        // lines or field given beside a bad value must not have been switched on.
        EXPECT_EQ(page.lesson().Layers(), lesson::MapLayers{});
    }
}

// Takes the query as raw text, so the reading of the link is tested along with the opening. The
// change bits are dropped: a link that was refused shows up as a different canvas.
PageLesson OpenedFrom(const std::string& query) {
    PageLesson page;
    page.OpenLink(query);
    return page;
}

TEST(PageLesson, CopiedLinkOpensTheSamePicture) {
    // Each case opens a page, works on it, and then checks the link twice: by the values listed in
    // expected and by the picture the link opens.
    const struct {
        const char* name;
        picture::GivenOptions opened;
        std::function<void(PageLesson&)> does;
        std::map<std::string, std::string> expected;  // "" for a name that is left out
    } cases[] = {
        {"arrows and steps", {},
         [](PageLesson& page) {
             // Two presses up must appear in the link as w1 = 1,02, and the three single steps as
             // step = 3.
             for (const Cmd& command : {Arrow(1, kUp), Arrow(1, kUp), Steps(16), Step(), Step(), Step()})
                 page.Apply(command);
         },
         {{"w1", "1,02"}, {"steps", "16"}, {"step", "3"}, {"phase2", ""}, {"amplitude2", ""},
          {"lines", ""}, {"field", ""}}},
        {"layers, sources and a drag", {},
         [](PageLesson& page) {
             // The drag changes values that expected does not list; the comparison of the canvases
             // at the end covers them.
             page.Apply(lesson::command::ShowLines{true});
             page.Apply(lesson::command::ShowField{true});
             page.SetSources("-90", "0.75");
             page.Apply(lesson::command::PickPoint{{150, 40}});
             page.Apply(lesson::command::DragPoint{{300, 40}});
             page.Apply(lesson::command::Step{});
         },
         {{"step", "1"}, {"phase2", "-90"}, {"amplitude2", "0,75"}, {"lines", "1"}, {"field", "1"}}},
        {"an amplitude more exact than hundredths", {{"step", "2"}, {"phase2", "7"}, {"amplitude2", "0.555"}},
         [](PageLesson&) {}, {{"phase2", "7"}, {"amplitude2", "0,555"}, {"lines", ""}}},
        {"black and white, then steps", {},
         [](PageLesson& page) {
             // Colour choice 1 must appear in the link as colours=bw. The pick between the two
             // steps moves P after the lesson has already begun.
             page.Apply(lesson::command::ShowField{true});
             page.Apply(lesson::command::SetColours{1});
             page.Apply(lesson::command::Step{});
             page.Apply(lesson::command::PickPoint{{150, 40}});
             page.Apply(lesson::command::Step{});
         },
         {{"colours", "bw"}, {"field", "1"}}},
        {"the field alone, sources back at their defaults", {},
         [](PageLesson& page) {
             // Set to other values and back again: what counts for the link is whether a value
             // differs from its default now, not whether it was ever touched.
             page.SetSources("30", "1,5");
             page.SetSources("0", "1");
             page.Apply(lesson::command::ShowField{true});
             page.Apply(lesson::command::Step{});
         },
         {{"phase2", ""}, {"amplitude2", ""}, {"lines", ""}, {"field", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageLesson page;
        page.Open(c.opened);
        c.does(page);
        const std::string query = page.LinkQuery();
        const auto values = QueryValues(query);
        // Only the listed names are looked up; further ones in the link pass unnoticed here.
        for (const auto& [name, value] : c.expected) {
            // An empty expectation means the name must be absent, not present with an empty value.
            // For the others "(none)" stands in where the name is missing, since at() would throw
            // and hide which one it was.
            if (value.empty()) EXPECT_EQ(values.count(name), 0u) << name << " in " << query;
            else EXPECT_EQ(values.count(name) ? values.at(name) : "(none)", value) << name;
        }
        // The round trip: a fresh page opened from the link must show what the first page shows,
        // so a setting lost from the link fails here if it affects the picture.
        EXPECT_TRUE(SamePixels(CanvasOf(OpenedFrom(query)), CanvasOf(page))) << query;
    }
}

// The page's fields for source 2: the command line's reading of the values,
// a refusal with a message that leaves everything as it was.
TEST(PageLesson, SourcesTypedInTheFieldsAreTheCommandLinesOrRefused) {
    // The messages name the value without the option's name that a bad link's message puts in
    // front. With "x" and "y" both wrong, the one about the phase is expected, so the phase comes
    // first.
    const struct {
        const char* phase2;
        const char* amplitude2;
        const char* message;  // nullptr where taken
    } cases[] = {
        {"90", "0,5", nullptr},
        {" -180 ", "2.00", nullptr},
        {"+7", "0", nullptr},
        {"181", "1", "„181“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
        {"12.5", "1", "„12.5“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
        {"", "1", "„“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
        {"45", "2,01", "„2,01“: die Amplitude muss eine Zahl von 0 bis 2 sein"},
        {"45", "-0.1", "„-0.1“: die Amplitude muss eine Zahl von 0 bis 2 sein"},
        {"45", "nan", "„nan“: die Amplitude muss eine Zahl von 0 bis 2 sein"},
        {"x", "y", "„x“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phase2) + " / " + c.amplitude2);
        PageLesson page;
        // Opened in mid-lesson, at step 4 with the lines on, so that a refusal has something to
        // disturb and an accepted pair has a step to set back.
        page.Open({{"w1", "2,00"}, {"w2", "1,50"}, {"steps", "12"}, {"step", "4"}, {"lines", ""}});
        const std::vector<std::uint8_t> before = CanvasOf(page);
        const int changes = page.SetSources(c.phase2, c.amplitude2);
        if (c.message) {
            // Equality, not a test of one bit: a refusal may report the error and no other change.
            EXPECT_EQ(changes, PageLesson::kError);
            EXPECT_EQ(lesson::GermanText(page.Message()), c.message);
            EXPECT_TRUE(SamePixels(CanvasOf(page), before));
            // The two values are taken together or not at all: with "45" and "2,01" the phase is
            // valid by itself, yet it must stay at 0.
            EXPECT_EQ(page.lesson().State().phase2, 0);
            EXPECT_EQ(page.lesson().State().amplitude2, 1.0);
            continue;
        }
        EXPECT_FALSE(changes & PageLesson::kError);
        // Accepted sources begin the lesson anew, from step 4 back to 0.
        EXPECT_EQ(page.lesson().State().step, 0);
        // The panel starts again at step 0, cleared as after any command
        // (the frame drawn with the pen a frame left, 2 pixels wide, where
        // start-up's first frame has 1): equal to the command line's
        // picture from the first "step" on.
        page.Apply(lesson::command::Step{});
        picture::OptionValues options;
        // The texts go in as typed, " -180 " and "+7" included, so both sides must read them
        // alike. The step is 1 here to match the single Step the page has just made.
        ASSERT_FALSE(picture::CheckOptions({{"w1", "2,00"}, {"w2", "1,50"}, {"steps", "12"}, {"step", "1"},
                                            {"phase2", c.phase2}, {"amplitude2", c.amplitude2}, {"lines", ""}},
                                           options));
        lesson::Lesson reference;
        picture::Content content;
        picture::PictureForOptions(reference, options.lesson, content);
        EXPECT_TRUE(SamePixels(CanvasOf(page), BytesOf(picture::Compose(content, 1))));
    }
}

// The slit dialog's texts: read with a comma or a full stop and taken
// together, or refused with a message that leaves the lesson as it was.
TEST(PageLesson, SlitTextsTypedInTheDialogAreTakenOrRefused) {
    // A text that is no number gets one message, and a number out of range another: "abc" is the
    // first kind, "2.5" and "1e300" the second. The messages write a decimal comma even where a
    // full stop was typed. The width's upper limit is the spacing given with it, so 3 is refused
    // beside a spacing of 2.
    const struct {
        const char* count;
        const char* spacing;
        const char* width;
        const char* message;  // nullptr where taken
    } cases[] = {
        {"7", "2,5", "0.5", nullptr},
        {" 20 ", "10", "10,00", nullptr},
        {"abc", "2", "0", "'abc' ist kein gültiger Gleitkommawert"},
        {"5", "1.x", "0", "'1,x' ist kein gültiger Gleitkommawert"},
        {"2.5", "2", "0", "„2,5“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein"},
        {"1e300", "2", "0", "„1e300“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein"},
        {"21", "2", "0", "„21“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein"},
        {"5", "0,25", "0", "„0,25“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein"},
        {"5", "2", "3", "„3,00“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 2,00 sein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.spacing + " / " + c.width);
        PageLesson page;
        page.Open({{"slits", "5"}, {"angle", "12,5"}});
        const std::vector<std::uint8_t> before = CanvasOf(page);
        // Kept from before the call, to show that a refused text leaves the setup whole, even
        // where the other two texts were valid.
        const slits::SlitSetup setup = page.lesson().Slits();
        const int changes = page.SetSlitTexts(c.count, c.spacing, c.width);
        if (c.message) {
            EXPECT_EQ(changes, PageLesson::kError);
            EXPECT_EQ(lesson::GermanText(page.Message()), c.message);
            EXPECT_TRUE(SamePixels(CanvasOf(page), before));
            EXPECT_TRUE(page.lesson().Slits() == setup);
            continue;
        }
        EXPECT_FALSE(changes & PageLesson::kError);
        // std::stod in the C locale stops at a comma and would read "2,5" as 2, so the comma
        // becomes a full stop first.
        const auto number = [](std::string text) {
            std::replace(text.begin(), text.end(), ',', '.');
            return std::stod(text);
        };
        // std::stoi skips the blank in front and stops at the one behind, so " 20 " gives 20.
        EXPECT_EQ(page.lesson().Slits().GratingSlits(), std::stoi(c.count));
        // Exact comparison works because the accepted values, 2.5, 0.5 and 10, have exact binary
        // forms; a value such as 0.1 would depend on both sides rounding alike.
        EXPECT_EQ(page.lesson().Slits().Spacing(), number(c.spacing));
        EXPECT_EQ(page.lesson().Slits().Width(), number(c.width));
    }
}

TEST(PageLesson, SavedPictureIsTheCommandLinesAtEveryScale) {
    PageLesson page;
    page.Open({{"w1", "2,00"}, {"w2", "1,75"}, {"steps", "12"}, {"step", "5"}});
    // Both limits are included, and one page serves for the whole loop, so a picture composed at
    // one scale must not affect the next.
    for (int scale = picture::kMinScale; scale <= picture::kMaxScale; ++scale) {
        const raster::PixelBuffer expected = picture::Compose(picture::ContentOf(page.lesson()), scale);
        EXPECT_EQ(page.Composed(scale), BytesOf(expected)) << "scale " << scale;
        // ComposedSize takes no scale, so it is asked after Composed and must give the size
        // belonging to that call.
        EXPECT_EQ(page.ComposedSize(), expected.size());
    }
}
