#pragma once

#include "core/lesson/lesson.h"
#include "core/message.h"

#include <vector>

// What the lesson's picture shows, in words: for screen readers (the
// window's map and panel, the page's live description) and for the
// command line's --describe. The engine gives the sentences as messages;
// a shell shows each in its language and joins them with a space.
namespace lesson {

// How the two waves meet at P.
enum class Meeting {
    Reinforce,  // the sum's amplitude at (or near) its largest
    Cancel,     // at (or near) its smallest
    Partly,     // in between
    OneWave,    // source 2 has no amplitude: nothing to meet
};

struct Interference {
    double pathDifference = 0;  // w2 - w1, wavelengths
    double phaseLag = 0;        // how far wave 2 arrives behind wave 1 at P, degrees in [0, 360)
    double sumAmplitude = 0;    // the sum's amplitude, wave 1's being 1
    Meeting meeting = Meeting::Partly;
};

// The waves at P for the distances w1, w2 (wavelengths) and source 2 that
// many degrees ahead with that amplitude relative to source 1.
Interference InterferenceAt(double w1, double w2, int phase2, double amplitude2);

// The sentences for the values the panel was drawn with and the map's
// layers, in this order: the distances; the path difference and phase lag;
// how the waves meet; the sum's amplitude (unless source 2 has none); the
// step; source 2's phase shift and amplitude and the map's layers, each
// only where it is not its default. In a slit arrangement: the slits and
// their settings; P's direction; the path and phase difference of
// neighbouring slits (the single slit's edges); the intensity at P; the
// step; the wave field, where shown. Numbers are written with the engine's comma (the keys say so: a
// shell with a decimal point swaps it).
std::vector<Message> Description(const DrawnValues& values, const MapLayers& layers);
// The lesson's, as its panel and map show it now; none before start-up.
std::vector<Message> Description(const Lesson& lesson);

}  // namespace lesson
