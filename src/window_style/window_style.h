#pragma once

#include <QColor>
#include <QFont>

// The window font: a plain sans-serif of 11 pixels.
QFont WindowFont();
// The fill of the group boxes: the system's menu colour.
QColor MenuColour();
