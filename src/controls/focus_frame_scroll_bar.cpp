/*
 * Paints the ordinary scroll bar first, then lays the style's focus frame over it while it has the
 * keyboard focus.
 */
#include "controls/focus_frame_scroll_bar.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

void FocusFrameScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
