// Every value the program's arithmetic gives over the range it uses, as
// text. Two builds agree on the pictures exactly when they print the same
// table: every step of every division, every whole degree a hand or the
// superposition row can take, every pixel of the curves, every distance
// from 1.00 to 3.00 in hundredths and the edge values, every pixel of the
// source map as a click, and P for every pair of radii.

#include "arithmetic_cases.h"

#include "core/phasor_math.h"
#include "core/decimal_text.h"
#include "core/distance_rules.h"
#include "core/point_construction.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace phasor;

namespace {
constexpr int kDivisions[] = {4, 8, 12, 16};
constexpr int kRadius = 30;
constexpr int kTracePx = 140;
constexpr int kRows[] = {50, 130};
// Far enough for the longest trace that still shows (clicks reach 4.15
// wavelengths, 581 px).
constexpr int kCurvePixels = 601;

std::string Bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    char text[17];
    for (int i = 15; i >= 0; --i, b >>= 4) text[i] = "0123456789abcdef"[b & 15];
    text[16] = '\0';
    return text;
}

std::string Tip(const PixelPoint& p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// 1.00 to 3.00 in hundredths, read from their texts as the program reads
// them, then the values the program's edge cases name.
std::vector<double> Distances() {
    std::vector<double> d;
    for (int k = 100; k <= 300; ++k) {
        const std::string text = std::to_string(k / 100) + "," + std::to_string(k % 100 / 10) +
                                 std::to_string(k % 10);
        d.push_back(*ReadDecimal(std::u16string(text.begin(), text.end()), u','));
    }
    const double edges[] = {0.0,    0.99,   3.01,   1.0625, 1.1875,          1.9986,
                            1.9987, 1.244,  1.234,  1.125,  3.28,            3.36,
                            4.1433, 3.4157, -0.25,  -2.75,  1e9 + 0.25,      1e12,
                            -1e12,  4503599627370497.0, 1e300, -0.0};
    d.insert(d.end(), std::begin(edges), std::end(edges));
    return d;
}

void SourceHands(std::ostream& out) {
    for (int n : kDivisions)
        for (int step = 0; step <= n; ++step)
            for (int y : kRows)
                out << "source " << n << " " << step << " " << y << " : "
                    << Tip(HandTip(50, y, kRadius, SourceAngle(step, n))) << "\n";
}

// Every whole degree a point hand can take (also through negative
// distances) at the centres where point circles stand, and the rounded
// phasor of the superposition row.
void Degrees(std::ostream& out) {
    const int centres[] = {50, 150, 290, 325, 360, 570, 731};
    for (int d = -720; d <= 720; ++d) {
        out << "degree " << d << " :";
        for (int cx : centres)
            for (int y : kRows) out << " " << Tip(HandTip(cx, y, kRadius, DirectionAtDegrees(d)));
        const RoundedPhasor p = RoundedPhasorAt(d, kRadius);
        out << " " << p.s << " " << p.c << "\n";
    }
}

void Curves(std::ostream& out) {
    for (int n : kDivisions)
        for (int k = 0; k < n; ++k) {
            out << "curve " << n << " " << k << " :";
            for (int i = 0; i < kCurvePixels; ++i) out << " " << Elongation(k, n, i, kRadius);
            out << "\n";
        }
}

void Rows(std::ostream& out, const std::vector<double>& distances) {
    for (double w : distances) {
        const RowGeometry g = WaveRowGeometry(kRadius, w, kTracePx);
        out << "row " << Bits(w) << " : " << g.len << " " << g.xp << " " << g.label_x << " "
            << LagLabel(w) << "\n";
        for (int n : kDivisions) {
            out << "phases " << Bits(w) << " " << n << " :";
            for (int step = 0; step < n; ++step) {
                const int phase = PhasePoint(step, n, w);
                out << " " << phase;
                for (int y : kRows) out << " " << Tip(HandTip(g.xp, y, kRadius, DirectionAtDegrees(phase)));
            }
            out << "\n";
        }
    }
}

// Each distance with itself, with 1.00, and with the distances half a
// wavelength away, where the triangle may be left out.
void Sums(std::ostream& out, const std::vector<double>& distances) {
    const auto hundredth = [&](int k) { return distances[static_cast<std::size_t>(k - 100)]; };
    for (std::size_t a = 0; a < distances.size(); ++a) {
        const double wa = distances[a];
        std::vector<double> partners = {wa, 1.0};
        if (a <= 200) {
            const int k = 100 + static_cast<int>(a);
            if (k - 50 >= 100) partners.push_back(hundredth(k - 50));
            if (k + 50 <= 300) partners.push_back(hundredth(k + 50));
        }
        for (double wb : partners)
            for (int n : kDivisions) {
                out << "sum " << Bits(wa) << " " << Bits(wb) << " " << n << " :";
                for (int step = 0; step < n; ++step) {
                    const SumPhasors s = SuperpositionPhasors(step, n, kRadius, wa, wb, kTracePx);
                    out << " " << s.phase_a << " " << s.phase_b << " " << s.sa << " " << s.ca << " "
                        << s.sb << " " << s.cb << " " << s.xp << " " << s.triangle;
                }
                out << "\n";
            }
    }
}

// The number texts and up-down rules for a distance: the text and its value
// read back, the position, both arrow steps and the held value.
void Texts(std::ostream& out, double w) {
    const std::string text = HundredthsText(w, ',');
    const std::optional<double> back = ReadDecimal(std::u16string(text.begin(), text.end()), u',');
    out << text << " " << (back ? Bits(*back) : "none") << " " << UpDownPositionFor(w);
    for (int button : {0, 1}) {
        const double stepped = StepByHundredth(w, button);
        out << " " << Bits(stepped) << " " << HundredthsText(stepped, ',');
    }
    out << " " << Bits(HoldInWorkingRange(w));
}

void DistanceTexts(std::ostream& out, const std::vector<double>& distances) {
    for (double w : distances) {
        out << "distance " << Bits(w) << " : " << source_map::MapRadius(w) << " ";
        Texts(out, w);
        out << "\n";
    }
}

// A click on every pixel of the map: both distances, their texts and
// positions, and what the panel makes of them at step 0.
void Clicks(std::ostream& out) {
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y) {
            out << "click " << x << " " << y << " :";
            for (int sourceY : {source_map::kSource1Y, source_map::kSource2Y}) {
                const double w = source_map::PixelDistance(x, y, source_map::kSourceX, sourceY);
                out << " " << Bits(w) << " ";
                Texts(out, w);
                out << " " << WaveRowGeometry(kRadius, w, kTracePx).len << " " << LagLabel(w) << " "
                    << PhasePoint(0, 8, w);
            }
            out << "\n";
        }
}

// P for every pair of whole-pixel radii that distances of 1 to 3
// wavelengths give.
void Points(std::ostream& out) {
    for (int r1 = 60; r1 <= 180; ++r1)
        for (int r2 = 60; r2 <= 180; ++r2) {
            const auto p = source_map::PointFromRadii(r1, r2);
            out << "P " << r1 << " " << r2 << " : ";
            if (p)
                out << p->x << " " << p->y << "\n";
            else
                out << "none\n";
        }
}
}  // namespace

void PrintTable(std::ostream& out) {
    const std::vector<double> distances = Distances();
    SourceHands(out);
    Degrees(out);
    Curves(out);
    Rows(out, distances);
    Sums(out, distances);
    DistanceTexts(out, distances);
    Clicks(out);
    Points(out);
}
