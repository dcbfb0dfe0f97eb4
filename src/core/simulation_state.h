#pragma once

// The state of the two waves that the lesson's drawings read and write. All
// are zero until start-up gives them their start values, the sources'
// settings aside. Whether a run goes
// on is the lesson's own (lesson::Lesson::Run()).
struct SimulationState {
    int step = 0;         // phase step of the frame being drawn, 0..n_steps-1
    int step_prev = 0;    // step of the frame last drawn in full
    int phase_point = 0;  // phase at P in whole degrees, handed within one wave row
    int delay_ms = 0;     // pause between two frames of a run
    double w1 = 0.0;      // distance of P from source 1, wavelengths
    double w2 = 0.0;      // distance of P from source 2, wavelengths
    int n_steps = 0;      // steps per period: 4, 8, 12 or 16
    int trace_px = 0;     // pixels per wavelength of the wave trace
    // Source 2 against source 1: its phase ahead by phase2 whole degrees
    // (-180..180) and its amplitude amplitude2 times as large (0..2). The
    // defaults leave every drawing as it is without them.
    int phase2 = 0;
    double amplitude2 = 1.0;
};

// The step after `step` in a period of n_steps steps.
constexpr int AdvanceStep(int step, int n_steps) { return step == n_steps - 1 ? 0 : step + 1; }
// The step before it: step 0 goes back to the period's last.
constexpr int RetreatStep(int step, int n_steps) { return step <= 0 ? n_steps - 1 : step - 1; }
