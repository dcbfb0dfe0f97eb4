#pragma once

#include <QScrollBar>

// A scroll bar that shows when it has the keyboard focus, with the focus
// frame the style draws round the other controls (many styles draw none of
// their own on a scroll bar).
class FocusFrameScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
