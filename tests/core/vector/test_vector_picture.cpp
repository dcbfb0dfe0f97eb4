// A picture as figures: the recorded drawing calls must stand for every
// pixel the canvas drew, so that only the layers drawn pixel by pixel are
// left as pixels; and the SVG must keep texts as text, escaped.

#include "core/lesson/lesson.h"
#include "core/picture/picture_options.h"
#include "core/vector/svg.h"
#include "core/vector/vector_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    picture::LessonOptions options;
    bool pixelLayer;  // the wave field or the lines of maxima and minima
};

std::vector<Case> Cases() {
    picture::LessonOptions distances;
    distances.w1 = "1,50";
    distances.w2 = "2,25";
    distances.presses = 3;
    picture::LessonOptions lines;
    lines.phase2 = 90;
    lines.lines = true;
    picture::LessonOptions field;
    field.field = true;
    field.presses = 2;
    picture::LessonOptions grating;
    grating.slits.SetGratingSlits(5);
    grating.slits.Choose(slits::Arrangement::Grating);
    grating.slits.SetDirection(12.5);
    picture::LessonOptions chain;
    chain.chain = true;
    chain.presses = 5;
    return {{"start", {}, false},        {"distances", distances, false}, {"chain", chain, false},
            {"grating", grating, false}, {"lines", lines, true},           {"field", field, true}};
}

int ShownCount(const vector::Shape& shape) {
    int n = 0;
    for (bool on : shape.shown) n += on;
    return n;
}

TEST(VectorPicture, TheCallsStandForEveryPixelButThePixelLayers) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        lesson::Lesson lesson;
        picture::Content content;
        vector::Recorded recorded;
        ASSERT_FALSE(vector::RecordPicture(lesson, c.options, content, recorded));
        ASSERT_FALSE(recorded.map.empty());
        ASSERT_FALSE(recorded.panel.empty());
        const vector::Drawing drawing = vector::DrawingOf(content, recorded);
        int layers = 0, texts = 0;
        for (const vector::Shape& shape : drawing.shapes) {
            if (shape.kind == vector::Shape::Text) ++texts;
            if (shape.kind != vector::Shape::Pixels) continue;
            ++layers;
            // On the map alone.
            EXPECT_LE(shape.box.left + shape.box.width, 200);
            EXPECT_LE(shape.box.top + shape.box.height, 200);
            EXPECT_GT(ShownCount(shape), 0);
        }
        EXPECT_EQ(layers, c.pixelLayer ? 1 : 0);
        EXPECT_GE(texts, 4);  // at least the lines of values
    }
}

TEST(VectorPicture, WithoutCallsThePictureIsPixels) {
    lesson::Lesson lesson;
    picture::Content content;
    vector::Recorded recorded;
    ASSERT_FALSE(vector::RecordPicture(lesson, {}, content, recorded));
    const vector::Drawing drawing = vector::DrawingOf(content, {});
    ASSERT_EQ(drawing.shapes.back().kind, vector::Shape::Pixels);
    const raster::Rect box = drawing.shapes.back().box;
    // The map's frame and the panel's are in it.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_GE(box.top + box.height, picture::kPanelPlace.y + 290);
}

bool Coloured(raster::Colour c) {
    return raster::RedOf(c) != raster::GreenOf(c) || raster::GreenOf(c) != raster::BlueOf(c);
}

// A part alone is that part of the whole picture, at every scale.
TEST(PicturePart, IsItsPlaceInTheWholePicture) {
    lesson::Lesson lesson;
    picture::Content content;
    vector::Recorded recorded;
    picture::LessonOptions options;
    options.presses = 3;
    ASSERT_FALSE(vector::RecordPicture(lesson, options, content, recorded));
    struct PartCase {
        picture::Part part;
        raster::Point place;
        raster::Size size;
    };
    for (const PartCase& c : {PartCase{picture::Part::Panel, picture::kPanelPlace, {650, 300}},
                              PartCase{picture::Part::Map, picture::kMapPlace, {200, 200}}}) {
        for (int scale : {1, 3}) {
            const raster::PixelBuffer whole = picture::Compose(content, scale);
            const raster::PixelBuffer part = picture::ComposePart(content, scale, c.part);
            ASSERT_EQ(part.size(), (raster::Size{c.size.width * scale, c.size.height * scale}));
            for (int y = 0; y < part.size().height; ++y)
                for (int x = 0; x < part.size().width; ++x)
                    ASSERT_EQ(part.row(y)[x], whole.row(c.place.y * scale + y)[c.place.x * scale + x]);
        }
        const vector::Drawing drawing = vector::DrawingOf(content, recorded, {}, c.part);
        EXPECT_EQ(drawing.size, c.size);
    }
}

// The blank panel keeps every pixel that no phasor, trace or sum covers,
// and has none of their colours left; the map stays as it is.
TEST(BlankTemplate, LeavesOutWhatIsDrawnInColourOnThePanel) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        lesson::Lesson lesson;
        picture::Content content;
        vector::Recorded recorded;
        ASSERT_FALSE(vector::RecordPicture(lesson, c.options, content, recorded));
        picture::Content blank = content;
        vector::Recorded blankCalls = recorded;
        vector::BlankTemplate(blank, blankCalls);
        EXPECT_EQ(blank.map.pixels(), content.map.pixels());
        int coloured = 0, kept = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 650; ++x) {
                const raster::Colour full = content.panel.row(y)[x], left = blank.panel.row(y)[x];
                coloured += Coloured(full);
                ASSERT_FALSE(Coloured(left)) << x << ", " << y;
                if (!Coloured(full)) {
                    ASSERT_EQ(left, full) << x << ", " << y;
                    ++kept;
                }
            }
        EXPECT_GT(coloured, 100);  // there were phasors to leave out
        EXPECT_GT(kept, 650 * 300 / 2);
        // The figures of the blank template stand for its pixels.
        for (const vector::Shape& shape : vector::DrawingOf(blank, blankCalls, {}, picture::Part::Panel).shapes)
            EXPECT_NE(shape.kind, vector::Shape::Pixels);
    }
}

TEST(VectorPicture, SvgKeepsTextsAsTextAndCutsEachDrawingToItsArea) {
    vector::Drawing drawing;
    drawing.size = {650, 522};
    vector::Shape text;
    text.kind = vector::Shape::Text;
    text.box = {10, 20, 50, 15};
    text.text = "a < b & \"c\" λ";
    text.fontPixelSize = 13;
    text.ascent = 12;
    drawing.shapes.push_back(text);
    vector::Shape line;
    line.points = {{0, 0}, {10, 5}};
    line.strokeWidth = 1;
    line.clip = {0, 222, 650, 300};
    drawing.shapes.push_back(line);
    const std::string svg = vector::SvgOf(drawing, 2, "en");
    EXPECT_NE(svg.find(">a &lt; b &amp; &quot;c&quot; λ</text>"), std::string::npos);
    EXPECT_NE(svg.find("x=\"10\" y=\"32\" font-size=\"13\""), std::string::npos);
    EXPECT_NE(svg.find("xml:lang=\"en\" width=\"1300\" height=\"1044\" viewBox=\"0 0 650 522\""), std::string::npos);
    EXPECT_NE(svg.find("d=\"M0.5 0.5 L10.5 5.5\""), std::string::npos);  // through pixel centres
    EXPECT_NE(svg.find("<clipPath id=\"area1\"><rect x=\"0\" y=\"222\" width=\"650\" height=\"300\"/>"),
              std::string::npos);
}

}  // namespace
