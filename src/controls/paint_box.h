#pragma once

#include "drawing/canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

// A drawing area of fixed size. The program draws into its picture through
// Canvas at any time, not only when the window system asks for a repaint;
// the widget merely shows the picture. Every drawing call schedules a
// repaint of what it changed, which the event loop carries out.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    TPaintBox(QWidget* parent, int width, int height);
    ~TPaintBox() override;

    TCanvas& Canvas() { return *canvas_; }
    const QImage& picture() const { return image_; }

signals:
    // Picture pixels that a drawing call changed; other views of the
    // picture follow it by this.
    void pictureChanged(const QRect& area);
    // Window coordinates of the press, in picture pixels.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void markDirty(const QRect& area);
    QRect toWidgetRect(const QRect& pictureArea) const;

    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
    QRect dirty_;  // picture area changed since it was last shown
};
