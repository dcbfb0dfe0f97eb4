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

QImage Blocks(const QImage& image, int scale) {
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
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

QStringList ValuesLines(const PictureContent& content) {
    return {QStringLiteral("Entfernung 1: %1 λ").arg(NumberText(content.w1)),
            QStringLiteral("Entfernung 2: %1 λ").arg(NumberText(content.w2)),
            QStringLiteral("Schritte pro Periode: %1").arg(content.n_steps),
            QStringLiteral("Schritt: %1").arg(content.step)};
}

QImage ComposePicture(const PictureContent& content, int scale) {
    QImage picture(PictureSize() * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(MapPlace() * scale, Blocks(content.map, scale));
    painter.drawImage(PanelPlace() * scale, Blocks(content.panel, scale));

    QFont font = WindowFont();
    font.setPixelSize(kValuesFontPx * scale);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int x = (MapPlace().x() + content.map.width() + kValuesGap) * scale;
    int y = kValuesTop * scale + painter.fontMetrics().ascent();
    for (const QString& line : ValuesLines(content)) {
        painter.drawText(QPoint(x, y), line);
        y += kValuesLineHeight * scale;
    }
    return picture;
}
