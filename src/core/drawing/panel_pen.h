#pragma once

#include "core/elongation_table.h"
#include "core/raster/canvas.h"

#include <string_view>

#include <cstdint>

// Where the phasor panel draws: its canvas, the panel's own size (for the
// outline and frame), and the reach, the pixels a drawing can still change.
// Work that lies wholly outside the reach is skipped. The panel's reach is
// its own rectangle; a test can pass a much larger one to get the drawing
// done in full and compare.
// Where the panel's owner keeps the wave curves from frame to frame, if it
// does; without, each frame works them out afresh.
struct PanelTarget {
    raster::Canvas& canvas;
    raster::Size size;
    raster::Rect reach;
    phasor::ElongationTable* curves = nullptr;
};

// Draws onto the target's canvas from 64-bit coordinates. The drawing
// layer takes int coordinates, and far-away ends (a trace of 10^12
// wavelengths) neither fit into an int nor can change a pixel, so:
// - a line, box or text that lies wholly outside the reach (widened by a
//   margin that covers wide pens and text cells) is not drawn at all;
// - a horizontal or vertical line, and a rectangle, have their far ends
//   brought in to just beyond the reach, which leaves their pixels as they
//   were.
// Pen, brush and font are those of the canvas; the current position is kept
// here and handed to the canvas only when a line is drawn, so in the usual
// case the canvas sees exactly the calls the drawing makes.
class PanelPen {
public:
    explicit PanelPen(const PanelTarget& target);

    void MoveTo(std::int64_t x, std::int64_t y);
    void LineTo(std::int64_t x, std::int64_t y) {
        // The usual case, a line near the panel from where the canvas
        // stands: nothing to leave out or bring in.
        if (canvasThere_ && Near(x_, y_) && Near(x, y))
            canvas_.LineTo(int(x), int(y));
        else
            Line(x_, y_, x, y);
        x_ = x;
        y_ = y;
    }
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text);

    // How far beyond the reach a drawing can still change a pixel of it.
    static constexpr std::int64_t kMargin = 8;

    // Whether a box (inclusive corners, any order) comes within kMargin of
    // the reach.
    bool Touches(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;

    // The last x (and first x) of the reach widened by kMargin.
    std::int64_t ReachRight() const { return right_; }
    std::int64_t ReachLeft() const { return left_; }

private:
    // Within the reach widened by kMargin.
    bool Near(std::int64_t x, std::int64_t y) const {
        return x >= left_ && x <= right_ && y >= top_ && y <= bottom_;
    }
    std::int64_t ClampX(std::int64_t x) const;
    std::int64_t ClampY(std::int64_t y) const;
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    raster::Canvas& canvas_;
    // The reach widened by kMargin, inclusive.
    std::int64_t left_, top_, right_, bottom_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    bool canvasThere_ = true;  // the canvas's own position equals (x_, y_)
};
