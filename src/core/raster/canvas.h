#pragma once

#include "core/raster/boxes.h"
#include "core/raster/pixel_buffer.h"

#include <string>
#include <string_view>
#include <vector>

// Drawing onto a pixel buffer with the lasting settings the program's
// drawings rely on: one pen, one brush, one font size and a current
// position, carried from one call to the next. These settings are a value
// of their own (CanvasState), held by whoever owns the buffer, so that a
// copy of a lesson carries them with its pixels.
//
// Box figures follow the classic convention: for Rectangle(x1, y1, x2, y2)
// and Ellipse(...) the figure covers x1..x2-1 and y1..y2-1, so the right and
// bottom edge of the box lie just outside it; outlined with the pen, filled
// with the brush unless it is clear. A 1-pixel LineTo leaves out its end
// point. No smoothing: every pixel takes the pen's, the brush's or the
// font's colour, the same on every processor.
namespace raster {

enum class BrushStyle { Solid, Clear };

struct Pen {
    Colour colour = kBlack;
    int width = 1;
    bool operator==(const Pen& o) const { return colour == o.colour && width == o.width; }
};

class Brush {
public:
    Colour color() const { return color_; }
    BrushStyle style() const { return style_; }
    // Choosing a colour makes a clear brush solid again.
    void setColor(Colour c) {
        color_ = c;
        style_ = BrushStyle::Solid;
    }
    // A clear brush forgets its colour: it becomes white.
    void setStyle(BrushStyle s) {
        style_ = s;
        if (s == BrushStyle::Clear) color_ = kWhite;
    }
    bool operator==(const Brush& o) const { return color_ == o.color_ && style_ == o.style_; }

private:
    Colour color_ = kWhite;
    BrushStyle style_ = BrushStyle::Solid;
};

// What a canvas carries from one call to the next. A fresh state has a
// black 1-pixel pen, a white solid brush, the 11-pixel font in black and
// the position (0, 0).
struct CanvasState {
    Pen pen;
    Brush brush;
    int fontPixelSize = 11;
    Colour fontColour = kBlack;
    Point position;
    bool operator==(const CanvasState& o) const {
        return pen == o.pen && brush == o.brush && fontPixelSize == o.fontPixelSize &&
               fontColour == o.fontColour && position == o.position;
    }
};

// One drawing call as it was made, with the pen and brush in force. Tests
// read these to check coordinates independently of how pixels are set.
struct CanvasOp {
    enum Kind { MoveTo, LineTo, Rectangle, Ellipse, TextOut } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // LineTo: from (x1,y1) to (x2,y2)
    Colour penColor = kBlack;
    int penWidth = 1;
    Colour brushColor = kWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
    std::string text;
    // TextOut: the font it was drawn in.
    int fontPixelSize = 11;
    Colour fontColour = kBlack;
};

// A canvas is a view: the buffer and the state it draws with, both owned
// elsewhere. Making one costs nothing.
class Canvas {
public:
    Canvas(PixelBuffer& target, CanvasState& state) : target_(target), state_(state) {}

    Pen& pen() { return state_.pen; }
    Brush& brush() { return state_.brush; }
    CanvasState& state() { return state_; }
    Point PenPos() const { return state_.position; }
    Size size() const { return target_.size(); }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The text (UTF-8) with the top-left corner of its cell at (x, y), in
    // the state's font size and colour; a solid brush fills the cell first.
    void TextOut(int x, int y, std::string_view text);

    // Every pixel changed since the canvas was made, or since the last
    // call, lies in these boxes (clipped to the buffer).
    Boxes TakeChangedArea();
    // While set, every call is appended to *log.
    void setRecorder(std::vector<CanvasOp>* log) { recorder_ = log; }

private:
    // Lines come one pixel step at a time from the wave traces, so the
    // common case of no recorder is decided here.
    void record(CanvasOp::Kind kind, int x1, int y1, int x2, int y2, std::string_view text = {}) {
        if (recorder_) append(kind, x1, y1, x2, y2, text);
    }
    void append(CanvasOp::Kind kind, int x1, int y1, int x2, int y2, std::string_view text);
    void changed(const Rect& area);
    // What a span writer set lies in the buffer already.
    void changedInside(const Rect& area) { changed_.add(area); }
    // The lines drawn since the last MoveTo go in as one box.
    void EndFigure();

    PixelBuffer& target_;
    CanvasState& state_;
    Boxes changed_;
    Rect figure_;
    std::vector<CanvasOp>* recorder_ = nullptr;
};

}  // namespace raster
