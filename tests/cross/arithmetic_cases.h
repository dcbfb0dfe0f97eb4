#pragma once

#include <ostream>

// The edge cases of the arithmetic with their expected values; prints each
// failure and a summary, true when all hold.
bool RunChecks(std::ostream& out);

// Every value over the range the program uses, one case per line:
// "<what> <inputs> : <values>".
void PrintTable(std::ostream& out);

// Figures for the arithmetic of one frame of the phasor panel.
void PrintTiming(std::ostream& out);
