/*
 * Gives TForm1's phasor drawing methods their bodies: ClearPhasorPanel calls MakeVisible, and the
 * others return at once without using their arguments.
 */
#include "main_window/form1.h"

// Filled in with the phasor panel.
void TForm1::ClearPhasorPanel() { MakeVisible(); }
void TForm1::DrawSourcePhasor(int, int, QColor) {}
void TForm1::DrawWaveTrace(int, int, double, QColor) {}
void TForm1::DrawPointPhasor(int, int, double, QColor) {}
void TForm1::DrawWaveRow(int, int, double, QColor) {}
void TForm1::RedrawAll() {}
void TForm1::DrawFrameSequence() {}
void TForm1::DrawSuperposition(int, int, double, double) {}
void TForm1::DrawArrowHead(int, int, int, int) {}
