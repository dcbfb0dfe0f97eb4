#include "core/drawing/wave_field.h"

#include "core/drawing/map_geometry.h"
#include "core/phasor_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace source_map {

namespace {
// Phasors of length up to 1 in 16 bits; the products of two in 32.
constexpr std::int64_t kFixedLimit = std::int64_t(1) << kFixedBits;

// Round(v * 2^14) of a value in [-1, 1], ties to even, for the double
// cosine or sine `fast` of `angle`: any C library's value lies within a
// few units in the last place of the true one, which decides the rounding
// unless it lies very near a half; there the extended value does.
std::int16_t Fixed(double fast, double angle, bool sine) {
    const double scaled = fast * kFixedOne;
    const double below = std::floor(scaled);
    if (std::fabs(scaled - below - 0.5) > 0x1p-20) return std::int16_t(scaled - below < 0.5 ? below : below + 1);
    const ext::Extended a(angle);
    const ext::Extended exact = (sine ? ext::Sin(a) : ext::Cos(a)) * ext::Extended(kFixedOne);
    return std::int16_t(ext::RoundClamped(exact, kFixedLimit));
}

// The phase lag of the path from a source to a pixel dx, dy away, with d
// the exact pixel distance.
FixedPhasor PathPhasor(int dx, int dy) {
    return source_map::PathPhasor(std::sqrt(double(dx) * dx + double(dy) * dy) / kPixelsPerWavelength);
}

// Rounded to the nearest whole number, halves up; alike everywhere.
std::int16_t Nearest(double v) { return std::int16_t(std::floor(v + 0.5)); }

// floor(a / 2^bits) for any sign: an arithmetic shift, which every
// compiler the program is built with does for a negative number (and
// C++20 requires).
constexpr std::int32_t FloorShift(std::int32_t a, int bits) { return a >> bits; }
static_assert(FloorShift(-1, 4) == -1 && FloorShift(-16, 4) == -1 && FloorShift(-17, 4) == -2,
              "the shift rounds down");
}  // namespace

FixedPhasor PathPhasor(double turns) {
    const double angle = (turns - std::floor(turns)) * double(ext::kTwoPi);
    return {Fixed(std::cos(angle), angle, false), std::int16_t(-Fixed(std::sin(angle), angle, true))};
}

raster::Colour FieldColour(int level) {
    const int n = std::clamp(level, -kFieldLevels, kFieldLevels);
    const raster::Colour full = n >= 0 ? kFieldCrest : kFieldTrough;
    const int share = std::abs(n);
    const auto mix = [&](int channel) { return 255 - (255 - channel) * share / kFieldLevels; };
    return raster::Rgb(mix(raster::RedOf(full)), mix(raster::GreenOf(full)), mix(raster::BlueOf(full)));
}

WaveField::WaveField(raster::Size size, int phase2, double amplitude2)
    : size_(size), phase2_(phase2), amplitude2_(amplitude2) {
    // The path phasors depend on dx and |dy| only: one table for both
    // sources.
    const int most = std::max({kSource1.y, kSource2.y, size.height - kSource1.y, size.height - kSource2.y});
    std::vector<FixedPhasor> paths(std::size_t(size.width) * std::size_t(most + 1));
    for (int x = 0; x < size.width; ++x)
        for (int a = 0; a <= most; ++a) paths[std::size_t(x) * (most + 1) + a] = PathPhasor(x - kSource1.x, a);
    const auto path = [&](int x, int dy) { return paths[std::size_t(x) * (most + 1) + std::size_t(std::abs(dy))]; };

    // Source 2 turned by its shift and scaled by its amplitude; the sum
    // divided by its largest length, 1 + amplitude2.
    const phasor::Direction shift = phasor::DirectionAtDegrees(phase2);
    const double c = double(shift.cos), s = double(shift.sin), a = amplitude2, whole = 1 + amplitude2;
    real_.resize(std::size_t(size.width) * std::size_t(size.height));
    imaginary_.resize(real_.size());
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const FixedPhasor p1 = path(x, y - kSource1.y), p2 = path(x, y - kSource2.y);
            const double re = p1.re + a * (c * p2.re - s * p2.im);
            const double im = p1.im + a * (s * p2.re + c * p2.im);
            const std::size_t i = std::size_t(y) * std::size_t(size.width) + std::size_t(x);
            real_[i] = Nearest(re / whole);
            imaginary_[i] = Nearest(im / whole);
        }
}

WaveField::WaveField(raster::Size size, std::vector<std::int16_t> real, std::vector<std::int16_t> imaginary)
    : size_(size), real_(std::move(real)), imaginary_(std::move(imaginary)) {}

namespace {
struct StepPhasor {
    std::int32_t c;
    std::int32_t s;
};
StepPhasor StepPhasorOf(int step, int n_steps) {
    const phasor::Direction d = phasor::DirectionAtStep(step, n_steps);
    const ext::Extended one(kFixedOne);
    return {std::int32_t(ext::RoundClamped(d.cos * one, kFixedLimit)),
            std::int32_t(ext::RoundClamped(d.sin * one, kFixedLimit))};
}

// The elongation Re(e^(i phi) z) in levels: kFieldLevels * (c re - s im),
// rounded, halves up. Both factors are at most 2^14, so the products and
// their difference stay below 2^29.
constexpr int kLevelShift = 2 * kFixedBits - 3;  // 2^28 / kFieldLevels
static_assert(kFieldLevels == 1 << 3, "a level is 2^(2 * kFixedBits - 3)");
int Level(const StepPhasor& at, std::int16_t re, std::int16_t im) {
    const std::int32_t e = at.c * re - at.s * im;  // scaled by 2^28
    const std::int32_t level = FloorShift(e + (1 << (kLevelShift - 1)), kLevelShift);
    return std::clamp<std::int32_t>(level, -kFieldLevels, kFieldLevels);
}
}  // namespace

int WaveField::LevelAt(int x, int y, int step, int n_steps) const {
    const std::size_t i = std::size_t(y) * std::size_t(size_.width) + std::size_t(x);
    return Level(StepPhasorOf(step, n_steps), real_[i], imaginary_[i]);
}

void WaveField::Paint(raster::PixelBuffer& shown, const raster::PixelBuffer& drawn,
                      const raster::Rect& area, int step, int n_steps) const {
    const raster::Rect part = area.intersected(shown.rect()).intersected({0, 0, size_.width, size_.height});
    if (part.empty()) return;
    const StepPhasor at = StepPhasorOf(step, n_steps);
    std::array<raster::Colour, 2 * kFieldLevels + 1> colours;
    for (int level = -kFieldLevels; level <= kFieldLevels; ++level) colours[level + kFieldLevels] = FieldColour(level);
    const raster::Colour ground = raster::kWhite;
    // A row's levels first, in a loop the compiler can run several pixels
    // at a time; then the colours where the map shows its ground.
    std::vector<std::int32_t> levels(std::size_t(part.width));
    for (int y = part.top; y <= part.bottom(); ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(size_.width) + std::size_t(part.left);
        const std::int16_t* re = real_.data() + row;
        const std::int16_t* im = imaginary_.data() + row;
        for (int i = 0; i < part.width; ++i) levels[std::size_t(i)] = Level(at, re[i], im[i]);
        const raster::Colour* from = drawn.row(y) + part.left;
        raster::Colour* to = shown.row(y) + part.left;
        for (int i = 0; i < part.width; ++i)
            to[i] = from[i] != ground ? from[i] : colours[std::size_t(levels[std::size_t(i)] + kFieldLevels)];
    }
}

}  // namespace source_map
