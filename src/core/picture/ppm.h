#pragma once

#include "core/raster/pixel_buffer.h"

#include <string>

// A binary PPM (P6): the simplest file a picture can be written to without
// any library, read by every image tool.
std::string PpmOf(const raster::PixelBuffer& pixels);
