#pragma once

#include "controls/drag_start.h"

#include <QImage>
#include <QRegion>
#include <QWidget>


// A drawing area of fixed size that shows a picture drawn elsewhere, at any
// time, not only when the window system asks for a repaint. Each change
// told to it schedules a repaint of what changed, which the event loop
// carries out. Given a focus policy, it shows the style's focus frame while
// it has the keyboard focus.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, int width, int height);
    ~PictureBox() override;

    const QImage& picture() const { return image_; }
    // The picture to show: an image that its owner keeps drawing into.
    void setPicture(const QImage& picture);
    // Pixels of the picture that changed.
    void showChanged(const QRegion& area);

signals:
    // Picture pixels that a drawing call changed; other views of the
    // picture follow it by this.
    void pictureChanged(const QRegion& area);
    // Window coordinates of the press, in picture pixels.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The pointer moved with a button held, and was let go: in picture
    // pixels too, also beyond the area (the area keeps the pointer while a
    // button is held). Moves count from the platform's drag distance on, so
    // that a click with a shaky hand stays a click.
    void mouseDragged(int x, int y);
    void mouseReleased(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect toWidgetRect(const QRect& pictureArea) const;
    QRegion toWidgetRegion(const QRegion& pictureArea) const;
    static QPoint toPicturePixel(QPointF position);

    QImage image_;
    DragStart drag_;
};
