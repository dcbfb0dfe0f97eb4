#pragma once

#include "core/raster/pixel_buffer.h"

#include <cstdint>
#include <vector>

// The wave field of the source map: at every pixel the elongation of the
// summed wave of both sources at the current step, as a colour from trough
// to crest, white for none. Crests travel outward from step to step, and
// on the lines of minima (equal amplitudes) the colour stays white.
namespace source_map {

// Colour levels on either side of white; a level is the elongation as a
// share of the largest, rounded to eighths. Where the amplitudes are equal,
// a pixel that the lines of minima pass through (interference_lines.h)
// keeps less than a sixteenth of the largest elongation at every step, and
// stays white.
inline constexpr int kFieldLevels = 8;
inline constexpr raster::Colour kFieldCrest = raster::Rgb(240, 140, 20);
inline constexpr raster::Colour kFieldTrough = raster::Rgb(90, 60, 170);

// The colour of a level, -kFieldLevels (deepest trough) to kFieldLevels
// (highest crest): evenly from white.
raster::Colour FieldColour(int level);

// The field for source 2's phase shift (degrees) and relative amplitude, on
// a map of the given size: at each pixel the sum of both waves' phasors,
// as a share of the largest sum, in fixed point. Worked out once for the
// settings; each step then costs two products per pixel, in integers.
// Alike on every processor: square roots and the other double operations
// are rounded alike everywhere, and the cosines are settled in extended
// precision wherever a C library's could round otherwise.
// A wave's phasor e^(-i 2 pi turns) after it has come `turns` wavelengths,
// in fixed point (kFixedOne for a length of 1), alike on every processor.
inline constexpr int kFixedBits = 14;
inline constexpr double kFixedOne = double(1 << kFixedBits);
struct FixedPhasor {
    std::int16_t re;
    std::int16_t im;
};
FixedPhasor PathPhasor(double turns);

class WaveField {
public:
    WaveField(raster::Size size, int phase2, double amplitude2);
    // Any waves' field: the summed phasor at each pixel, row by row, as a
    // share of the largest sum, in fixed point.
    WaveField(raster::Size size, std::vector<std::int16_t> real, std::vector<std::int16_t> imaginary);

    int Phase2() const { return phase2_; }
    double Amplitude2() const { return amplitude2_; }

    // The level at pixel (x, y) at the step.
    int LevelAt(int x, int y, int step, int n_steps) const;

    // Over `area` of `shown`: the field's colour at the step where `drawn`
    // is white (the map's ground), else the drawn pixel. So wave fronts,
    // lines and P stay on top of it.
    void Paint(raster::PixelBuffer& shown, const raster::PixelBuffer& drawn, const raster::Rect& area,
               int step, int n_steps) const;

private:
    raster::Size size_;
    int phase2_ = 0;
    double amplitude2_ = 0;
    // The summed phasor at each pixel, row by row, scaled by 2^kFixedBits.
    std::vector<std::int16_t> real_;
    std::vector<std::int16_t> imaginary_;
};

}  // namespace source_map
