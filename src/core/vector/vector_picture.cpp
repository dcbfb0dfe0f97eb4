/*
 * Turns recorded canvas calls into a list of shapes and makes up for what shapes cannot give with
 * a layer of pixels. RecordPicture attaches the two lists of a Recorded to a lesson while the
 * picture is made; RecordedLike does so on a lesson of its own. DrawingOf converts those calls,
 * draws them again as pixels and compares the result with the picture. Calls and content must
 * therefore belong together, which is why BlankTemplate changes both.
 */
#include "core/vector/vector_picture.h"

#include "core/picture/lesson_pictures.h"
#include "core/picture/option_link.h"
#include "core/raster/text.h"

namespace vector {

namespace {
using raster::CanvasOp;

raster::Point Moved(raster::Point p, raster::Point by) { return {p.x + by.x, p.y + by.y}; }

// The calls again, on a white buffer of the drawing's size: the pixels the
// figures stand for.
raster::PixelBuffer Replayed(const std::vector<CanvasOp>& ops, raster::Size size) {
    raster::PixelBuffer pixels(size.width, size.height, raster::kWhite);
    raster::CanvasState state;
    raster::Canvas canvas(pixels, state);
    for (const CanvasOp& op : ops) {
        state.pen = {op.penColor, op.penWidth};
        state.brush.setColor(op.brushColor);
        state.brush.setStyle(op.brushStyle);
        state.fontPixelSize = op.fontPixelSize;
        state.fontColour = op.fontColour;
        // LineTo is given only its end, so the recorded start goes in as the current position.
        // Each call thus stands alone, and BlankTemplate can drop calls without moving the lines
        // after them.
        state.position = {op.x1, op.y1};
        switch (op.kind) {
        case CanvasOp::MoveTo: canvas.MoveTo(op.x1, op.y1); break;
        case CanvasOp::LineTo: canvas.LineTo(op.x2, op.y2); break;
        case CanvasOp::Rectangle: canvas.Rectangle(op.x1, op.y1, op.x2, op.y2); break;
        case CanvasOp::Ellipse: canvas.Ellipse(op.x1, op.y1, op.x2, op.y2); break;
        case CanvasOp::TextOut: canvas.TextOut(op.x1, op.y1, op.text); break;
        }
    }
    return pixels;
}

std::optional<raster::Colour> FillOf(const CanvasOp& op) {
    if (op.brushStyle == raster::BrushStyle::Clear) return std::nullopt;
    return op.brushColor;
}

Shape TextShape(raster::Point at, const std::string& text, int size, raster::Colour colour,
                std::optional<raster::Colour> ground) {
    Shape shape;
    shape.kind = Shape::Text;
    const raster::TextMetrics metrics = raster::MetricsOf(size);
    shape.box = {at.x, at.y, raster::TextWidth(text, size), metrics.height};
    shape.text = text;
    shape.fontPixelSize = size;
    shape.ascent = metrics.ascent;
    shape.stroke = colour;
    shape.fill = ground;
    return shape;
}

// The shapes of the calls, moved to where their drawing lies in the picture.
// Joined lines of one pen become one shape.
void AddShapes(std::vector<Shape>& shapes, const std::vector<CanvasOp>& ops, raster::Point at,
               raster::Size size) {
    const raster::Rect clip{at.x, at.y, size.width, size.height};
    const std::size_t first = shapes.size();
    // Points into `shapes`, where push_back may move the elements. It is therefore set anew after
    // each push_back of a line and cleared before any other shape is added.
    Shape* line = nullptr;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::LineTo) {
            const raster::Point from = Moved({op.x1, op.y1}, at), to = Moved({op.x2, op.y2}, at);
            if (from == to) continue;
            // A wide pen's segments are bands of their own, without joins.
            if (!line || op.penWidth > 1 || line->points.back() != from || line->stroke != op.penColor ||
                line->strokeWidth != op.penWidth) {
                // With a pen of width 1 and one colour, (0, 0) to (5, 0) and (5, 0) to (5, 3) give
                // one shape of three points; at width 2 they give two shapes of two points.
                shapes.push_back(Shape{});
                line = &shapes.back();
                line->stroke = op.penColor;
                line->strokeWidth = op.penWidth;
                line->points.push_back(from);
            }
            line->points.push_back(to);
            continue;
        }
        // A move does not end the line: the next segment brings its own start, which is compared
        // with the last point.
        if (op.kind == CanvasOp::MoveTo) continue;
        line = nullptr;
        if (op.kind == CanvasOp::TextOut) {
            shapes.push_back(TextShape(Moved({op.x1, op.y1}, at), op.text, op.fontPixelSize, op.fontColour, FillOf(op)));
            continue;
        }
        Shape shape;
        shape.kind = op.kind == CanvasOp::Rectangle ? Shape::Rectangle : Shape::Ellipse;
        const raster::Point corner = Moved({op.x1, op.y1}, at);
        shape.box = {corner.x, corner.y, op.x2 - op.x1, op.y2 - op.y1};
        shape.stroke = op.penColor;
        shape.strokeWidth = op.penWidth;
        shape.fill = FillOf(op);
        shapes.push_back(std::move(shape));
    }
    for (std::size_t i = first; i < shapes.size(); ++i) shapes[i].clip = clip;
}

// The pixels where `want` differs from `have`, cut to their box; none
// where they agree everywhere.
std::optional<Shape> Differences(const raster::PixelBuffer& want, const raster::PixelBuffer& have) {
    raster::Rect box;
    const raster::Size size = want.size();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (want.row(y)[x] != have.row(y)[x]) box = box.united({x, y, 1, 1});
    if (box.empty()) return std::nullopt;
    Shape shape;
    shape.kind = Shape::Pixels;
    shape.box = box;
    shape.pixels = raster::PixelBuffer(box.width, box.height);
    // One entry for each pixel, row by row: in a box 3 wide, (1, 2) is entry 7. The cast keeps the
    // product from being taken in int.
    shape.shown.assign(std::size_t(box.width) * box.height, false);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const raster::Colour c = want.row(box.top + y)[box.left + x];
            shape.pixels.row(y)[x] = c;
            shape.shown[std::size_t(y) * box.width + x] = c != have.row(box.top + y)[box.left + x];
        }
    return shape;
}
}  // namespace

Drawing DrawingOf(const picture::Content& content, const Recorded& recorded,
                  const picture::ValuesTexts& texts, picture::Part part) {
    using picture::Part;
    Drawing drawing;
    drawing.size = picture::PartSize(part);
    const bool whole = part == Part::All;
    if (part != Part::Panel)
        AddShapes(drawing.shapes, recorded.map, whole ? picture::kMapPlace : raster::Point{}, content.map.size());
    if (part != Part::Map)
        AddShapes(drawing.shapes, recorded.panel, whole ? picture::kPanelPlace : raster::Point{},
                  content.panel.size());
    // The figures in the picture's colours; wave 2's dashes and the bold
    // sum of black and white come with the pixels.
    for (Shape& shape : drawing.shapes) {
        shape.stroke = picture::StyledColour(shape.stroke, content.style);
        if (shape.fill) shape.fill = picture::StyledColour(*shape.fill, content.style);
    }
    // These come after the recolouring, so their black is not restyled. An empty line is left out
    // without moving the others, whose place follows from their number.
    for (int line = 0; whole && line < picture::kValuesLineCount; ++line) {
        const std::string text = picture::ValuesLine(content.values, line, texts);
        if (text.empty()) continue;
        drawing.shapes.push_back(TextShape(picture::ValuesTextPlace(line), text,
                                           picture::ValuesFontPixelSize(), raster::kBlack, std::nullopt));
    }
    // What the figures give against what the picture shows.
    const picture::Content figures{picture::Restyled(Replayed(recorded.map, content.map.size()), content.style),
                                   picture::Restyled(Replayed(recorded.panel, content.panel.size()), content.style),
                                   content.values, content.style};
    // Both sides are composed with the same values, style and texts, so they can differ only
    // through the map and the panel. The layer goes in last, since it has to cover the figures.
    if (auto pixels = Differences(picture::ComposePart(content, 1, part, texts),
                                  picture::ComposePart(figures, 1, part, texts)))
        drawing.shapes.push_back(std::move(*pixels));
    return drawing;
}

namespace {
bool Coloured(raster::Colour c) {
    return raster::RedOf(c) != raster::GreenOf(c) || raster::GreenOf(c) != raster::BlueOf(c);
}

// Whether a call paints in colour: its pen, its solid brush or its text.
bool PaintsInColour(const CanvasOp& op) {
    const bool filled = op.brushStyle == raster::BrushStyle::Solid &&
                        (op.kind == CanvasOp::Rectangle || op.kind == CanvasOp::Ellipse || op.kind == CanvasOp::TextOut);
    // A coloured fill is enough, even under a black outline or black text. The brush of a clear
    // figure or of a line does not count, as it paints nothing.
    if (filled && Coloured(op.brushColor)) return true;
    if (op.kind == CanvasOp::TextOut) return Coloured(op.fontColour);
    return op.kind != CanvasOp::MoveTo && Coloured(op.penColor);
}
}  // namespace

void BlankTemplate(picture::Content& content, Recorded& recorded) {
    std::vector<CanvasOp> kept;
    for (const CanvasOp& op : recorded.panel)
        if (!PaintsInColour(op)) kept.push_back(op);
    recorded.panel = std::move(kept);
    // The pixels are drawn again from the calls kept. If the old ones stayed, DrawingOf would find
    // the dropped figures missing and bring them back in its layer.
    content.panel = Replayed(recorded.panel, content.panel.size());
}

double PenOffset(int penWidth) { return penWidth <= 1 ? 0.5 : 0.0; }

Outline OutlineOf(const Shape& shape) {
    const double in = PenOffset(shape.strokeWidth);
    const raster::Rect& b = shape.box;
    // A box at (10, 20) of 8 x 5 pixels gives 10.5, 20.5, 7, 4 with a pen of 1: from the centre of
    // pixel 10 to that of pixel 17 across. With a pen of 2 it starts at 10, 20 with the same size.
    return {b.left + in, b.top + in, b.width - 1.0, b.height - 1.0};
}

std::optional<lesson::Message> RecordPicture(lesson::Lesson& lesson, const picture::LessonOptions& options,
                                             picture::Content& picture, Recorded& recorded) {
    lesson.RecordMap(&recorded.map);
    lesson.RecordPanel(&recorded.panel);
    auto error = picture::PictureForOptions(lesson, options, picture);
    // The lists belong to the caller and may go before the lesson does, so it must let go of them,
    // on an error too.
    lesson.RecordMap(nullptr);
    lesson.RecordPanel(nullptr);
    return error;
}

Recorded RecordedLike(const lesson::Lesson& shown) {
    picture::OptionValues values;
    Recorded recorded;
    // The options go through the text of a link and back, so only what a link carries reaches the
    // fresh lesson. On an error the record stays empty, and DrawingOf then has no map or panel
    // figures and compares with blank buffers.
    if (picture::CheckOptions(picture::ReadLinkQuery(picture::LinkQueryOf(shown)), values)) return recorded;
    lesson::Lesson fresh;
    picture::Content content;
    if (RecordPicture(fresh, values.lesson, content, recorded)) return {};
    return recorded;
}

}  // namespace vector
