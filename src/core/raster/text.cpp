#include "core/raster/text.h"

#include "core/raster/glyph_table.h"
#include "core/raster/span_writer.h"
#include "core/raster/text_drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace raster {

namespace {

using glyphs::FontSize;
using glyphs::Glyph;

// A size the table does not carry takes the nearest one (the smaller of
// two as near), so that a text never vanishes.
const FontSize& SizeFor(int pixelSize) {
    const FontSize* best = &glyphs::kFontSizes[0];
    for (std::size_t i = 0; i < glyphs::kFontSizeCount; ++i) {
        const FontSize& f = glyphs::kFontSizes[i];
        const long distance = std::labs(long(f.pixelSize) - pixelSize);
        const long bestDistance = std::labs(long(best->pixelSize) - pixelSize);
        if (distance < bestDistance || (distance == bestDistance && f.pixelSize < best->pixelSize))
            best = &f;
    }
    return *best;
}

// UTF-8 to code points; a malformed sequence is one U+FFFD, which the
// table does not carry, so it shows as the box.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            code = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (; j < s.size() && j <= i + std::size_t(extra); ++j) {
            const unsigned char cc = static_cast<unsigned char>(s[j]);
            if ((cc & 0xC0) != 0x80) break;
            code = (code << 6) | (cc & 0x3F);
        }
        const bool complete = j == i + 1 + std::size_t(extra);
        const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        const bool invalid = (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF;
        out.push_back(complete && !overlong && !invalid ? code : char32_t(0xFFFD));
        i = complete ? j : std::max(j, i + 1);
    }
    return out;
}

const Glyph* Find(const FontSize& f, char32_t code) {
    const Glyph* end = f.glyphs + f.glyphCount;
    const Glyph* g =
        std::lower_bound(f.glyphs, end, code, [](const Glyph& a, char32_t c) { return a.code < c; });
    return g != end && g->code == code ? g : nullptr;
}

int KerningOf(const FontSize& f, char32_t left, char32_t right) {
    const glyphs::Kerning* end = f.kerning + f.kerningCount;
    const glyphs::Kerning* k = std::lower_bound(
        f.kerning, end, std::make_pair(left, right), [](const glyphs::Kerning& a, const auto& key) {
            return a.left != key.first ? a.left < key.first : a.right < key.second;
        });
    return k != end && k->left == left && k->right == right ? k->adjust : 0;
}

// The toolkit shaped a text in runs of one script and kerned only within
// a run: digits, spaces and signs join the run they stand in (at the start,
// the first letter's), a letter of another script begins a new one. The
// table's letters are Latin but for the Greek lambda.
enum class Script { Common, Latin, Greek };

Script ScriptOf(char32_t c) {
    if (c == 0x3BB) return Script::Greek;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC ||
        c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF || (c >= 0xFB00 && c <= 0xFB04))
        return Script::Latin;
    return Script::Common;
}

struct Placed {
    const Glyph* glyph;
    std::int64_t x;  // pen position, 1/64 pixel
};

// The ligatures the font forms, longest first, as the shaping took them.
struct Ligature {
    char32_t text[3];
    int length;
    char32_t code;
};
constexpr Ligature kLigatures[] = {{{'f', 'f', 'i'}, 3, 0xFB03},
                                   {{'f', 'f', 'l'}, 3, 0xFB04},
                                   {{'f', 'f', 0}, 2, 0xFB00},
                                   {{'f', 'i', 0}, 2, 0xFB01},
                                   {{'f', 'l', 0}, 2, 0xFB02}};

std::vector<Placed> Layout(const FontSize& f, std::string_view utf8, std::int64_t* end) {
    const std::vector<char32_t> codes = Decode(utf8);
    std::vector<Placed> placed;
    std::int64_t pen = 0;
    Script run = Script::Common;
    char32_t previous = 0;
    for (std::size_t i = 0; i < codes.size();) {
        const Glyph* glyph = nullptr;
        std::size_t length = 1;
        for (const Ligature& lig : kLigatures) {
            if (i + std::size_t(lig.length) > codes.size()) continue;
            if (!std::equal(lig.text, lig.text + lig.length, codes.begin() + std::ptrdiff_t(i))) continue;
            glyph = Find(f, lig.code);
            if (glyph) {
                length = std::size_t(lig.length);
                break;
            }
        }
        if (!glyph) glyph = Find(f, codes[i]);
        // The box: no kerning, and no script of its own.
        const char32_t code = glyph ? glyph->code : 0;
        if (!glyph) glyph = f.box;
        const Script script = ScriptOf(code);
        const bool newRun = script != Script::Common && run != Script::Common && script != run;
        if (script != Script::Common) run = script;
        if (!placed.empty() && !newRun) pen += KerningOf(f, previous, code);
        placed.push_back({glyph, pen});
        pen += glyph->advance;
        previous = code;
        i += length;
    }
    *end = pen;
    return placed;
}

int Nibble(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

}  // namespace

bool HasFontSize(int pixelSize) {
    for (std::size_t i = 0; i < glyphs::kFontSizeCount; ++i)
        if (glyphs::kFontSizes[i].pixelSize == pixelSize) return true;
    return false;
}

TextMetrics MetricsOf(int pixelSize) {
    const FontSize& f = SizeFor(pixelSize);
    return {f.ascent, f.height};
}

int TextWidth(std::string_view utf8, int pixelSize) {
    std::int64_t end = 0;
    Layout(SizeFor(pixelSize), utf8, &end);
    // The cell ends at the whole pixel nearest the pen's last position.
    return int(FloorDiv(end + 32, 64));
}

Rect DrawTextInBox(PixelBuffer& target, int x, int y, std::string_view utf8, int pixelSize,
                   Colour colour) {
    const FontSize& f = SizeFor(pixelSize);
    std::int64_t end = 0;
    Rect inked;
    const std::int64_t baseline = std::int64_t(y) + f.ascent;
    for (const Placed& p : Layout(f, utf8, &end)) {
        const Glyph& g = *p.glyph;
        if (g.width == 0 || g.height == 0) continue;
        // A glyph stands at the whole pixel at or left of its position,
        // with the bitmap it has there.
        const std::int64_t left = x + FloorDiv(p.x, 64) + g.left;
        const std::int64_t top = baseline + g.top;
        const int rowBytes = (g.width + 7) / 8;
        for (int r = 0; r < g.height; ++r) {
            const std::int64_t py = top + r;
            if (py < 0 || py >= target.height()) continue;
            for (int c = 0; c < g.width; ++c) {
                const char* byte = g.bits + 2 * (r * rowBytes + c / 8);
                const int value = Nibble(byte[0]) * 16 + Nibble(byte[1]);
                if (!(value & (0x80 >> (c % 8)))) continue;
                const std::int64_t px = left + c;
                if (px < 0 || px >= target.width()) continue;
                target.set(int(px), int(py), colour);
            }
        }
        const Rect box{int(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)),
                       int(std::clamp<std::int64_t>(top, INT32_MIN, INT32_MAX)), g.width, g.height};
        inked = inked.united(box.intersected(target.rect()));
    }
    return inked;
}

void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, int pixelSize, Colour colour) {
    DrawTextInBox(target, x, y, utf8, pixelSize, colour);
}

}  // namespace raster
