// The picture's colour styles, read from rendered pictures: each pixel that
// the lesson's own colours draw in wave 1's red, wave 2's blue or the
// sum's green is looked up in the styled picture. Black and white must
// survive a grey printer; colour-blind safe must survive the three kinds
// of colour blindness, simulated with Machado, Oliveira and Fernandes'
// matrices (2009, severity 1), compared in CIELAB.

#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using raster::Colour;

picture::Content PictureOf(const picture::GivenOptions& given) {
    picture::OptionValues options;
    EXPECT_FALSE(picture::CheckOptions(given, options));
    lesson::Lesson lesson;
    picture::Content content;
    EXPECT_FALSE(picture::PictureForOptions(lesson, options.lesson, content));
    return content;
}

const Colour kRed = raster::Rgb(255, 0, 0), kBlue = raster::Rgb(0, 0, 255), kGreen = raster::Rgb(0, 128, 0);

// For each pixel of `standard` in `colour`: the colours the styled panel
// has there, and how many of them.
std::map<Colour, int> ColoursWhere(const raster::PixelBuffer& standard, const raster::PixelBuffer& styled, Colour colour) {
    std::map<Colour, int> found;
    for (int y = 0; y < standard.height(); ++y)
        for (int x = 0; x < standard.width(); ++x)
            if (standard.row(y)[x] == colour) ++found[styled.row(y)[x]];
    return found;
}

int CountOf(const raster::PixelBuffer& drawing, Colour colour) {
    int count = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) count += drawing.row(y)[x] == colour;
    return count;
}

// ImageMagick's -colorspace Gray: Rec. 709 luma of the sRGB values.
double GreyOf(Colour c) {
    return 0.212656 * raster::RedOf(c) + 0.715158 * raster::GreenOf(c) + 0.072186 * raster::BlueOf(c);
}

const picture::GivenOptions kLesson = {{"w1", "1,00"}, {"w2", "1,35"}, {"steps", "8"}, {"step", "3"}};

picture::GivenOptions With(const char* colours) {
    picture::GivenOptions given = kLesson;
    if (colours) given["colours"] = colours;
    return given;
}

TEST(ColourStyles, BlackAndWhiteWavesApartInGreyAndPattern) {
    const picture::Content standard = PictureOf(With(nullptr));
    const picture::Content bw = PictureOf(With("bw"));
    const auto wave1 = ColoursWhere(standard.panel, bw.panel, kRed);
    const auto wave2 = ColoursWhere(standard.panel, bw.panel, kBlue);
    const auto sum = ColoursWhere(standard.panel, bw.panel, kGreen);
    // Wave 1 solid: one grey everywhere it is drawn.
    ASSERT_EQ(wave1.size(), 1u);
    const Colour grey1 = wave1.begin()->first;
    // Wave 2 dashed: its grey, and gaps of white.
    ASSERT_EQ(wave2.size(), 2u);
    ASSERT_TRUE(wave2.count(raster::kWhite));
    const Colour grey2 = wave2.begin()->first == raster::kWhite ? wave2.rbegin()->first : wave2.begin()->first;
    EXPECT_GT(wave2.at(raster::kWhite), wave2.at(grey2) / 4) << "hardly a gap";
    EXPECT_GT(wave2.at(grey2), wave2.at(raster::kWhite) / 4) << "hardly a dash";
    // The sum bold: its grey where the green was, and as much again beside.
    ASSERT_EQ(sum.size(), 1u);
    const Colour grey3 = sum.begin()->first;
    EXPECT_GE(CountOf(bw.panel, grey3) - CountOf(standard.panel, raster::kBlack), sum.at(grey3) * 3 / 2);
    for (const auto& [a, b] : {std::pair{grey1, grey2}, {grey2, grey3}, {grey1, grey3}})
        EXPECT_GE(std::fabs(GreyOf(a) - GreyOf(b)), 60) << std::hex << a << " " << b;
    // Nothing of the lesson's wave colours is left, in the panel nor on the map.
    for (const Colour c : {kRed, kBlue, kGreen}) {
        EXPECT_EQ(CountOf(bw.panel, c), 0);
        EXPECT_EQ(CountOf(bw.map, c), 0);
    }
}

TEST(ColourStyles, BlackAndWhiteFieldKeepsCrestAndTroughApart) {
    const picture::Content standard = PictureOf(With(nullptr));
    picture::GivenOptions given = With("bw");
    given["field"] = "";
    picture::GivenOptions plain = kLesson;
    plain["field"] = "";
    const picture::Content field = PictureOf(plain), bw = PictureOf(given);
    // Crests orange, troughs purple in the lesson's colours: their greys
    // must not meet.
    std::set<int> crestGreys, troughGreys;
    for (int y = 0; y < field.map.height(); ++y)
        for (int x = 0; x < field.map.width(); ++x) {
            const Colour c = field.map.row(y)[x], g = bw.map.row(y)[x];
            if (c == raster::kWhite || standard.map.row(y)[x] != raster::kWhite) continue;
            const bool crest = raster::RedOf(c) > raster::BlueOf(c);
            (crest ? crestGreys : troughGreys).insert(int(std::lround(GreyOf(g))));
            EXPECT_EQ(raster::RedOf(g), raster::BlueOf(g)) << "no grey at " << x << ", " << y;
        }
    ASSERT_FALSE(crestGreys.empty());
    ASSERT_FALSE(troughGreys.empty());
    for (const int grey : crestGreys) EXPECT_EQ(troughGreys.count(grey), 0u) << grey;
    EXPECT_GE(*crestGreys.begin() - *troughGreys.begin(), 60) << "the deepest trough next to the highest crest";
}

// Machado et al. 2009, severity 1.0, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
const std::map<std::string, Matrix> kColourBlindness = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIELAB (D65) of linear RGB.
std::array<double, 3> Lab(const std::array<double, 3>& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::array<double, 3> Seen(Colour c, const Matrix& m) {
    const std::array<double, 3> in = {Linear(raster::RedOf(c) / 255.0), Linear(raster::GreenOf(c) / 255.0),
                                      Linear(raster::BlueOf(c) / 255.0)};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return Lab(out);
}

TEST(ColourStyles, ColourBlindSafeWavesStayApart) {
    const picture::Content standard = PictureOf(With(nullptr));
    const picture::Content cvd = PictureOf(With("cvd"));
    std::array<Colour, 3> waves{};
    int i = 0;
    for (const Colour c : {kRed, kBlue, kGreen}) {
        const auto found = ColoursWhere(standard.panel, cvd.panel, c);
        ASSERT_EQ(found.size(), 1u);
        waves[std::size_t(i++)] = found.begin()->first;
    }
    for (const Colour c : waves)
        EXPECT_FALSE(raster::RedOf(c) == raster::GreenOf(c) && raster::GreenOf(c) == raster::BlueOf(c))
            << std::hex << c << " is black or grey";
    for (const auto& [name, m] : kColourBlindness)
        for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = a + 1; b < 3; ++b) {
                const auto la = Seen(waves[a], m), lb = Seen(waves[b], m);
                const double distance = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                EXPECT_GE(distance, 20) << name << ": waves " << a + 1 << " and " << b + 1;
            }
}

}  // namespace
