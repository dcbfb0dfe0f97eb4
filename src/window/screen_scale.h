#pragma once

#include <QSize>

// How much room the main window takes on the screen, in pixels of a 96-dpi
// screen: its client area with every control, the menu bar above it, and
// the frame a window manager puts round a maximized window (title bar,
// borders), generously reckoned.
QSize WindowLayoutExtent(int menuBarHeight);

// The whole factor by which the program draws on a screen. Whole factors
// keep every picture pixel a sharp square block. The desktop's own scale
// (1.5 at 150 %) is rounded to a whole factor, halves upwards, as the
// program's largest choice; from there the factor goes down until the
// window's layout (`layout`, unscaled) fits the screen's free area
// (`available`, in screen pixels). 1 where even that does not fit.
int FittingScaleFactor(double desktopScale, const QSize& available, const QSize& layout);
