#include "main_window/form1.h"

// Filled in with the source map.
void TForm1::DrawSourceMap() { MakeVisible(); }
void TForm1::DrawSourceTriangle() { ReadDistances(); }
void TForm1::PB2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
