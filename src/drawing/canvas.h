#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A drawing surface with the lasting state the program's drawing code relies
// on: one pen, one brush, one font and a current position, all kept from one
// call to the next. Every call draws at once into the image it was given,
// without antialiasing, clipped to the image.
//
// Box figures follow the classic convention: for Rectangle(x1, y1, x2, y2)
// and Ellipse(...) the figure covers x1..x2-1 and y1..y2-1, so the right and
// bottom edge of the box lie just outside it. A 1-pixel LineTo leaves out its
// end point.

enum class BrushStyle { Solid, Clear };

struct CanvasPen {
    QColor Color{0, 0, 0};
    int Width = 1;
};

class CanvasBrush {
public:
    QColor color() const { return color_; }
    BrushStyle style() const { return style_; }
    // Choosing a colour makes a clear brush solid again.
    void setColor(const QColor& c) { color_ = c; style_ = BrushStyle::Solid; }
    // A clear brush forgets its colour: it becomes white.
    void setStyle(BrushStyle s) {
        style_ = s;
        if (s == BrushStyle::Clear) color_ = QColor(255, 255, 255);
    }

private:
    QColor color_{255, 255, 255};
    BrushStyle style_ = BrushStyle::Solid;
};

// One drawing call as it was made, with the pen and brush in force. Tests
// read these to check coordinates independently of how pixels are rasterised.
struct CanvasOp {
    enum Kind { MoveTo, LineTo, Rectangle, Ellipse, TextOut } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // LineTo: from (x1,y1) to (x2,y2)
    QColor penColor;
    int penWidth = 1;
    QColor brushColor;
    BrushStyle brushStyle = BrushStyle::Solid;
    QString text;
};

class TCanvas {
public:
    explicit TCanvas(QImage* target);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    CanvasPen Pen;
    CanvasBrush Brush;
    QFont Font;
    QColor FontColor{0, 0, 0};

    QPoint PenPos() const { return pos_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);

    // Called after every call that may have changed pixels, with an area
    // that holds every pixel it changed.
    void setChangeListener(std::function<void(const QRect&)> listener) {
        changed_ = std::move(listener);
    }
    // While set, every call is appended to *log.
    void setRecorder(std::vector<CanvasOp>* log) { recorder_ = log; }

private:
    void applyPen();
    void applyBrush();
    void record(CanvasOp::Kind kind, int x1, int y1, int x2, int y2, const QString& text = {});
    void notify(const QRect& area);

    QImage* target_;
    std::unique_ptr<QPainter> painter_;
    QPoint pos_{0, 0};
    std::function<void(const QRect&)> changed_;
    std::vector<CanvasOp>* recorder_ = nullptr;
};
