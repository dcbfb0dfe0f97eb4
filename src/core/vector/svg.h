#pragma once

#include "core/vector/vector_picture.h"

#include <string>

namespace vector {

// The drawing as an SVG document, `scale` times its size in pixels (the
// figures themselves are the same at every scale). A line of pixel width 1
// covers the pixel centres, so lines and outlines lie half a pixel in, and
// no edge is smoothed: rasterised at scale 1, the document gives the
// picture's pixels but where a font or a slanting line falls otherwise.
// `language` is the document's (xml:lang: "de", "en").
std::string SvgOf(const Drawing& drawing, int scale = 1, const std::string& language = "de");

}  // namespace vector
