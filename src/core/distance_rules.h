#pragma once

// Arithmetic of the two distances w1, w2 (in wavelengths).

// Holds a distance in the working range 1..3: everything up to and including
// 1 becomes exactly 1, everything above 3 exactly 3.
double HoldInWorkingRange(double w);

// The up-down position that stands for a distance: round(100 * w), ties to
// even, on the exact product (1.125 -> 112).
int UpDownPositionFor(double w);

// One arrow step of 0.01 from the value itself, not onto the grid of
// hundredths: upper arrow (0) w*100 + 1, lower arrow (1) w*100 - 1, each
// stored as a double, then divided by 100.
double StepByHundredth(double w, int button);
