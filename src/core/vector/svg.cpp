/*
 * Writes a Drawing as one SVG text. SvgOf puts down the frame and a white ground, then walks the
 * shapes in order, so that later ones cover earlier ones, and Element turns each into its markup.
 * Pixel shapes pass through PngOf and Base64 into the text itself, so the picture needs no second
 * file.
 */
#include "core/vector/svg.h"

#include "core/vector/png.h"

#include <cstdio>

namespace vector {

namespace {
std::string ColourText(raster::Colour c) {
    // Room for the #, six digits and the closing zero: red 255, green 128, blue 0 give #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", raster::RedOf(c), raster::GreenOf(c), raster::BlueOf(c));
    return text;
}

// %g drops trailing zeros, so 3.0 is written as 3 and 12.5 as 12.5.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// One pass over the input, so the & of an entity just written is not escaped again. Quotes are
// replaced too because the language goes into an attribute. Bytes of multi-byte UTF-8 characters
// pass unchanged.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make four digits. A short last group is filled with = signs: the single byte "M"
    // gives TQ==.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

std::string Paint(const Shape& shape) {
    // "none" has to be written out, as SVG fills a shape in black when the attribute is absent.
    std::string out = " fill=\"" + (shape.fill ? ColourText(*shape.fill) : std::string("none")) + "\"";
    if (shape.strokeWidth > 0)
        out += " stroke=\"" + ColourText(shape.stroke) + "\" stroke-width=\"" + std::to_string(shape.strokeWidth) + "\"";
    return out;
}

std::string Element(const Shape& shape) {
    const raster::Rect& b = shape.box;
    switch (shape.kind) {
    case Shape::Lines: {
        const double in = PenOffset(shape.strokeWidth);
        std::string d;
        // The first point moves the pen and the others draw to it, as in "M1 1 L4 1".
        for (std::size_t i = 0; i < shape.points.size(); ++i)
            d += (i ? " L" : "M") + Number(shape.points[i].x + in) + " " + Number(shape.points[i].y + in);
        return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + ColourText(shape.stroke) +
               "\" stroke-width=\"" + std::to_string(shape.strokeWidth) + "\"/>";
    }
    case Shape::Rectangle: {
        const Outline o = OutlineOf(shape);
        return "<rect x=\"" + Number(o.x) + "\" y=\"" + Number(o.y) + "\" width=\"" + Number(o.width) +
               "\" height=\"" + Number(o.height) + "\"" + Paint(shape) + "/>";
    }
    case Shape::Ellipse: {
        const Outline o = OutlineOf(shape);
        // SVG wants centre and radii: an outline at x = 10 that is 6 wide gives cx 13 and rx 3.
        return "<ellipse cx=\"" + Number(o.x + o.width / 2) + "\" cy=\"" + Number(o.y + o.height / 2) +
               "\" rx=\"" + Number(o.width / 2) + "\" ry=\"" + Number(o.height / 2) + "\"" + Paint(shape) + "/>";
    }
    case Shape::Text: {
        std::string out;
        // For a text, `fill` is the ground behind the letters and `stroke` the letters' own
        // colour. The rectangle comes first so that it lies below them.
        if (shape.fill)
            out = "<rect x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top) + "\" width=\"" +
                  std::to_string(b.width) + "\" height=\"" + std::to_string(b.height) + "\" fill=\"" +
                  ColourText(*shape.fill) + "\"/>";
        // SVG places a text by its base line, not its top: top 20 and ascent 11 give y = 31.
        return out + "<text x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top + shape.ascent) +
               "\" font-size=\"" + std::to_string(shape.fontPixelSize) + "\" fill=\"" + ColourText(shape.stroke) +
               "\">" + Escaped(shape.text) + "</text>";
    }
    case Shape::Pixels:
        return "<image x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top) + "\" width=\"" +
               std::to_string(b.width) + "\" height=\"" + std::to_string(b.height) +
               "\" style=\"image-rendering:pixelated\" href=\"data:image/png;base64," +
               Base64(PngOf(shape.pixels, shape.shown)) + "\"/>";
    }
    return {};
}
}  // namespace

// `scale` enlarges only the outer width and height. The viewBox and all shapes keep the drawing's
// own units, so a width of 300 at scale 2 is shown 600 wide without touching a coordinate.
std::string SvgOf(const Drawing& drawing, int scale, const std::string& language) {
    const int w = drawing.size.width, h = drawing.size.height;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:lang=\"" +
                      Escaped(language) + "\" width=\"" + std::to_string(w * scale) + "\" height=\"" +
                      std::to_string(h * scale) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
                      std::to_string(h) +
                      "\" shape-rendering=\"crispEdges\" text-rendering=\"optimizeSpeed\" "
                      "font-family=\"DejaVu Sans, sans-serif\">\n"
                      "<title>Lurenta</title>\n";
    out += "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"#ffffff\"/>\n";
    // Each drawing's shapes in a group cut to its area.
    int clips = 0;
    // The clip of the group now being written; empty means that no group is open. Neighbouring
    // shapes with equal clips share a group, and a clip that comes back later gets a new one,
    // which keeps the painting order.
    raster::Rect open;
    for (const Shape& shape : drawing.shapes) {
        if (shape.clip != open) {
            // The old group ends before the next begins, so groups are not nested and clips do not
            // add up.
            if (!open.empty()) out += "</g>\n";
            open = shape.clip;
            if (!open.empty()) {
                // Counted up for each group, since url(#...) needs an id that is unique in the
                // document.
                const std::string id = "area" + std::to_string(++clips);
                out += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(open.left) + "\" y=\"" +
                       std::to_string(open.top) + "\" width=\"" + std::to_string(open.width) +
                       "\" height=\"" + std::to_string(open.height) + "\"/></clipPath>\n<g clip-path=\"url(#" +
                       id + ")\">\n";
            }
        }
        out += Element(shape) + "\n";
    }
    // The loop closes a group only when the clip changes, so the last one is still open here.
    if (!open.empty()) out += "</g>\n";
    return out + "</svg>\n";
}

}  // namespace vector
