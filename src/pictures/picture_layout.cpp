#include "pictures/picture_layout.h"

#include "window/control_layout.h"
#include "lesson/lesson.h"
#include "drawing/window_style.h"
#include "lesson/number_text.h"

#include <QPainter>

namespace {
// The values stand in the free place right of the map, a little apart from
// it, at the size of the panel's larger texts.
constexpr int kValuesGap = 24;
constexpr int kValuesTop = 16;
constexpr int kValuesFontPx = 13;
constexpr int kValuesLineHeight = 20;

}  // namespace

PictureContent ContentOf(const Lesson& lesson) {
    // copy(): a plain copy would share the pixels the lesson's canvases keep
    // drawing into.
    // The caption states what the panel shows.
    const Lesson::DrawnValues& drawn = lesson.PanelDrawnWith();
    return PictureContent{lesson.MapImage().copy(), lesson.PanelImage().copy(), drawn.w1, drawn.w2,
                          drawn.n_steps, drawn.step};
}

QPoint MapPlace() { return QPoint(0, 0); }

QPoint PanelPlace() {
    return LayoutOf("PB1").geometry.topLeft() - LayoutOf("PB2").geometry.topLeft();
}

QSize PictureSize() {
    const QRect map(MapPlace(), LayoutOf("PB2").geometry.size());
    const QRect panel(PanelPlace(), LayoutOf("PB1").geometry.size());
    return (map | panel).size();
}

QStringList ValuesLines(const Lesson::DrawnValues& values) {
    return {QStringLiteral("Entfernung 1: %1 λ").arg(NumberText(values.w1)),
            QStringLiteral("Entfernung 2: %1 λ").arg(NumberText(values.w2)),
            QStringLiteral("Schritte pro Periode: %1").arg(values.n_steps),
            QStringLiteral("Schritt: %1").arg(values.step)};
}

QStringList ValuesLines(const PictureContent& content) {
    return ValuesLines(Lesson::DrawnValues{content.w1, content.w2, content.n_steps, content.step});
}

QRect ValuesArea() {
    const int left = MapPlace().x() + LayoutOf("PB2").geometry.width();
    return QRect(QPoint(left, 0), QPoint(PictureSize().width() - 1, PanelPlace().y() - 1));
}

void DrawBlocks(QPainter& painter, const QImage& drawing, QPoint place, int scale,
                const QRect& area) {
    const QRect part = area & drawing.rect();
    if (part.isEmpty()) return;
    // Scaled as an image of its own: nearest-neighbour scaling of a whole
    // image by a whole factor gives exact blocks.
    painter.drawImage((place + part.topLeft()) * scale,
                      drawing.copy(part).scaled(part.size() * scale, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation));
}

void DrawValues(QPainter& painter, const QStringList& lines, int scale) {
    const QRect area = ValuesArea();
    painter.fillRect(QRect(area.topLeft() * scale, area.size() * scale), Qt::white);
    QFont font = WindowFont();
    font.setPixelSize(kValuesFontPx * scale);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int x = (area.left() + kValuesGap) * scale;
    int y = kValuesTop * scale + painter.fontMetrics().ascent();
    for (const QString& line : lines) {
        painter.drawText(QPoint(x, y), line);
        y += kValuesLineHeight * scale;
    }
}

QImage ComposePicture(const PictureContent& content, int scale) {
    QImage picture(PictureSize() * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawBlocks(painter, content.map, MapPlace(), scale, content.map.rect());
    DrawBlocks(painter, content.panel, PanelPlace(), scale, content.panel.rect());
    DrawValues(painter, ValuesLines(content), scale);
    return picture;
}
