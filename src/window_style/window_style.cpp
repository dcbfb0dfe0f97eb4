/*
 * Supplies a shared font, sized in pixels so that screen DPI leaves it alone, and a fill colour
 * read anew from the application palette.
 */
#include "window_style/window_style.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QColor MenuColour() { return QApplication::palette("QMenu").color(QPalette::Window); }
