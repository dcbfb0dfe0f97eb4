#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

// Where each control of the main window sits and how it starts, in pixels
// of a 96-dpi screen, relative to its parent's client area.
struct ControlLayout {
    const char* name;
    const char* parent;
    QRect geometry;
    QString text;
    int fontPx = 11;
    bool bold = false;
    QColor textColor = QColor(0, 0, 0);
    int tabOrder = -1;  // -1: takes no focus by Tab
};

const std::vector<ControlLayout>& MainWindowLayout();
const ControlLayout& LayoutOf(const char* name);
// The control's text in the application's language (the table has German).
QString ShownText(const ControlLayout& layout);

// The main window's client area holds everything up to here; a smaller
// client area scrolls.
constexpr int kClientExtentWidth = 771;
constexpr int kClientExtentHeight = 530;

// The window's place and outer size (frame included) when it is not
// maximized; it opens maximized.
constexpr QRect kRestoredBounds(203, 199, 690, 375);
