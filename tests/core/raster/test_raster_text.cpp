#include "picture.h"

#include "core/raster/text.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

using namespace raster;
using namespace raster_test;

// The cells and widths QFontMetrics gave for DejaVu Sans without smoothing
// at the sizes the program writes with. The widths hold the font's kerning
// ("AV" is two pixels narrower than "A" and "V") and ligatures ("fi"),
// and kerning only within a run of one script ("-y" kerns, but not after a
// Greek letter).
TEST(Text, CellsAsTheToolkitMeasuredThem) {
    struct Size {
        int pixelSize, ascent, height;
    };
    for (const Size& s : {Size{11, 10, 13}, Size{13, 12, 15}, Size{26, 24, 30}, Size{39, 36, 45},
                          Size{52, 48, 60}}) {
        EXPECT_TRUE(HasFontSize(s.pixelSize));
        EXPECT_EQ(MetricsOf(s.pixelSize).ascent, s.ascent) << s.pixelSize << " px";
        EXPECT_EQ(MetricsOf(s.pixelSize).height, s.height) << s.pixelSize << " px";
    }
    struct Width {
        int pixelSize;
        const char* text;
        int width;
    };
    const Width widths[] = {
        {11, "A", 8},   {11, "V", 8},   {11, "AV", 14},  {11, "f", 4},
        {11, "i", 3},   {11, "fi", 7},  {11, "-y", 10},  {11, "λ-y", 17},
        {11, "°", 6},   {13, "AV", 17}, {13, "fi", 8},   {13, "-y", 12},
        {13, "λ-y", 20}, {13, "°", 7},  {11, "Entfernung 1: 1,50 λ", 113},
        {13, "Entfernung 1: 1,50 λ", 134}, {11, "Schritte pro Periode: 16", 130},
        {13, "Schritte pro Periode: 16", 154}, {26, "Schritt: 3", 119}, {39, "Schritt: 3", 179},
        {52, "Schritt: 3", 238},        {11, "λ-T", 17},  {13, "λ-J", 16},  {52, "ff", 36},
        {11, "", 0},
    };
    for (const Width& w : widths)
        EXPECT_EQ(TextWidth(w.text, w.pixelSize), w.width) << w.pixelSize << " px \"" << w.text << "\"";
}

// A label as the panel writes it, against the toolkit's picture of it.
TEST(Text, LabelInTheCellWithASolidBrush) {
    struct Case {
        int pixelSize;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {11,
         {"..................", ".oooooooooooooo...", ".oooooooooooooo...", ".oo###ooo###ooo...",
          ".o#ooo#o##o##oo...", ".o#ooo#o#ooo#oo...", ".o#ooo#o#ooo#oo...", ".oo####o#ooo#oo...",
          ".ooooo#o#ooo#oo...", ".oooo#oo##o##oo...", ".o###oooo###ooo...", ".oooooooooooooo...",
          ".oooooooooooooo...", ".oooooooooooooo...", ".................."}},
        {13,
         {".....................", ".ooooooooooooooooo...", ".ooooooooooooooooo...",
          ".ooooooooooooooooo...", ".oo####oooo####ooo...", ".o##oo#oooo#oo#ooo...",
          ".o#oooo#oo#oooo#oo...", ".o#oooo#oo#oooo#oo...", ".o##oo##oo#oooo#oo...",
          ".oo###o#oo#oooo#oo...", ".oooooo#oo#oooo#oo...", ".o#ooo#oooo#oo#ooo...",
          ".oo###ooooo####ooo...", ".ooooooooooooooooo...", ".ooooooooooooooooo...",
          ".ooooooooooooooooo...", "....................."}},
    };
    for (const Case& c : cases) {
        Surface s(int(c.picture[0].size()), int(c.picture.size()));
        s.state.fontPixelSize = c.pixelSize;
        s.state.fontColour = kPen;
        s.canvas.TextOut(1, 1, "90");
        EXPECT_EQ(Picture(s.buffer), c.picture) << c.pixelSize << " px";
    }
}

TEST(Text, ClearBrushLeavesTheCellAlone) {
    Surface s(40, 20);
    s.state.fontColour = kPen;
    s.canvas.brush().setStyle(BrushStyle::Clear);
    s.canvas.TextOut(3, 2, "0");
    // Only the glyph: the "0" of the picture above, three pixels to the right.
    EXPECT_EQ(Inked(s.buffer), (Rect{4, 4, 5, 8}));
}

// Anything the table does not carry is the font's box, one glyph a
// character, malformed UTF-8 included; it neither throws nor reads past
// the text.
TEST(Text, UnknownCharactersShowTheBox) {
    const int box = TextWidth("\xE2\x82\xAC", 11);  // the euro sign
    EXPECT_EQ(box, 7);
    EXPECT_EQ(TextWidth("\xFF", 11), box);
    EXPECT_EQ(TextWidth("\xE2\x82", 11), box);  // cut short
    EXPECT_EQ(TextWidth("\xC0\xAF", 11), 2 * box - 1);  // overlong: two bad bytes, 2 x 6.59 px
    PixelBuffer b(20, 20, kBackground);
    DrawText(b, 2, 3, "\xE2\x82\xAC", 11, kPen);
    EXPECT_EQ(Inked(b), (Rect{3, 5, 6, 10}));
    for (int y = 5; y < 15; ++y)
        for (int x = 3; x < 9; ++x) {
            const bool outline = x == 3 || x == 8 || y == 5 || y == 14;
            EXPECT_EQ(b.at(x, y), outline ? kPen : kBackground) << x << ", " << y;
        }
}

TEST(Text, SizesNotCarriedTakeTheNearestOne) {
    EXPECT_FALSE(HasFontSize(12));
    EXPECT_EQ(MetricsOf(12).height, MetricsOf(11).height);  // as near as 13: the smaller
    EXPECT_EQ(MetricsOf(14).height, MetricsOf(13).height);
    EXPECT_EQ(MetricsOf(1000).height, MetricsOf(52).height);
    EXPECT_EQ(TextWidth("90", 0), TextWidth("90", 11));
}

TEST(Text, TextIsClippedToTheBuffer) {
    for (const Point far : {Point{-2000000000, 0}, Point{2000000000, 0}, Point{0, INT_MIN}, Point{0, INT_MAX}}) {
        PixelBuffer b(40, 20, kBackground);
        DrawText(b, far.x, far.y, "Schritt: 3", 13, kPen);
        EXPECT_TRUE(Inked(b).empty());
    }
    PixelBuffer b(40, 20, kBackground);
    DrawText(b, -3, 0, "90", 11, kPen);
    EXPECT_EQ(b.at(0, 6), kPen);  // the middle stroke of the 9, its left half cut off
    EXPECT_EQ(b.at(0, 2), kPen);  // and its top
    EXPECT_EQ(b.at(0, 3), kBackground);
}
