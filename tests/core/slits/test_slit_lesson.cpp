// The slit arrangements in the lesson: their commands, what map and panel
// show, the values lines, and that the two sources look exactly as before
// once they are shown again.

#include "core/drawing/arrangement_drawing.h"
#include "core/drawing/far_screen_drawing.h"
#include "core/drawing/slit_field.h"
#include "core/lesson/lesson.h"
#include "core/picture/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using lesson::Lesson;
using lesson::MessageKey;
namespace command = lesson::command;

constexpr int kDoubleSlit = int(slits::Arrangement::DoubleSlit);
constexpr int kGrating = int(slits::Arrangement::Grating);
constexpr int kSingleSlit = int(slits::Arrangement::SingleSlit);

Lesson Started(int arrangement) {
    Lesson lesson;
    lesson.Apply(command::StartUp{});
    lesson.Apply(command::ChooseArrangement{arrangement});
    return lesson;
}

raster::PixelBuffer FarScreen(const slits::SlitSetup& setup, int step, int n_steps) {
    raster::PixelBuffer panel(650, 300, raster::kWhite);
    raster::CanvasState state;
    raster::Canvas canvas(panel, state);
    slits::DrawFarScreen(PanelTarget{canvas, panel.size(), panel.rect()}, setup, step, n_steps);
    return panel;
}

raster::PixelBuffer Arrangement(const slits::SlitSetup& setup) {
    raster::PixelBuffer map(200, 200, raster::kWhite);
    raster::CanvasState state;
    raster::Canvas canvas(map, state);
    slits::DrawArrangement(canvas, setup);
    return map;
}

// Going through the slit arrangements and back leaves the two sources'
// pictures as a lesson that never left them has them, step by step.
TEST(SlitLesson, TwoSourcesAgainAsIfNeverLeft) {
    Lesson stayed;
    stayed.Apply(command::StartUp{});
    stayed.Apply(command::ShowLines{true});
    stayed.Apply(command::Step{});
    stayed.Apply(command::StartUp{});

    Lesson left;
    left.Apply(command::StartUp{});
    left.Apply(command::ShowLines{true});
    left.Apply(command::Step{});
    for (const int kind : {kGrating, kSingleSlit, kDoubleSlit}) {
        left.Apply(command::ChooseArrangement{kind});
        left.Apply(command::Step{});
        left.Apply(command::SetDirection{20});
    }
    const lesson::Changes back = left.Apply(command::ChooseArrangement{0});
    EXPECT_TRUE(back.settings);
    EXPECT_TRUE(back.map());
    EXPECT_TRUE(back.panel());
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(left.Map(), stayed.Map()) << step;
        EXPECT_EQ(left.Panel(), stayed.Panel()) << step;
        EXPECT_EQ(left.PanelDrawnWith().step, stayed.PanelDrawnWith().step);
        left.Apply(command::Step{});
        stayed.Apply(command::Step{});
    }
}

// Map and panel are the arrangement and the far screen of the lesson's
// settings; "step" turns the chain by a step.
TEST(SlitLesson, MapAndPanelShowTheArrangementAndTheFarScreen) {
    Lesson lesson = Started(kGrating);
    lesson.Apply(command::SetSlits{4, 1.5, 0.5});
    lesson.Apply(command::SetDirection{12.5});
    EXPECT_EQ(lesson.Slits().Slits(), 4);
    EXPECT_EQ(lesson.Map(), Arrangement(lesson.Slits()));
    EXPECT_EQ(lesson.Panel(), FarScreen(lesson.Slits(), 0, 8));
    lesson.Apply(command::Step{});
    lesson.Apply(command::Step{});
    EXPECT_EQ(lesson.Panel(), FarScreen(lesson.Slits(), 2, 8));
    EXPECT_NE(lesson.Panel(), FarScreen(lesson.Slits(), 0, 8));
    EXPECT_EQ(lesson.PanelDrawnWith().slits, lesson.Slits());
    // The curve kept from frame to frame follows new settings.
    lesson.Apply(command::SetSlits{4, 2.5, 0.5});
    lesson.Apply(command::Step{});
    EXPECT_EQ(lesson.Panel(), FarScreen(lesson.Slits(), 1, 8));

    // A press on the map chooses no P here.
    const raster::PixelBuffer map = lesson.Map();
    const lesson::Changes pressed = lesson.Apply(command::PickPoint{{150, 40}});
    EXPECT_FALSE(pressed.map());
    EXPECT_EQ(lesson.Map(), map);
}

// With the wave field shown the map is the arrangement over the slits'
// field at the step; it moves with the steps and follows new slits.
TEST(SlitLesson, WaveFieldUnderTheArrangement) {
    Lesson lesson = Started(kDoubleSlit);
    lesson.Apply(command::ShowField{true});
    const auto expected = [&lesson](int step) {
        const raster::PixelBuffer drawn = Arrangement(lesson.Slits());
        raster::PixelBuffer shown = drawn;
        slits::SlitField(drawn.size(), lesson.Slits().Geometry()).Paint(shown, drawn, drawn.rect(), step, 8);
        return shown;
    };
    EXPECT_EQ(lesson.Map(), expected(0));
    const lesson::Changes stepped = lesson.Apply(command::Step{});
    EXPECT_TRUE(stepped.map());
    EXPECT_EQ(lesson.Map(), expected(1));
    // New settings start the period again.
    lesson.Apply(command::SetSlits{5, 3.5, 0.25});
    lesson.Apply(command::Step{});
    EXPECT_EQ(lesson.Map(), expected(1));
    lesson.Apply(command::ShowField{false});
    EXPECT_EQ(lesson.Map(), Arrangement(lesson.Slits()));
}

// Before start-up a choice is only kept: start-up draws with it.
TEST(SlitLesson, ChosenBeforeStartUp) {
    Lesson lesson;
    const lesson::Changes chosen = lesson.Apply(command::ChooseArrangement{kSingleSlit});
    EXPECT_FALSE(chosen.map());
    EXPECT_FALSE(chosen.panel());
    lesson.Apply(command::StartUp{});
    EXPECT_EQ(lesson.Map(), Arrangement(lesson.Slits()));
    EXPECT_EQ(lesson.Panel(), FarScreen(lesson.Slits(), 0, 8));
    // No arrangement of that number: nothing changes.
    for (const int kind : {-1, 4})
        EXPECT_FALSE(lesson.Apply(command::ChooseArrangement{kind}).settings) << kind;
    EXPECT_EQ(lesson.Slits().arrangement(), slits::Arrangement::SingleSlit);
}

// A value out of its range is refused with its message and changes
// nothing, not even the values given with it that were in range.
TEST(SlitLesson, ValuesOutOfRangeAreRefusedWhole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int arrangement;
        lesson::Command command;
        lesson::Message message;
    } cases[] = {
        {kGrating, command::SetSlits{21, 3.0, 0.0}, {MessageKey::BadGratingSlits, {"21"}, {}}},
        {kGrating, command::SetSlits{1, 3.0, 0.0}, {MessageKey::BadGratingSlits, {"1"}, {}}},
        {kDoubleSlit, command::SetSlits{5, 0.49, 0.0}, {MessageKey::BadSlitSpacing, {"0,49"}, {}}},
        {kDoubleSlit, command::SetSlits{6, 3.0, 3.5}, {MessageKey::BadSlitWidth, {"3,50", "3,00"}, {}}},
        {kDoubleSlit, command::SetSlits{6, 3.0, -0.01}, {MessageKey::BadSlitWidth, {"-0,01", "3,00"}, {}}},
        {kSingleSlit, command::SetSlits{6, 3.0, 10.01}, {MessageKey::BadSingleSlitWidth, {"10,01"}, {}}},
        {kSingleSlit, command::SetDirection{89.5}, {MessageKey::BadDirection, {"89,50"}, {}}},
        {kDoubleSlit, command::SetDirection{nan}, {MessageKey::BadDirection, {"nan"}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lesson::Describe(c.command));
        Lesson lesson = Started(c.arrangement);
        const slits::SlitSetup before = lesson.Slits();
        const raster::PixelBuffer map = lesson.Map();
        const raster::PixelBuffer panel = lesson.Panel();
        const lesson::Changes changes = lesson.Apply(c.command);
        ASSERT_TRUE(changes.error);
        if (c.message.key != MessageKey::BadDirection || !std::isnan(std::get<command::SetDirection>(c.command).degrees))
            EXPECT_EQ(*changes.error, c.message);
        else
            EXPECT_EQ(changes.error->key, c.message.key);
        EXPECT_FALSE(changes.settings);
        EXPECT_EQ(lesson.Slits(), before);
        EXPECT_EQ(lesson.Map(), map);
        EXPECT_EQ(lesson.Panel(), panel);
    }
}

// A press or drag on the curve chooses the direction of its column; beside
// the curve, or with the two sources, nothing.
TEST(SlitLesson, PressOnTheCurveChoosesTheDirection) {
    Lesson lesson = Started(kDoubleSlit);
    const raster::Rect plot = slits::FarScreenPlot({650, 300});
    const std::int64_t at30 = slits::ColumnOfDirection(plot, 30.0);
    lesson.Apply(command::PickDirection{{int(at30), 100}});
    EXPECT_NEAR(lesson.Slits().Direction(), 30.0, 180.0 / (plot.width - 1) / 2);
    EXPECT_EQ(slits::ColumnOfDirection(plot, lesson.Slits().Direction()), at30);
    EXPECT_EQ(lesson.Panel(), FarScreen(lesson.Slits(), 0, 8));
    // The ends of the curve hold P at -89 and 89 degrees.
    lesson.Apply(command::PickDirection{{plot.left, 5}});
    EXPECT_EQ(lesson.Slits().Direction(), -89.0);
    lesson.Apply(command::PickDirection{{plot.right(), 5}});
    EXPECT_EQ(lesson.Slits().Direction(), 89.0);
    for (const raster::Point beside : {raster::Point{plot.left - 1, 100}, raster::Point{plot.right() + 1, 100},
                                       raster::Point{200, 300}})
        EXPECT_FALSE(lesson.Apply(command::PickDirection{beside}).settings) << beside.x << "," << beside.y;
    lesson.Apply(command::ChooseArrangement{0});
    EXPECT_FALSE(lesson.Apply(command::PickDirection{{int(at30), 100}}).panel());
}

// The values lines of a slit arrangement.
TEST(SlitLesson, ValuesLines) {
    Lesson grating = Started(kGrating);
    grating.Apply(command::SetDirection{30});
    grating.Apply(command::Step{});
    std::vector<std::string> lines;
    for (int line = 0; line < picture::kValuesLineCount; ++line)
        lines.push_back(picture::ValuesLine(grating.PanelDrawnWith(), line));
    // d sin 30 = 1 wavelength: a principal maximum.
    EXPECT_EQ(lines, (std::vector<std::string>{"Anordnung: Gitter", "Spaltzahl N: 5", "Spaltabstand d: 2,00 λ",
                                                "Spaltbreite b: 0,00 λ", "Richtung von P: 30,00°",
                                                "Gangunterschied: 1,00 λ", "Phasendifferenz: 360,00°",
                                                "Intensität I: 1,00", "Schritte pro Periode: 8", "Schritt: 1"}));
    // The single slit's path difference is that of its edges; it has no d.
    Lesson single = Started(kSingleSlit);
    single.Apply(command::SetSlits{5, 2.0, 3.0});
    single.Apply(command::SetDirection{-30});
    const lesson::DrawnValues& values = single.PanelDrawnWith();
    EXPECT_EQ(picture::ValuesLine(values, 2), "");
    EXPECT_EQ(picture::ValuesLine(values, 5), "Gangunterschied: -1,50 λ");
    EXPECT_EQ(picture::ValuesLine(values, 7), "Intensität I: 0,05");
    // Every line but the step's is written again when the direction moves.
    lesson::DrawnValues moved = values;
    moved.slits.SetDirection(-20);
    EXPECT_EQ(picture::ChangedValuesLines(values, moved), (std::vector<int>{4, 5, 6, 7}));
}

}  // namespace
