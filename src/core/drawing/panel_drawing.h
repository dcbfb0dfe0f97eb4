#pragma once

#include "core/simulation_state.h"
#include "core/drawing/panel_pen.h"
#include "core/phasor_math.h"


#include <cstdint>

// The drawings of the phasor panel, on any target: the lesson hands them
// its panel and its state; tests can also hand them a canvas of their own.
namespace phasor {

// Colours of the panel.
constexpr raster::Colour Red() { return raster::Rgb(255, 0, 0); }
constexpr raster::Colour Blue() { return raster::Rgb(0, 0, 255); }
constexpr raster::Colour Green() { return raster::Rgb(0, 128, 0); }
constexpr raster::Colour Black() { return raster::Rgb(0, 0, 0); }
constexpr raster::Colour White() { return raster::Rgb(255, 255, 255); }
constexpr raster::Colour Gray() { return raster::Rgb(128, 128, 128); }

// The size of the degree labels' font.
constexpr int kLabelPixelSize = 11;

// A white panel inside a gray outline and frame of the pen's width. Also
// gives the canvas the panel's font, which every picture on the panel
// starts from.
void ClearPanel(const PanelTarget& target);

// The three parts of a wave row on the axis y, for the row's wave (its
// amplitude scales hands and trace, its shift turns both phasors and moves
// the trace). DrawWaveTrace sets state.phase_point, which DrawPointPhasor
// then reads.
void DrawSourcePhasor(const PanelTarget& target, const SimulationState& state, int y, int r,
                      raster::Colour colour, const RowWave& wave = {});
void DrawWaveTrace(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                   raster::Colour colour, const RowWave& wave = {});
void DrawPointPhasor(const PanelTarget& target, const SimulationState& state, int y, int r,
                     double w, raster::Colour colour, const RowWave& wave = {});

// A wave row: source phasor, wave trace and point phasor, never separated.
void DrawWaveRow(const PanelTarget& target, SimulationState& state, int y, int r, double w,
                 raster::Colour colour, const RowWave& wave = {});

// Where the rows of a frame lie: the red row for w1, the blue row for w2,
// the superposition row, all with phasors of this radius.
constexpr int kRedRowY = 50;
constexpr int kBlueRowY = 130;
constexpr int kSumRowY = 230;
constexpr int kRowRadius = 30;

// The superposition row: sum triangle and bars, wiped and drawn anew. With
// `chain`, the phasor chain and its figures in place of the triangle.
void DrawSuperposition(const PanelTarget& target, const SimulationState& state, int y, int r,
                       double wa, double wb, const RowWaves& waves = {}, bool chain = false);
// Three short lines that widen away from the bar's tip at y + offset;
// pointing down for a negative direction, up for a positive one, none for 0.
void DrawArrowHead(const PanelTarget& target, std::int64_t x, std::int64_t y, int direction,
                   std::int64_t offset);

}  // namespace phasor
