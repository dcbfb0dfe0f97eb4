#include "core/picture/colour_styles.h"

#include "core/drawing/wave_field.h"

#include <array>
#include <optional>

namespace picture {

namespace {
using raster::Colour;

constexpr int kWhite = 255;

// Which wave a lesson colour belongs to, and how strongly: the lesson's
// pale wave fronts are its wave colour mixed with white.
enum class Family { Wave1, Wave2, Sum };
struct Belonging {
    Family family;
    int share;  // of the full colour, 0..255
};
std::optional<Belonging> BelongingOf(Colour c) {
    const int r = raster::RedOf(c), g = raster::GreenOf(c), b = raster::BlueOf(c);
    // Red and its mixes with white (the pale fronts of source 1).
    if (r == kWhite && g == b && g < kWhite) return Belonging{Family::Wave1, kWhite - g};
    // Blue, the darker blue of source 2's fronts, and their mixes with
    // white (pale fronts, fronts shaded by the amplitude).
    if (r == g && b > r && b >= 200) return Belonging{Family::Wave2, kWhite - r};
    // The sum's greens, and the map's green lines to P.
    if (r == 0 && b == 0 && g > 0) return Belonging{Family::Sum, kWhite};
    return std::nullopt;
}

// The wave field's colours, deepest trough first.
using FieldColours = std::array<Colour, 2 * source_map::kFieldLevels + 1>;
FieldColours FieldColoursNow() {
    FieldColours colours;
    for (int level = -source_map::kFieldLevels; level <= source_map::kFieldLevels; ++level)
        colours[std::size_t(level + source_map::kFieldLevels)] = source_map::FieldColour(level);
    return colours;
}
// The wave field's level of a colour, if it is one of the field's (not white).
std::optional<int> FieldLevelOf(Colour c, const FieldColours& field) {
    for (int level = -source_map::kFieldLevels; level <= source_map::kFieldLevels; ++level)
        if (level != 0 && field[std::size_t(level + source_map::kFieldLevels)] == c) return level;
    return std::nullopt;
}

Colour Grey(int level) { return raster::Rgb(level, level, level); }

// `full` mixed with white: share 255 is the full colour.
Colour Mixed(Colour full, int share) {
    const auto channel = [share](int c) { return kWhite - (kWhite - c) * share / kWhite; };
    return raster::Rgb(channel(raster::RedOf(full)), channel(raster::GreenOf(full)), channel(raster::BlueOf(full)));
}

// Black and white: the field's crests light greys, its troughs dark ones,
// so that neither passes for the other.
constexpr int kCrestGreyStep = 7;
constexpr int kTroughGreyStep = 22;
Colour FieldGrey(int level) {
    return Grey(kWhite - (level > 0 ? level * kCrestGreyStep : -level * kTroughGreyStep));
}

// Wave 2's dashes: a checkerboard turned against the pixel grid, so that a
// line in any direction runs through its light and dark cells by turns.
constexpr int kDashCell = 8;
constexpr int kFar = 1 << 20;  // keeps the sums positive for the division
constexpr bool OnDash(int x, int y) { return (((x + 2 * y + kFar) / kDashCell + (2 * x - y + kFar) / kDashCell) & 1) == 0; }

Colour Styled(Colour c, int x, int y, ColourStyle style, const FieldColours& field) {
    const WaveColours colours = WaveColoursOf(style);
    if (const auto belonging = BelongingOf(c)) {
        if (style == ColourStyle::BlackAndWhite && belonging->family == Family::Wave2 && !OnDash(x, y))
            return raster::kWhite;
        switch (belonging->family) {
        case Family::Wave1: return Mixed(colours.wave1, belonging->share);
        case Family::Wave2: return Mixed(colours.wave2, belonging->share);
        case Family::Sum: return colours.sum;
        }
    }
    if (style == ColourStyle::BlackAndWhite)
        if (const auto level = FieldLevelOf(c, field)) return FieldGrey(*level);
    return c;
}

bool IsSum(const raster::PixelBuffer& from, int x, int y) {
    if (x < 0 || y < 0 || x >= from.width() || y >= from.height()) return false;
    const auto belonging = BelongingOf(from.row(y)[x]);
    return belonging && belonging->family == Family::Sum;
}
}  // namespace

ColourStyle ColourStyleOf(const lesson::Lesson& lesson) { return ColourStyle(lesson.Colours()); }

const char* ColourStyleName(ColourStyle style) {
    switch (style) {
    case ColourStyle::BlackAndWhite: return "bw";
    case ColourStyle::ColourBlindSafe: return "cvd";
    case ColourStyle::Standard: break;
    }
    return "";
}

WaveColours WaveColoursOf(ColourStyle style) {
    switch (style) {
    case ColourStyle::BlackAndWhite: return {Grey(80), Grey(150), Grey(0)};
    case ColourStyle::ColourBlindSafe:
        return {raster::Rgb(213, 94, 0), raster::Rgb(0, 114, 178), raster::Rgb(204, 121, 167)};
    case ColourStyle::Standard: break;
    }
    return {raster::Rgb(255, 0, 0), raster::Rgb(0, 0, 255), raster::Rgb(0, 128, 0)};
}

void Restyle(const raster::PixelBuffer& from, raster::PixelBuffer& to, const raster::Rect& area,
             ColourStyle style) {
    const raster::Rect part = area.intersected(from.rect()).intersected(to.rect());
    const FieldColours field = FieldColoursNow();
    for (int y = part.top; y <= part.bottom(); ++y) {
        const Colour* in = from.row(y);
        Colour* out = to.row(y);
        for (int x = part.left; x <= part.right(); ++x) {
            if (style == ColourStyle::Standard) {
                out[x] = in[x];
                continue;
            }
            // The black-and-white sum two pixels wide, over the white
            // beside it only.
            if (style == ColourStyle::BlackAndWhite && in[x] == raster::kWhite &&
                (IsSum(from, x - 1, y) || IsSum(from, x, y - 1) || IsSum(from, x - 1, y - 1))) {
                out[x] = WaveColoursOf(style).sum;
                continue;
            }
            out[x] = in[x] == raster::kWhite ? in[x] : Styled(in[x], x, y, style, field);
        }
    }
}

raster::Colour StyledColour(raster::Colour colour, ColourStyle style) {
    if (style == ColourStyle::Standard || colour == raster::kWhite) return colour;
    static_assert(OnDash(0, 0), "a pixel on one of wave 2's dashes");
    return Styled(colour, 0, 0, style, FieldColoursNow());
}

raster::PixelBuffer Restyled(const raster::PixelBuffer& drawing, ColourStyle style) {
    if (style == ColourStyle::Standard) return drawing;
    raster::PixelBuffer styled = drawing;
    Restyle(drawing, styled, drawing.rect(), style);
    return styled;
}

}  // namespace picture
