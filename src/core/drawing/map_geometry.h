#pragma once

#include "core/point_construction.h"
#include "core/raster/pixel_buffer.h"

#include <optional>

// Geometry and colours of the source map: two sources 100 px apart at the
// left edge of a 200 x 200 map, 60 px per wavelength.
inline constexpr raster::Size kMapSize{200, 200};
inline constexpr raster::Point kSource1{source_map::kSourceX, source_map::kSource1Y};
inline constexpr raster::Point kSource2{source_map::kSourceX, source_map::kSource2Y};
// Wave fronts every half wavelength, out to three wavelengths.
inline constexpr int kWaveFrontSpacing = 30;
inline constexpr int kWaveFrontCount = 6;

namespace MapColour {
inline constexpr raster::Colour Frame = raster::Rgb(128, 128, 128);
inline constexpr raster::Colour Background = raster::Rgb(255, 255, 255);
inline constexpr raster::Colour Source1Whole = raster::Rgb(255, 0, 0);
inline constexpr raster::Colour Source1Half = raster::Rgb(255, 174, 174);
inline constexpr raster::Colour Source2Whole = raster::Rgb(0, 0, 200);
inline constexpr raster::Colour Source2Half = raster::Rgb(160, 160, 255);
inline constexpr raster::Colour ConstructedLines = raster::Rgb(0, 150, 0);
inline constexpr raster::Colour ClickedLines = raster::Rgb(0, 128, 0);
}  // namespace MapColour

// The point P at distances w1, w2 (wavelengths) from the two sources, on the
// right of them, by the law of cosines in the triangle source 1, source 2,
// P, worked in whole pixels. Nothing when the triangle cannot exist: when
// the two rounded radii differ by more than the 100 px between the sources
// (|cos| > 1; exactly 1 still gives a point, on the line through the
// sources).
std::optional<raster::Point> ConstructPointP(double w1, double w2);

// Distance in wavelengths of the pixel (x, y) from a source, unrounded.
double DistanceFromSource(int x, int y, raster::Point source);

// The pixel of the map nearest to p (which may lie anywhere) at whose
// distances from both sources P can stand: each from 1 to 3 wavelengths, the
// fields' range. p itself where it is one. Of several equally near, the
// first row by row.
raster::Point NearestPointInWorkingRange(raster::Point p);
