#pragma once

#include <QApplication>

#include <memory>

// Creates the application object, drawing on each screen at a whole scale
// factor at which the main window's whole layout fits that screen (see
// FittingScaleFactor). Where the desktop's own factor, rounded to whole,
// would cut the window off, the program starts again with the smaller
// factor, before any window exists. A scale the user has
// set for Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_ENABLE_HIGHDPI_SCALING, QT_FONT_DPI) is left as it is.
std::unique_ptr<QApplication> CreateFittingApplication(int argc, char* argv[]);
