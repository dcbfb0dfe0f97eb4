#pragma once

#include "core/raster/canvas.h"

#include <string>
#include <vector>

// Buffers as rows of characters, so that a failing comparison shows the
// picture: '#' the pen's colour, 'o' the brush's, '.' the background.
namespace raster_test {

inline constexpr raster::Colour kBackground = raster::Rgb(200, 210, 220);
inline constexpr raster::Colour kPen = raster::Rgb(255, 0, 0);
inline constexpr raster::Colour kBrush = raster::Rgb(0, 160, 0);

inline std::vector<std::string> Picture(const raster::PixelBuffer& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const raster::Colour c = b.at(x, y);
            row += c == kPen ? '#' : c == kBrush ? 'o' : c == kBackground ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The smallest rectangle holding every pixel that is not background.
inline raster::Rect Inked(const raster::PixelBuffer& b) {
    raster::Rect box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.at(x, y) != kBackground) box = box.united({x, y, 1, 1});
    return box;
}

// A buffer in the background colour with a canvas on it whose pen and
// brush have the test colours.
struct Surface {
    raster::PixelBuffer buffer;
    raster::CanvasState state;
    raster::Canvas canvas{buffer, state};
    Surface(int width, int height) : buffer(width, height, kBackground) {
        state.pen.colour = kPen;
        state.brush.setColor(kBrush);
    }
};

}  // namespace raster_test
