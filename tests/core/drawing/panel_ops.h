#pragma once

// Reading the drawing calls and pixels of the phasor panel and the source
// map in tests, and a started panel to draw single rows and frames on.

#include "core/drawing/panel_drawing.h"
#include "core/elongation_table.h"
#include "core/lesson/lesson.h"
#include "core/raster/canvas.h"
#include "core/raster/pixel_buffer.h"
#include "core/simulation_state.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

// Readable failures: GoogleTest finds these by the argument's namespace.
namespace raster {
inline void PrintTo(const Point& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ')';
}
}  // namespace raster

namespace panel_test {

using raster::CanvasOp;
using raster::Colour;
using raster::Point;

inline constexpr Colour kRed = raster::Rgb(255, 0, 0);
inline constexpr Colour kBlue = raster::Rgb(0, 0, 255);
inline constexpr Colour kGreen = raster::Rgb(0, 128, 0);
inline constexpr Colour kBlack = raster::Rgb(0, 0, 0);
inline constexpr Colour kWhite = raster::Rgb(255, 255, 255);
inline constexpr Colour kGray = raster::Rgb(128, 128, 128);

// A LineTo call from where the pen stood, or the two corners a Rectangle
// or Ellipse call was given.
struct Line {
    Point from, to;
    bool operator==(const Line& o) const { return from == o.from && to == o.to; }
};
inline void PrintTo(const Line& l, std::ostream* os) {
    *os << '(' << l.from.x << ", " << l.from.y << ")-(" << l.to.x << ", " << l.to.y << ')';
}

inline Line lineOf(const CanvasOp& op) { return {{op.x1, op.y1}, {op.x2, op.y2}}; }
inline Line boxOf(const CanvasOp& op) { return lineOf(op); }

// LineTo calls drawn with this pen colour (and width, if given).
inline std::vector<Line> linesOf(const std::vector<CanvasOp>& ops, Colour colour, int width = 0) {
    std::vector<Line> result;
    for (const auto& op : ops)
        if (op.kind == CanvasOp::LineTo && op.penColor == colour &&
            (width == 0 || op.penWidth == width))
            result.push_back(lineOf(op));
    return result;
}

inline std::vector<CanvasOp> opsOfKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    std::vector<CanvasOp> result;
    for (const auto& op : ops)
        if (op.kind == kind) result.push_back(op);
    return result;
}

inline bool contains(const std::vector<Line>& lines, const Line& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The points a run of consecutive lines passes through, from the first
// line's start.
inline std::vector<Point> pathOf(const std::vector<Line>& lines) {
    std::vector<Point> points;
    if (lines.empty()) return points;
    points.push_back(lines.front().from);
    for (const auto& l : lines) points.push_back(l.to);
    return points;
}

// Right ends of the black axes drawn for the wave row at y, in the order
// drawn: every axis starts at x = 100 and is 140 px per wavelength long.
inline std::vector<int> axisEnds(const std::vector<CanvasOp>& ops, int y) {
    std::vector<int> ends;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo && op.x1 == 100 && op.y1 == y && op.y2 == y &&
            op.penColor == kBlack)
            ends.push_back(op.x2);
    return ends;
}

// ---- Pixels ---------------------------------------------------------------

// The pixels of `colour` inside `area`, row by row.
inline std::vector<Point> inkIn(const raster::PixelBuffer& image, Colour colour,
                                const raster::Rect& area) {
    std::vector<Point> found;
    const raster::Rect inside = area.intersected(image.rect());
    for (int y = inside.top; y <= inside.bottom(); ++y)
        for (int x = inside.left; x <= inside.right(); ++x)
            if (image.at(x, y) == colour) found.push_back({x, y});
    return found;
}

// Whether two pixels are the same or neighbours: a pen two pixels wide puts
// its second pixel on one side of the coordinate or the other.
inline bool near(Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Whether a pixel of `colour` lies on p or next to it.
inline bool inkNear(const raster::PixelBuffer& image, Colour colour, Point p) {
    return !inkIn(image, colour, {p.x - 1, p.y - 1, 3, 3}).empty();
}

// The pixel of `colour` within `radius` of `centre` farthest from it: the
// tip of a hand drawn from there. Pixels outside the phasor's circle are no
// part of its hand (a wide pen may leave one beyond the outline, where the
// next circle does not wipe it).
inline std::optional<Point> farthestInk(const raster::PixelBuffer& image, Colour colour,
                                        Point centre, int radius) {
    std::optional<Point> best;
    long bestDistance = -1;
    const raster::Rect box{centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1};
    for (const Point& p : inkIn(image, colour, box)) {
        const long dx = p.x - centre.x, dy = p.y - centre.y;
        const long d = dx * dx + dy * dy;
        if (d <= long(radius) * radius && d > bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// ---- A started panel ---------------------------------------------------------

inline Colour rowColour(int y) { return y == phasor::kRedRowY ? kRed : kBlue; }

// The phasor panel as a started lesson leaves it: its pixels, what its
// canvas carries and the wave state, copied, to draw single rows and frames
// on and read back the calls. Like the lesson's own panel it reaches over
// its own pixels and keeps the wave curves from frame to frame; drawn in
// full, it reaches far beyond and works every curve out afresh, so that
// nothing is left out.
class StartedPanel {
public:
    enum Reach { OwnPixels, InFull };

    explicit StartedPanel(Reach reach = OwnPixels) : inFull_(reach == InFull) {
        static const lesson::Lesson started = [] {
            lesson::Lesson lesson;
            lesson.Apply(lesson::command::StartUp{});
            return lesson;
        }();
        image_ = started.Panel();
        state_ = started.PanelCanvasState();
        sim = started.State();
        canvas_.setRecorder(&ops);
    }
    StartedPanel(const StartedPanel&) = delete;
    StartedPanel& operator=(const StartedPanel&) = delete;

    SimulationState sim;
    // The calls since the last record().
    std::vector<CanvasOp> ops;

    const raster::PixelBuffer& image() const { return image_; }
    raster::CanvasState& canvasState() { return state_; }
    PanelTarget target() {
        if (inFull_) return {canvas_, image_.size(), {-1000000, -1000000, 2000000, 2000000}, nullptr};
        return {canvas_, image_.size(), image_.rect(), &curves_};
    }
    void record() { ops.clear(); }

    void clear() { phasor::ClearPanel(target()); }
    // One frame for sim.step: both wave rows and the superposition row.
    void frame() {
        phasor::DrawWaveRow(target(), sim, 50, 30, sim.w1, kRed);
        phasor::DrawWaveRow(target(), sim, 130, 30, sim.w2, kBlue);
        phasor::DrawSuperposition(target(), sim, 230, 30, sim.w1, sim.w2);
    }
    // A cleared panel with the frame of step 0, as the lesson redraws it.
    void redrawAll() {
        clear();
        sim.step = 0;
        frame();
        sim.step_prev = sim.step;
    }
    // The next frame of a run, drawn over the last one.
    void nextFrame() {
        sim.step = AdvanceStep(sim.step, sim.n_steps);
        frame();
        sim.step_prev = sim.step;
    }

private:
    bool inFull_;
    raster::PixelBuffer image_;
    raster::CanvasState state_;
    raster::Canvas canvas_{image_, state_};
    phasor::ElongationTable curves_;
};

}  // namespace panel_test
