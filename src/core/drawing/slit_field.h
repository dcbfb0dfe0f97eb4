#pragma once

#include "core/drawing/wave_field.h"
#include "core/slits/slit_setup.h"

// The wave field of a slit arrangement's map (arrangement_drawing.h): left
// of the wall the plane wave coming in, right of it the sum of the waves
// of every source on the wall (each slit's, or each strip's of a slit of
// some width), each of the same amplitude, in phase with the plane wave
// where it meets the wall. Colours and levels as the two sources' field.
namespace slits {

source_map::WaveField SlitField(raster::Size size, const SlitGeometry& geometry);

}  // namespace slits
