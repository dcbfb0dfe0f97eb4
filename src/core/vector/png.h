#pragma once

#include "core/raster/pixel_buffer.h"

#include <string>
#include <vector>

namespace vector {

// A PNG of the pixels (RGBA, 8 bits a channel), the pixels whose `shown`
// entry is false fully transparent; `shown` is row by row, one entry a
// pixel. Uncompressed (stored deflate blocks): the layers that need it are
// small, and the engine carries no compressor.
std::string PngOf(const raster::PixelBuffer& pixels, const std::vector<bool>& shown);

}  // namespace vector
