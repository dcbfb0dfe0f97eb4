// The source map's keys, as the window's map and the page's take them: the
// arrows move P as a drag does, Enter and Space choose it as a click does.
#include "core/input/map_keys.h"

#include "core/input/view_commands.h"

#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

namespace {

namespace command = lesson::command;
using input::MapKeyCommand;

constexpr input::ShortcutModifiers kNone{};

lesson::Lesson StartedAt(raster::Point p) {
    lesson::Lesson lesson;
    lesson.Apply(command::StartUp{});
    lesson.Apply(command::PickPoint{p});
    return lesson;
}

struct KeyCase {
    const char* key;
    bool shift;
    raster::Point to;  // where a drag would be handed on
};

TEST(MapKeys, ArrowsDragPByOnePixelOrTenWithShift) {
    const raster::Point p{100, 100};
    const lesson::Lesson lesson = StartedAt(p);
    const KeyCase cases[] = {
        {"ArrowLeft", false, {99, 100}},  {"ArrowRight", false, {101, 100}},
        {"ArrowUp", false, {100, 99}},    {"ArrowDown", false, {100, 101}},
        {"ArrowLeft", true, {90, 100}},   {"ArrowRight", true, {110, 100}},
        {"ArrowUp", true, {100, 90}},     {"ArrowDown", true, {100, 110}},
    };
    for (const KeyCase& c : cases) {
        const auto made = MapKeyCommand(c.key, c.shift, kNone, lesson);
        const auto* drag = made ? std::get_if<command::DragPoint>(&*made) : nullptr;
        ASSERT_TRUE(drag) << c.key;
        EXPECT_EQ(drag->at, c.to) << c.key << (c.shift ? " with Shift" : "");
    }
}

TEST(MapKeys, EnterAndSpaceChoosePWhereItStands) {
    const lesson::Lesson lesson = StartedAt({120, 60});
    for (const char* key : {"Enter", " "}) {
        const auto made = MapKeyCommand(key, false, kNone, lesson);
        const auto* pick = made ? std::get_if<command::PickPoint>(&*made) : nullptr;
        ASSERT_TRUE(pick) << key;
        EXPECT_EQ(pick->at, (raster::Point{120, 60})) << key;
    }
}

TEST(MapKeys, OtherKeysShortcutsAndNoPDoNothing) {
    const lesson::Lesson lesson = StartedAt({100, 100});
    for (const char* key : {"a", "Tab", "Escape", "PageDown", "s", "", "Arrow"})
        EXPECT_FALSE(MapKeyCommand(key, false, kNone, lesson)) << key;
    for (const input::ShortcutModifiers held : {input::ShortcutModifiers{true, false, false},
                                                input::ShortcutModifiers{false, true, false},
                                                input::ShortcutModifiers{false, false, true}})
        EXPECT_FALSE(MapKeyCommand("ArrowLeft", false, held, lesson));
    const lesson::Lesson beforeStartUp;
    EXPECT_FALSE(MapKeyCommand("ArrowLeft", false, kNone, beforeStartUp));
    EXPECT_FALSE(MapKeyCommand("Enter", false, kNone, beforeStartUp));
}

// Carried out, a key leaves the lesson as a click at the pixel it moved P
// to; at the edge of the fields' range P stays on it, as in a drag.
TEST(MapKeys, KeysLeaveTheLessonAsAClickThere) {
    lesson::Lesson byKeys = StartedAt({100, 100});
    for (const char* key : {"ArrowRight", "ArrowRight", "ArrowDown"})
        byKeys.Apply(*MapKeyCommand(key, false, kNone, byKeys));
    byKeys.Apply(*MapKeyCommand("ArrowUp", true, kNone, byKeys));
    const lesson::Lesson byClick = StartedAt({102, 91});
    EXPECT_EQ(byKeys.PointOnMap(), byClick.PointOnMap());
    EXPECT_EQ(byKeys.State().w1, byClick.State().w1);
    EXPECT_EQ(byKeys.State().w2, byClick.State().w2);
    EXPECT_TRUE(byKeys.Map() == byClick.Map());
    EXPECT_TRUE(byKeys.Panel() == byClick.Panel());

    // Far up and left the distances leave 1,00 to 3,00: P goes no further.
    lesson::Lesson atEdge = StartedAt({100, 100});
    for (int i = 0; i < 30; ++i) atEdge.Apply(*MapKeyCommand("ArrowLeft", true, kNone, atEdge));
    const raster::Point held = *atEdge.PointOnMap();
    atEdge.Apply(*MapKeyCommand("ArrowLeft", true, kNone, atEdge));
    EXPECT_EQ(*atEdge.PointOnMap(), held);
    for (double w : {atEdge.State().w1, atEdge.State().w2}) {
        EXPECT_GE(w, 1.0);
        EXPECT_LE(w, 3.0);
    }
}

// With slits on the map P is a direction: the arrows turn it a degree, ten
// with Shift, up as a slider goes, and no further than the range allows.
TEST(MapKeys, InASlitArrangementArrowsTurnTheDirection) {
    struct Case {
        double from;
        const char* key;
        bool shift;
        double to;
    };
    const Case cases[] = {
        {30, "ArrowRight", false, 31},  {30, "ArrowUp", false, 31},  {30, "ArrowLeft", false, 29},
        {30, "ArrowDown", false, 29},   {30, "ArrowRight", true, 40}, {-12.5, "ArrowLeft", true, -22.5},
        {85, "ArrowUp", true, 89},      {-88.5, "ArrowDown", false, -89},
    };
    for (const Case& c : cases) {
        lesson::Lesson lesson;
        lesson.Apply(command::StartUp{});
        lesson.Apply(command::ChooseArrangement{int(slits::Arrangement::Grating)});
        lesson.Apply(command::SetDirection{c.from});
        const auto made = MapKeyCommand(c.key, c.shift, kNone, lesson);
        const auto* turn = made ? std::get_if<command::SetDirection>(&*made) : nullptr;
        ASSERT_TRUE(turn) << c.key;
        EXPECT_EQ(turn->degrees, c.to) << c.from << " " << c.key << (c.shift ? " with Shift" : "");
        lesson.Apply(*made);
        EXPECT_EQ(lesson.Slits().Direction(), c.to);
    }
    lesson::Lesson lesson;
    lesson.Apply(command::StartUp{});
    lesson.Apply(command::ChooseArrangement{int(slits::Arrangement::SingleSlit)});
    for (const char* key : {"Enter", " ", "a"}) EXPECT_FALSE(MapKeyCommand(key, false, kNone, lesson)) << key;
    // The full-screen view's up and down arrows turn it too.
    lesson.Apply(*input::LessonCommandFor(input::ViewAction::DistanceUp, lesson));
    lesson.Apply(*input::LessonCommandFor(input::ViewAction::DistanceUp, lesson));
    lesson.Apply(*input::LessonCommandFor(input::ViewAction::DistanceDown, lesson));
    EXPECT_EQ(lesson.Slits().Direction(), 1.0);
}

}  // namespace
