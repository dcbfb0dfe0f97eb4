#include "pictures/picture_layout.h"

#include "window/control_layout.h"
#include "lesson/lesson.h"
#include "drawing/pixel_blocks.h"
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

namespace {
constexpr int kValuesLineCount = 4;
}  // namespace

QString ValuesLine(const Lesson::DrawnValues& values, int line) {
    switch (line) {
    case 0:
        return QStringLiteral("Entfernung 1: %1 λ").arg(NumberText(values.w1));
    case 1:
        return QStringLiteral("Entfernung 2: %1 λ").arg(NumberText(values.w2));
    case 2:
        return QStringLiteral("Schritte pro Periode: %1").arg(values.n_steps);
    default:
        return QStringLiteral("Schritt: %1").arg(values.step);
    }
}

QStringList ValuesLines(const Lesson::DrawnValues& values) {
    QStringList lines;
    for (int line = 0; line < kValuesLineCount; ++line) lines << ValuesLine(values, line);
    return lines;
}

QList<int> ChangedValuesLines(const Lesson::DrawnValues& before, const Lesson::DrawnValues& after) {
    // Compared as the lines show them: the distances in their number text
    // (two values may read the same), which is only worked out where the
    // numbers differ at all.
    QList<int> changed;
    if (before.w1 != after.w1 && NumberText(before.w1) != NumberText(after.w1)) changed << 0;
    if (before.w2 != after.w2 && NumberText(before.w2) != NumberText(after.w2)) changed << 1;
    if (before.n_steps != after.n_steps) changed << 2;
    if (before.step != after.step) changed << 3;
    return changed;
}

QStringList ValuesLines(const PictureContent& content) {
    return ValuesLines(Lesson::DrawnValues{content.w1, content.w2, content.n_steps, content.step});
}

QRect ValuesArea() {
    const int left = MapPlace().x() + LayoutOf("PB2").geometry.width();
    return QRect(QPoint(left, 0), QPoint(PictureSize().width() - 1, PanelPlace().y() - 1));
}

QRect ValuesLineBand(int line) {
    const QRect area = ValuesArea();
    return QRect(area.left(), kValuesTop + line * kValuesLineHeight, area.width(),
                 kValuesLineHeight) &
           area;
}

void DrawValuesLine(QPainter& painter, int line, const QString& text, int scale) {
    const QRect band = ValuesLineBand(line);
    painter.fillRect(QRect(band.topLeft() * scale, band.size() * scale), Qt::white);
    QFont font = WindowFont();
    font.setPixelSize(kValuesFontPx * scale);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint((band.left() + kValuesGap) * scale,
                            band.top() * scale + painter.fontMetrics().ascent()),
                     text);
}

void DrawValues(QPainter& painter, const QStringList& lines, int scale) {
    const QRect area = ValuesArea();
    painter.fillRect(QRect(area.topLeft() * scale, area.size() * scale), Qt::white);
    for (int line = 0; line < lines.size(); ++line)
        DrawValuesLine(painter, line, lines[line], scale);
}

QImage ComposePicture(const PictureContent& content, int scale) {
    QImage picture(PictureSize() * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    DrawPixelBlocks(picture, MapPlace() * scale, content.map, content.map.rect(), scale);
    DrawPixelBlocks(picture, PanelPlace() * scale, content.panel, content.panel.rect(), scale);
    QPainter painter(&picture);
    DrawValues(painter, ValuesLines(content), scale);
    return picture;
}
