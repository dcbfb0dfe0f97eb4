// Start-up, the two distance fields with their arrows, and presses on the
// map: what the lesson holds, shows in its fields and draws afterwards.
#include "lesson_script.h"

#include "core/drawing/map_geometry.h"
#include "core/drawing/panel_drawing.h"
#include "core/lesson/distance_text.h"
#include "core/lesson/start_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace lesson_script;
using lesson::RunState;

namespace {

const std::string kNotANumber = "' ist kein gültiger Gleitkommawert";

constexpr raster::Point kNoPoint{-1, -1};

// The map shows the lines of P in `colour`, from p to the two sources.
void ExpectPointOnMap(const Lesson& lesson, raster::Point p, raster::Colour colour) {
    EXPECT_TRUE(DrawnAsLines(lesson.Map(), colour, lesson.Map().rect(), {{p, kSource1}, {p, kSource2}}))
        << "P at (" << p.x << ", " << p.y << ")";
}

// The left edge of a wave row's point circle, read from the panel: the
// first pixel on the axis row after the trace and the white gap behind it.
// It stands 20 pixels right of the trace's end at 100 + round(140 w).
int PointCircleLeft(const raster::PixelBuffer& panel, int rowY) {
    int x = 100;
    while (x < panel.width() && panel.at(x, rowY) != phasor::White()) ++x;
    while (x < panel.width() && panel.at(x, rowY) == phasor::White()) ++x;
    return x;
}

// The panel a lesson draws for these distances at step 0, drawn by another
// way: the values typed and confirmed, then the steps chosen again.
raster::PixelBuffer PanelDrawnFor(double w1, double w2) {
    Lesson reference = Started();
    reference.Apply(lesson::command::TypeEntry{1, ExactText(w1)});
    reference.Apply(lesson::command::LeaveEntry{1});
    reference.Apply(lesson::command::TypeEntry{2, ExactText(w2)});
    reference.Apply(lesson::command::LeaveEntry{2});
    reference.Apply(lesson::command::ChooseSteps{reference.State().n_steps});
    EXPECT_EQ(reference.PanelDrawnWith().w1, w1);
    EXPECT_EQ(reference.PanelDrawnWith().w2, w2);
    return reference.Panel();
}

}  // namespace

// ---- Start-up -------------------------------------------------------------------

TEST(StartUp, BeforeItTheFieldsHoldTheirStartTextsAndNothingIsDrawn) {
    const Lesson lesson(raster::Rgb(1, 2, 3));
    EXPECT_EQ(lesson.Entry(1).text, "1,00");
    EXPECT_EQ(lesson.Entry(2).text, "1,00");
    EXPECT_EQ(lesson.Entry(1).arrowPosition, 100);
    EXPECT_EQ(lesson.Entry(2).arrowPosition, 0);
    EXPECT_EQ(lesson.State().delay_ms, 10);
    EXPECT_EQ(lesson.State().n_steps, 0);
    EXPECT_EQ(lesson.Run(), RunState::Idle);
    EXPECT_EQ(lesson.Map().size(), (raster::Size{200, 200}));
    EXPECT_EQ(lesson.Panel().size(), (raster::Size{650, 300}));
    EXPECT_EQ(CountColour(lesson.Map(), raster::Rgb(1, 2, 3)), 200 * 200);
    EXPECT_EQ(CountColour(lesson.Panel(), raster::Rgb(1, 2, 3)), 650 * 300);
}

TEST(StartUp, SetsTheStartValuesAndDrawsTheFirstPicture) {
    Lesson lesson;
    const Changes changes = Do(lesson, StartUp());
    const SimulationState& s = lesson.State();
    EXPECT_EQ(s.trace_px, 140);
    EXPECT_EQ(s.n_steps, 8);
    EXPECT_EQ(s.delay_ms, 200);
    EXPECT_EQ(s.step, 0);
    EXPECT_EQ(s.step_prev, 0);
    EXPECT_EQ(s.phase_point, 0);
    EXPECT_EQ(s.w1, 1.0);
    EXPECT_EQ(s.w2, 1.0);
    EXPECT_EQ(lesson.Run(), RunState::Idle);
    for (int field : {1, 2}) {
        EXPECT_EQ(lesson.Entry(field).text, "1,00");
        EXPECT_EQ(lesson.Entry(field).arrowPosition, 100);
    }
    EXPECT_TRUE(changes.settings);
    EXPECT_TRUE(changes.entries);  // the second arrow now stands at its field
    EXPECT_FALSE(changes.error);
    EXPECT_EQ(changes.mapArea, lesson.Map().rect());
    EXPECT_EQ(changes.panelArea, lesson.Panel().rect());
    ExpectPointOnMap(lesson, {33, 100}, MapColour::ConstructedLines);
    EXPECT_EQ(PointCircleLeft(lesson.Panel(), phasor::kRedRowY), 260);
    EXPECT_EQ(PointCircleLeft(lesson.Panel(), phasor::kBlueRowY), 260);
    EXPECT_TRUE(lesson.PanelDrawnWith() == (lesson::DrawnValues{1.0, 1.0, 8, 0}));
}

// A distance that does not read ends start-up where it is met: the map has
// been erased, the panel and the later values are as they were.
TEST(StartUp, ATextThatIsNoNumberEndsItWhereItIsMet) {
    Lesson lesson = Started();
    DoAll(lesson, {Steps(4), Step(), Step(), Type(2, "2"), Leave(2), Type(1, "x")});
    const raster::PixelBuffer panel = lesson.Panel();
    const Changes changes = Do(lesson, StartUp());
    EXPECT_EQ(ErrorText(changes), "'x" + kNotANumber);
    EXPECT_EQ(lesson.State().n_steps, 8);  // set before the failing step
    EXPECT_EQ(lesson.State().delay_ms, 200);
    EXPECT_EQ(lesson.State().step, 2);  // never reached
    EXPECT_EQ(lesson.State().w2, 2.0);
    EXPECT_TRUE(changes.map());
    EXPECT_EQ(CountColour(lesson.Map(), MapColour::ConstructedLines), 0);
    EXPECT_FALSE(changes.panel());
    EXPECT_TRUE(lesson.Panel() == panel);
}

// ---- Reading the fields ------------------------------------------------------------

// "lauf" reads the fields as typed and then once more, held in 1..3, for
// the map: text and arrow written back, the value itself kept unrounded.
// "step" reads them held twice, the second time from the text written back.
TEST(Fields, ReadingHoldsTheValueAndWritesTheTextBack) {
    const struct {
        Cmd command;
        const char* typed;
        const char* shown;
        int position;
        double value;
    } cases[] = {
        {Lauf(), "0,5", "1,00", 100, 1.0},
        {Lauf(), "7", "3,00", 300, 3.0},
        {Lauf(), "1", "1,00", 100, 1.0},
        {Lauf(), " -3 ", "1,00", 100, 1.0},
        {Lauf(), "2,5", "2,50", 250, 2.5},
        // The text is rounded, the value is not; the position's tie goes
        // to even.
        {Lauf(), "1,125", "1,13", 112, 1.125},
        {Lauf(), "1,234", "1,23", 123, 1.234},
        {Lauf(), "2,999", "3,00", 300, 2.999},
        {Lauf(), "2e0", "2,00", 200, 2.0},
        {Step(), "1,125", "1,13", 113, 1.13},
        {Step(), "1,234", "1,23", 123, 1.23},
        {Step(), "7", "3,00", 300, 3.0},
        {Step(), "0,5", "1,00", 100, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.command) + " after '" + c.typed + "'");
        Lesson lesson = Started();
        DoAll(lesson, {Type(1, c.typed), Type(2, c.typed)});
        const Changes changes = Do(lesson, c.command);
        EXPECT_FALSE(changes.error);
        EXPECT_EQ(lesson.Entry(1).text, c.shown);
        EXPECT_EQ(lesson.Entry(2).text, c.shown);
        EXPECT_EQ(lesson.Entry(1).arrowPosition, c.position);
        EXPECT_EQ(lesson.Entry(2).arrowPosition, c.position);
        EXPECT_EQ(lesson.State().w1, c.value);
        EXPECT_EQ(lesson.State().w2, c.value);
    }
}

// What was read before the failing field stays read.
TEST(Fields, ReadingStopsAtTheFirstTextThatIsNoNumber) {
    Lesson lesson = Started();
    DoAll(lesson, {Arrow(2, kUp), Type(1, "0,5"), Type(2, "abc")});
    ASSERT_EQ(lesson.Entry(2).arrowPosition, 101);
    const Lesson before = lesson;
    Changes changes = Do(lesson, Step());
    EXPECT_EQ(ErrorText(changes), "'abc" + kNotANumber);
    EXPECT_EQ(lesson.Entry(1).text, "1,00");
    EXPECT_EQ(lesson.Entry(1).arrowPosition, 100);
    EXPECT_EQ(lesson.State().w1, 1.0);
    EXPECT_EQ(lesson.Entry(2).text, "abc");
    EXPECT_EQ(lesson.Entry(2).arrowPosition, 101);
    EXPECT_EQ(lesson.State().w2, before.State().w2);
    EXPECT_EQ(lesson.State().step, before.State().step);
    EXPECT_FALSE(changes.map() || changes.panel());

    DoAll(lesson, {Type(1, "2"), Leave(1), Type(1, "x"), Type(2, "7")});
    ASSERT_EQ(lesson.State().w1, 2.0);
    changes = Do(lesson, Step());
    EXPECT_EQ(ErrorText(changes), "'x" + kNotANumber);
    EXPECT_EQ(lesson.State().w1, 2.0);
    EXPECT_EQ(lesson.Entry(2).text, "7");
    EXPECT_EQ(lesson.State().w2, before.State().w2);
}

// Leaving a field takes its value as typed, full stops read as commas, with
// no range and no drawing.
TEST(Fields, LeavingAFieldTakesTheTypedValue) {
    const struct {
        int field;
        const char* typed;
        const char* shown;
        double value;  // unchanged 1 after an error
        bool error;
    } cases[] = {
        {1, "2.5", "2,5", 2.5, false},
        {2, "7", "7", 7.0, false},
        {1, " 0,5 ", " 0,5 ", 0.5, false},
        {2, "1.234.5", "1,234,5", 1.0, true},
        {1, "abc", "abc", 1.0, true},
        {2, "", "", 1.0, true},
        {1, "1e999", "1e999", 1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Lesson lesson = Started();
        Do(lesson, Type(c.field, c.typed));
        const Changes changes = Do(lesson, Leave(c.field));
        EXPECT_EQ(lesson.Entry(c.field).text, c.shown);
        const double& w = c.field == 1 ? lesson.State().w1 : lesson.State().w2;
        const double& other = c.field == 1 ? lesson.State().w2 : lesson.State().w1;
        EXPECT_EQ(w, c.value);
        EXPECT_EQ(other, 1.0);
        if (c.error) {
            EXPECT_EQ(ErrorText(changes), "'" + std::string(c.shown) + kNotANumber);
        } else {
            EXPECT_FALSE(changes.error);
        }
        EXPECT_FALSE(changes.map() || changes.panel());
        EXPECT_TRUE(lesson.Map() == Started().Map());
        EXPECT_TRUE(lesson.Panel() == Started().Panel());
    }
}

// Typing alone changes the text and nothing else, however long it is.
TEST(Fields, TypingChangesOnlyTheText) {
    Lesson lesson = Started();
    const std::string paste(1 << 20, '7');
    const Changes changes = Do(lesson, Type(2, paste));
    EXPECT_TRUE(changes.entries);
    EXPECT_FALSE(changes.map() || changes.panel() || changes.settings || changes.run ||
                 changes.error);
    EXPECT_EQ(lesson.Entry(2).text, paste);
    EXPECT_EQ(lesson.Entry(2).arrowPosition, 100);
    EXPECT_EQ(lesson.State().w2, 1.0);
    EXPECT_FALSE(Do(lesson, Type(2, paste)).entries);  // the same text again
}

// ---- The arrows ---------------------------------------------------------------------

// The arrow reads both fields, steps its distance a hundredth from the value
// read and draws the panel with it, even where it has left 1..3; the map
// then reads the field back into range.
TEST(Arrows, StepTheDistanceAndDrawIt) {
    const struct {
        int field;
        const char* typed;
        int button;
        double drawn;  // the stepped value the panel shows
        int circleLeft;  // of the stepped field's row
        const char* shown;
        double value;
        int position;
        raster::Point p;
    } cases[] = {
        {1, "1,00", kDown, 0.99, 259, "1,00", 1.0, 100, {33, 100}},
        {1, "3,00", kUp, 3.01, 541, "3,00", 3.0, 300, kNoPoint},
        {1, "1,50", kUp, 1.51, 331, "1,51", 1.51, 151, {54, 123}},
        // Not yet confirmed by leaving the field, the typed value counts.
        {1, "1,234", kUp, 1.244, 294, "1,24", 1.24, 124, {44, 109}},
        {2, "1,00", kDown, 0.99, 259, "1,00", 1.0, 100, {33, 100}},
        {2, "3,00", kUp, 3.01, 541, "3,00", 3.0, 300, kNoPoint},
        {2, "1,50", kUp, 1.51, 331, "1,51", 1.51, 151, {54, 77}},
        {2, "1,234", kUp, 1.244, 294, "1,24", 1.24, 124, {44, 91}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + ": '" + c.typed + (c.button == kUp ? "' up" : "' down"));
        const int other = 3 - c.field;
        const int rowY = c.field == 1 ? phasor::kRedRowY : phasor::kBlueRowY;
        const int otherRowY = c.field == 1 ? phasor::kBlueRowY : phasor::kRedRowY;
        Lesson lesson = Started();
        Do(lesson, Type(c.field, c.typed));
        const raster::PixelBuffer mapBefore = lesson.Map();
        const Changes changes = Do(lesson, Arrow(c.field, c.button));
        EXPECT_FALSE(changes.error);
        EXPECT_TRUE(changes.entries);
        EXPECT_TRUE(changes.panel());

        const lesson::DrawnValues& drawn = lesson.PanelDrawnWith();
        const double drawnW = c.field == 1 ? drawn.w1 : drawn.w2;
        EXPECT_NEAR(drawnW, c.drawn, 1e-12);
        EXPECT_EQ(c.field == 1 ? drawn.w2 : drawn.w1, 1.0);
        EXPECT_TRUE(lesson.Panel() == PanelDrawnFor(drawn.w1, drawn.w2));
        EXPECT_EQ(PointCircleLeft(lesson.Panel(), rowY), c.circleLeft);
        EXPECT_EQ(PointCircleLeft(lesson.Panel(), otherRowY), 260);

        EXPECT_EQ(lesson.Entry(c.field).text, c.shown);
        EXPECT_EQ(c.field == 1 ? lesson.State().w1 : lesson.State().w2, c.value);
        EXPECT_EQ(lesson.Entry(c.field).arrowPosition, c.position);
        EXPECT_EQ(lesson.Entry(other).text, "1,00");
        EXPECT_EQ(other == 1 ? lesson.State().w1 : lesson.State().w2, 1.0);
        if (c.p == kNoPoint) {
            EXPECT_FALSE(changes.map());  // the map keeps the previous point
            EXPECT_TRUE(lesson.Map() == mapBefore);
        } else {
            ExpectPointOnMap(lesson, c.p, MapColour::ConstructedLines);
        }
    }
}

// A press on source 2 leaves w2 = 0 and its text 0,00. The arrow reads
// both fields first: 0,00 becomes 1,00, and the step goes from there.
TEST(Arrows, AfterAPressOnSource2TheStepStartsFromTheRange) {
    Lesson lesson = Started();
    Do(lesson, Pick(0, 150));
    EXPECT_EQ(lesson.Entry(2).text, "0,00");
    EXPECT_EQ(lesson.Entry(2).arrowPosition, 0);
    Do(lesson, Arrow(2, kUp));
    EXPECT_EQ(PointCircleLeft(lesson.Panel(), phasor::kBlueRowY), 261);  // 1.01
    EXPECT_EQ(PointCircleLeft(lesson.Panel(), phasor::kRedRowY), 354);  // 1.67 from its text
    EXPECT_EQ(lesson.Entry(2).text, "1,01");
    EXPECT_EQ(lesson.State().w2, 1.01);
    EXPECT_EQ(lesson.Entry(2).arrowPosition, 101);
    EXPECT_EQ(lesson.Entry(1).text, "1,67");
    EXPECT_EQ(lesson.State().w1, 1.67);
    EXPECT_EQ(lesson.Entry(1).arrowPosition, 167);
    ExpectPointOnMap(lesson, {58, 131}, MapColour::ConstructedLines);
}

// The arrows' range is 0..350: towards an end reached, nothing at all
// happens; a press on the map can set a position beyond it, from where the
// arrow away from the range does nothing either.
TEST(Arrows, AtTheEndsOfTheRangeNothingHappens) {
    const struct {
        raster::Point pick;
        int field;
        int position;  // after the pick
        int button;
        bool moves;
    } cases[] = {
        {{148, 199}, 1, 350, kUp, false},
        {{148, 199}, 1, 350, kDown, true},
        {{147, 199}, 1, 349, kUp, true},
        {{0, 50}, 1, 0, kDown, false},
        {{0, 50}, 1, 0, kUp, true},
        {{147, 0}, 2, 350, kUp, false},
        {{146, 0}, 2, 349, kUp, true},
        {{0, 150}, 2, 0, kDown, false},
        {{199, 199}, 1, 414, kUp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(Pick(c.pick.x, c.pick.y)) + " " + Describe(Arrow(c.field, c.button)));
        Lesson lesson = Started();
        Do(lesson, Pick(c.pick.x, c.pick.y));
        ASSERT_EQ(lesson.Entry(c.field).arrowPosition, c.position);
        const Lesson before = lesson;
        const Changes changes = Do(lesson, Arrow(c.field, c.button));
        if (c.moves) {
            EXPECT_TRUE(changes.panel());
            EXPECT_TRUE(changes.entries);
            EXPECT_NE(lesson.Entry(c.field).arrowPosition, c.position);
        } else {
            ExpectSameChanges(changes, Changes{});
            ExpectSameLesson(lesson, before);
        }
    }
}

// After a press into the far corner the arrow stands above its range: up
// does nothing, down steps from the text held in range.
TEST(Arrows, DownFromBeyondTheRangeStepsFromTheHeldValue) {
    Lesson lesson = Started();
    Do(lesson, Pick(199, 199));
    EXPECT_EQ(lesson.Entry(1).text, "4,14");
    const Changes changes = Do(lesson, Arrow(1, kDown));
    EXPECT_FALSE(changes.error);
    EXPECT_EQ(PointCircleLeft(lesson.Panel(), phasor::kRedRowY), 539);  // 2.99
    EXPECT_EQ(lesson.Entry(1).text, "2,99");
    EXPECT_EQ(lesson.Entry(1).arrowPosition, 299);
}

// Held up, the arrow climbs to 3,00 and stays there.
TEST(Arrows, ManyPressesComeToRestAtTheTopOfTheRange) {
    Lesson lesson = Started();
    for (int i = 0; i < 210; ++i) lesson.Apply(lesson::command::PressArrow{1, kUp});
    EXPECT_EQ(lesson.Entry(1).arrowPosition, 300);
    EXPECT_EQ(lesson.Entry(1).text, "3,00");
    EXPECT_EQ(lesson.State().w1, 3.0);
    EXPECT_NEAR(lesson.PanelDrawnWith().w1, 3.01, 1e-12);
}

// A text that is no number stops the arrow before any distance changes or
// anything is drawn; the message quotes the text as it is, and the lesson
// goes on.
TEST(Arrows, ATextThatIsNoNumberStopsThemBeforeTheyDraw) {
    std::string markup = "<b>%1</b>%s\x01\t\r\n\u202e&amp;";
    std::string paste;
    for (int i = 0; i < 100000; ++i) paste += "<i>99%</i>\n";
    const struct {
        const char* name;
        int field;
        std::string typed;
    } cases[] = {
        {"abc", 1, "abc"},
        {"empty", 2, ""},
        {"full stop before the field was left", 1, "2.5"},
        {"overflow", 2, "1e999"},
        {"markup, percent, control characters", 1, markup},
        // No length limit: a paste is read whole, never cut down to a part
        // that happens to be a number.
        {"a megabyte paste", 2, paste},
        {"a number for its first 32767 characters only", 1,
         "1," + std::string(32765, '0') + std::string(7233, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson = Started();
        Do(lesson, Type(c.field, c.typed));
        const Changes changes = Do(lesson, Arrow(c.field, kUp));
        EXPECT_EQ(ErrorText(changes), "'" + c.typed + kNotANumber);
        EXPECT_FALSE(changes.map() || changes.panel());
        EXPECT_TRUE(lesson.Map() == Started().Map());
        EXPECT_TRUE(lesson.Panel() == Started().Panel());
        EXPECT_EQ(lesson.State().w1, 1.0);
        EXPECT_EQ(lesson.State().w2, 1.0);
        EXPECT_EQ(lesson.Entry(c.field).text, c.typed);
        EXPECT_EQ(lesson.Entry(3 - c.field).text, "1,00");

        Do(lesson, Type(c.field, "2"));
        EXPECT_FALSE(Do(lesson, Arrow(c.field, kUp)).error);
        EXPECT_EQ(lesson.Entry(c.field).text, "2,01");
    }
}

// ---- Presses on the map --------------------------------------------------------------

// A press chooses P: the distances unrounded and in no range, the fields
// and arrows showing them rounded, the lines meeting at the pressed pixel
// and the panel drawn for the distances at step 0.
TEST(Map, APressChoosesTheDistancesThere) {
    const struct {
        raster::Point p;
        const char* text1;
        const char* text2;
        int position1;
        int position2;
    } cases[] = {
        {{100, 100}, "1,86", "1,86", 186, 186},
        {{199, 199}, "4,14", "3,42", 414, 342},
        {{0, 150}, "1,67", "0,00", 167, 0},
        {{0, 50}, "0,00", "1,67", 0, 167},
        {{30, 90}, "0,83", "1,12", 83, 112},
        {{1, 1}, "0,82", "2,48", 82, 248},
        {{60, 150}, "1,94", "1,00", 194, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(Pick(c.p.x, c.p.y)));
        Lesson lesson = Started();
        DoAll(lesson, {Steps(12), Step(), Step()});
        const Changes changes = Do(lesson, Pick(c.p.x, c.p.y));
        const double w1 = std::sqrt(double(c.p.x) * c.p.x + double(c.p.y - 50) * (c.p.y - 50)) / 60;
        const double w2 = std::sqrt(double(c.p.x) * c.p.x + double(c.p.y - 150) * (c.p.y - 150)) / 60;
        EXPECT_DOUBLE_EQ(lesson.State().w1, w1);
        EXPECT_DOUBLE_EQ(lesson.State().w2, w2);
        EXPECT_EQ(lesson.Entry(1).text, c.text1);
        EXPECT_EQ(lesson.Entry(2).text, c.text2);
        EXPECT_EQ(lesson.Entry(1).arrowPosition, c.position1);
        EXPECT_EQ(lesson.Entry(2).arrowPosition, c.position2);
        EXPECT_TRUE(changes.entries);
        EXPECT_FALSE(changes.error);
        EXPECT_EQ(lesson.State().step, 0);
        EXPECT_EQ(lesson.State().n_steps, 12);
        EXPECT_TRUE(lesson.PanelDrawnWith() ==
                    (lesson::DrawnValues{lesson.State().w1, lesson.State().w2, 12, 0}));
        if (c.p.x > 1) ExpectPointOnMap(lesson, c.p, MapColour::ClickedLines);
        EXPECT_EQ(CountColour(lesson.Map(), MapColour::ConstructedLines), 0);
    }
}

// Presses outside the map, however far: the distances are taken all the
// same, the arrows keep positions far beyond their range (as far as 16 bits
// go), and the next step holds the distances in range again.
TEST(Map, PressesFarOutsideTheMap) {
    const raster::Point presses[] = {{-5, 100}, {250, 260}, {100000, -100000}, {-2000000, 2000000}};
    for (raster::Point p : presses) {
        SCOPED_TRACE(Describe(Pick(p.x, p.y)));
        Lesson lesson = Started();
        const Changes changes = Do(lesson, Pick(p.x, p.y));
        EXPECT_FALSE(changes.error);
        const double w1 = std::hypot(double(p.x), double(p.y - 50)) / 60;
        EXPECT_DOUBLE_EQ(lesson.State().w1, w1);
        EXPECT_EQ(lesson.Entry(1).text, lesson::DistanceText(lesson.State().w1));
        EXPECT_EQ(lesson.Entry(1).arrowPosition, int(std::min(std::lround(w1 * 100), 32767L)));
        EXPECT_TRUE(lesson.PanelDrawnWith() ==
                    (lesson::DrawnValues{lesson.State().w1, lesson.State().w2, 8, 0}));
        Do(lesson, Step());
        EXPECT_GE(lesson.State().w1, 1.0);
        EXPECT_LE(lesson.State().w1, 3.0);
    }
}

// The map's background is drawn afresh while the drawing calls are recorded,
// and otherwise taken from what was kept once it had been drawn twice: the
// two come out the same, pixel for pixel, whatever came before.
TEST(Map, KeptBackgroundsChangeNoPixel) {
    Lesson kept = Started();
    Lesson drawn = Started();
    std::vector<raster::CanvasOp> ops;
    drawn.RecordMap(&ops);
    const std::vector<Cmd> script = {Pick(100, 100), Pick(30, 90),     Arrow(1, kUp), Step(),
                                     Pick(150, 20),  Arrow(2, kDown),  Steps(12),     Pick(60, 150),
                                     Type(1, "2,5"), Step(),           Pick(199, 199), Arrow(1, kDown)};
    for (const Cmd& cmd : script) {
        SCOPED_TRACE(Describe(cmd));
        kept.Apply(cmd);
        drawn.Apply(cmd);
        ASSERT_TRUE(kept.Map() == drawn.Map());
    }
    drawn.RecordMap(nullptr);
    EXPECT_GE(ops.size(), script.size()) << "the recorded lesson drew its map each time";
}
