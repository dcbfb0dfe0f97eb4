#pragma once

#include <cstddef>
#include <cstdint>

// The glyphs the program carries, as laid out by dejavu_sans_glyphs.cpp
// (made by resources/glyphs/make_glyph_table.cpp). Distances along the line
// are in 1/64 pixel, as the text layout of the toolkit that drew these
// texts before counts them; bitmaps are in whole pixels.
namespace raster::glyphs {

struct Glyph {
    char32_t code;           // a code point; ligatures have their presentation form (U+FB00 ...)
    std::int16_t advance;    // 1/64 pixel
    std::int8_t left;        // from the pen position to the bitmap's first column
    std::int8_t top;         // from the base line to the bitmap's first row (above it: negative)
    std::uint8_t width;
    std::uint8_t height;
    // Rows top to bottom, each of (width + 7) / 8 bytes, the leftmost pixel
    // in the highest bit, written as two hex digits a byte.
    const char* bits;
};

// An extra distance between two neighbouring glyphs (codes as in Glyph).
struct Kerning {
    char32_t left;
    char32_t right;
    std::int16_t adjust;  // 1/64 pixel
};

struct FontSize {
    int pixelSize;
    int ascent;  // from the top of a text's cell to its base line
    int height;  // of the cell
    const Glyph* glyphs;  // sorted by code
    std::size_t glyphCount;
    const Kerning* kerning;  // sorted by (left, right)
    std::size_t kerningCount;
    const Glyph* box;  // drawn for every character the font does not carry
};

extern const FontSize kFontSizes[];
extern const std::size_t kFontSizeCount;

}  // namespace raster::glyphs
