/*
 * Serialises a pixel buffer in memory: a text header, then three raw bytes per pixel.
 */
#include "core/picture/ppm.h"

std::string PpmOf(const raster::PixelBuffer& pixels) {
    std::string file = "P6\n" + std::to_string(pixels.width()) + " " +
                       std::to_string(pixels.height()) + "\n255\n";
    // Widened before multiplying, so a large picture cannot overflow int.
    file.reserve(file.size() + std::size_t(pixels.width()) * std::size_t(pixels.height()) * 3);
    for (raster::Colour c : pixels.pixels()) {
        file.push_back(char(raster::RedOf(c)));
        file.push_back(char(raster::GreenOf(c)));
        file.push_back(char(raster::BlueOf(c)));
    }
    return file;
}
