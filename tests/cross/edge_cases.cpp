// The edge cases from the program's own tests that need no toolkit, as one
// table, so that every processor checks them: hand tips at 0, 90, 180, 270
// and 360 degrees, labels and phases, the superposition row, the
// construction of P, click distances, number texts and the up-down rules.

#include "arithmetic_cases.h"

#include "core/phasor_math.h"
#include "core/decimal_text.h"
#include "core/distance_rules.h"
#include "core/point_construction.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

using namespace phasor;
using source_map::MapPoint;

namespace {
// Both sides of a failed check become text through these overloads. They must stay above Checker:
// inside its template, a built-in type such as int or double finds only the overloads declared
// before it.
std::string Text(int v) { return std::to_string(v); }
std::string Text(std::int64_t v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "true" : "false"; }
// Seventeen significant digits tell any two different doubles apart, so values that differ in the
// last bit still print differently; the stream's default of six would show them alike.
std::string Text(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}
std::string Text(const std::string& v) { return '"' + v + '"'; }
std::string Text(const PixelPoint& p) { return "(" + Text(p.x) + ", " + Text(p.y) + ")"; }
std::string Text(const std::optional<MapPoint>& p) {
    return p ? "(" + Text(p->x) + ", " + Text(p->y) + ")" : "none";
}
std::string Text(const std::optional<double>& v) { return v ? Text(*v) : "no number"; }

struct Checker {
    std::ostream& out;
    int passed = 0, failed = 0;
    // T is deduced from both arguments, so got and want must have the very same type; hence
    // std::int64_t(175) and std::string("1,94") in the calls. The comparison is exact, without a
    // tolerance for doubles. A failure is only printed and counted, so the checks after it still
    // run.
    template <class T>
    void Equal(const std::string& what, const T& got, const T& want) {
        if (got == want) {
            ++passed;
        } else {
            ++failed;
            out << "FAIL " << what << ": got " << Text(got) << ", expected " << Text(want) << "\n";
        }
    }
};

// The doubles next to v on either side show that rounding turns exactly at a tie: 1.125 is written
// 1,13, and the next double below it 1,12.
double Below(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }
double Above(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }

// The result is empty when the text is no number, so a caller that dereferences it at once, as
// PointP does, must pass readable text.
std::optional<double> Read(const char16_t* text) { return ReadDecimal(text, u','); }

// The expected tips turn anticlockwise from straight up: 0 degrees is (50, 21), 90 is (21, 50) on
// the left, 180 is (50, 79).
void HandTips(Checker& c) {
    // The source hands for 8 steps, both rows: at 270 degrees the tip ends
    // one pixel above the axis at 50 but on it at 130.
    const PixelPoint row1[8] = {{50, 21}, {29, 29}, {21, 50}, {29, 70},
                                {50, 79}, {70, 70}, {79, 49}, {70, 29}};
    // At step 6 the tip is one pixel above its centre in row 1 (49 against 50) but level with it
    // in row 2 (130). The centre's y therefore takes part in the rounding; a rounded offset added
    // to the centre afterwards could not give both.
    const PixelPoint row2[8] = {{50, 101}, {29, 109}, {21, 130}, {29, 150},
                                {50, 159}, {70, 150}, {79, 130}, {70, 109}};
    for (int step = 0; step < 8; ++step) {
        const std::string s = "source hand, step " + Text(step) + " of 8";
        c.Equal(s + ", row 1", HandTip(50, 50, 30, SourceAngle(step, 8)), row1[step]);
        c.Equal(s + ", row 2", HandTip(50, 130, 30, SourceAngle(step, 8)), row2[step]);
    }
    // A full turn: 2pi in extended is a hair above 2pi, so the tip leans left.
    c.Equal("source hand at 360 degrees", HandTip(50, 50, 30, SourceAngle(8, 8)), PixelPoint{49, 21});
    c.Equal("point hand at 360 degrees", HandTip(50, 50, 30, DirectionAtDegrees(360)), PixelPoint{49, 21});
    // Point hands: right at 270, left at -270, one pixel above the axis in
    // the first row; exactly on axis or vertical at 0, +-90, +-180.
    c.Equal("point hand 270", HandTip(290, 50, 30, DirectionAtDegrees(270)), PixelPoint{319, 49});
    c.Equal("point hand -270", HandTip(290, 50, 30, DirectionAtDegrees(-270)), PixelPoint{261, 49});
    c.Equal("point hand 270, row 2", HandTip(290, 130, 30, DirectionAtDegrees(270)), PixelPoint{319, 130});
    c.Equal("point hand 0", HandTip(290, 50, 30, DirectionAtDegrees(0)), PixelPoint{290, 21});
    c.Equal("point hand -90 (w 1.25)", HandTip(325, 50, 30, DirectionAtDegrees(-90)), PixelPoint{354, 50});
    // 90 and -270 degrees point the same way, yet the tips expected are (261, 50) and (261, 49).
    // Folding angles into a single turn first would lose that pixel.
    c.Equal("point hand 90", HandTip(290, 50, 30, DirectionAtDegrees(90)), PixelPoint{261, 50});
    c.Equal("point hand -180 (w 1.50)", HandTip(360, 50, 30, DirectionAtDegrees(-180)), PixelPoint{360, 79});
    c.Equal("point hand 180", HandTip(290, 130, 30, DirectionAtDegrees(180)), PixelPoint{290, 159});
    // Both sides are computed here: the way through radians must reach the same pixel as the way
    // by whole degrees.
    c.Equal("hand by angle = hand by degrees", HandTip(290, 50, 30, DegreesToRadians(-270)),
            HandTip(290, 50, 30, DirectionAtDegrees(-270)));
}

void LabelsAndPhases(Checker& c) {
    struct Case {
        double w;
        int label, phasePoint;  // phase at step 0 of 8
    };
    // The label is the fraction of w in degrees, rounded with ties to even: 1.0625 gives 22.5 and
    // so 22, 1.1875 gives 67.5 and so 68. The phase has the opposite sign and is cut off towards
    // zero: 1.01 gives 3.6, so label 4 but phase -3. A label that rounds up to 360 becomes 0:
    // 1.9987 gives 359.532, while 1.9986 gives 359.496 and stays 359.
    const Case cases[] = {{1.00, 0, 0},       {3.00, 0, 0},       {0.0, 0, 0},
                          {1.25, 90, -90},    {1.50, 180, -180},  {2.30, 108, -107},
                          {1.01, 4, -3},      {1.0625, 22, -22},  {1.1875, 68, -67},
                          {1.9986, 359, -359}, {1.9987, 0, -359}, {1e9 + 0.25, 90, -90},
                          {-0.25, -90, 90}};
    for (const Case& k : cases) {
        c.Equal("label of " + Text(k.w), LagLabel(k.w), k.label);
        c.Equal("phase point of " + Text(k.w), PhasePoint(0, 8, k.w), k.phasePoint);
    }
    // The step's angle counts as whole degrees before the lag of 108 comes off: step 1 is 22.5,
    // taken as 22, and 22 - 108 = -86. Cutting off only the difference, as the superposition row
    // does, would give -85.
    const int sixteen[] = {-108, -86, -63, -41};
    for (int step = 0; step < 4; ++step)
        c.Equal("phase point 1.30, step " + Text(step) + " of 16", PhasePoint(step, 16, 1.30), sixteen[step]);
    c.Equal("length for 1.25", WaveRowGeometry(30, 1.25, 140).len, std::int64_t(175));
    // Distance 0 puts the point circle at 150, where the trace begins; 1.25 wavelengths of 140 px
    // add 175, and the label place 365 lies 40 px beyond that.
    c.Equal("point circle for 0", WaveRowGeometry(30, 0.0, 140).xp, std::int64_t(150));
    c.Equal("label place for 1.25", WaveRowGeometry(30, 1.25, 140).label_x, std::int64_t(365));
    // The start picture's curve: up at both ends, down half way; on the
    // axis at the end of the trace for 1.25.
    c.Equal("curve start", Elongation(0, 8, 0, 30), 30);
    c.Equal("curve half way", Elongation(0, 8, 70, 30), -30);
    c.Equal("curve end", Elongation(0, 8, 140, 30), 30);
    // Pixel 175 is a quarter wavelength past a full one (140 + 35), where the cosine is zero.
    c.Equal("curve end for 1.25", Elongation(0, 8, 175, 30), 0);
    c.Equal("curve at 90 degrees", Elongation(2, 8, 0, 30), 0);
}

void Superposition(Checker& c) {
    // sa and ca are the rounded sine and cosine parts of the first phasor, sb and cb those of the
    // second. xp follows wb alone: 1.00 with 1.25 gives 150 + 175 = 325, but 1.50 with 1.00 gives
    // 290.
    struct Case {
        const char* what;
        int step, n;
        double wa, wb;
        int phaseA, phaseB, sa, ca, sb, cb;
        std::int64_t xp;
    };
    const Case cases[] = {
        {"start", 0, 8, 1.00, 1.00, 0, 0, 0, 30, 0, 30, 290},
        {"90 degrees", 2, 8, 1.00, 1.00, 90, 90, 30, 0, 30, 0, 290},
        {"180 degrees", 4, 8, 1.00, 1.00, 180, 180, 0, -30, 0, -30, 290},
        {"1.00 and 1.25", 0, 8, 1.00, 1.25, 0, -90, 0, 30, -30, 0, 325},
        {"1.50 and 1.00", 0, 8, 1.50, 1.00, -180, 0, 0, -30, 0, 30, 290},
        // Round(30 sin(-62)) = Round(-26.5), Round(30 cos 62) = Round(14.1),
        // Round(30 sin(-243)) = Round(26.7), Round(30 cos(-243)) = Round(-13.6)
        {"2.30 and 1.80, step 1", 1, 8, 2.30, 1.80, -62, -243, -26, 14, 27, -14, 402},
        // Trunc(22.5 - 108) = -85; Round(30 sin(-85)) = Round(-29.9)
        {"16 steps", 1, 16, 1.30, 1.30, -85, -85, -30, 3, -30, 3, 332},
    };
    for (const Case& k : cases) {
        const SumPhasors s = SuperpositionPhasors(k.step, k.n, 30, k.wa, k.wb, 140);
        const std::string w = std::string("superposition, ") + k.what;
        c.Equal(w + ": phase_a", s.phase_a, k.phaseA);
        c.Equal(w + ": phase_b", s.phase_b, k.phaseB);
        c.Equal(w + ": sa", s.sa, k.sa);
        c.Equal(w + ": ca", s.ca, k.ca);
        c.Equal(w + ": sb", s.sb, k.sb);
        c.Equal(w + ": cb", s.cb, k.cb);
        c.Equal(w + ": xp", s.xp, k.xp);
    }
    // The triangle is left out only where the two doubles differ by exactly
    // 0.5 in extended precision; 2.30 and 1.80 differ by 0.5 - 2^-52.
    struct Pair {
        double wa, wb;
        bool triangle;
    };
    // The doubles for 1.70 and 1.20 lie below their decimal values by the same amount, so their
    // difference is exactly 0.5. Swapping 1.50 and 1.00 changes nothing, so the sign of the
    // difference must not matter.
    const Pair pairs[] = {{1.50, 1.00, false}, {1.00, 1.50, false}, {1.70, 1.20, false},
                          {2.30, 1.80, true},  {1.00, 1.00, true},  {1.00, 1.25, true}};
    for (const Pair& k : pairs)
        c.Equal("triangle for " + Text(k.wa) + " and " + Text(k.wb),
                SuperpositionPhasors(0, 8, 30, k.wa, k.wb, 140).triangle, k.triangle);
}

// One wavelength is 60 px, and P is where the circles round the sources at (0, 50) and (0, 150)
// meet. For 1,5 and 2,5 the radii are 90 and 150: y = 50 + (8100 - 22500 + 10000) / 200 = 28, and
// x = sqrt(8100 - 484), rounded to 87.
void PointP(Checker& c) {
    struct Case {
        const char16_t* w1;
        const char16_t* w2;
        std::optional<MapPoint> p;
    };
    const std::optional<MapPoint> none;
    // The radii are rounded before the circles are compared. With 1 and 2,67 they are 60 and 160,
    // which just touch at x = 0; 2,68 gives 161, and there is no point. For 1,375 a radius of 83
    // instead of 82 would move x from 74 to 75.
    const Case cases[] = {
        {u"1,00", u"1,00", MapPoint{33, 100}}, {u"1,67", u"1,67", MapPoint{87, 100}},
        {u"3", u"3", MapPoint{173, 100}},      {u"1,5", u"2,5", MapPoint{87, 28}},
        {u"2,5", u"1,5", MapPoint{87, 172}},   {u"1", u"2,67", MapPoint{0, -10}},
        {u"2,67", u"1", MapPoint{0, 210}},     {u"1", u"2,68", none},
        {u"1", u"3", none},                    {u"1,00", u"1,94", MapPoint{60, 51}},
        {u"1,375", u"1,625", MapPoint{74, 86}},  // radii 82 and 98: ties to even
        {u"0", u"0", none},                    {u"1e7", u"1", none},
    };
    for (const Case& k : cases) {
        std::string what = "P for ";
        for (const char16_t* t : {k.w1, k.w2}) {
            // Narrowing each char16_t to char keeps the text only because the table holds plain
            // ASCII.
            for (const char16_t* p = t; *p; ++p) what += char(*p);
            what += ' ';
        }
        c.Equal(what, source_map::ConstructPoint(*Read(k.w1), *Read(k.w2)), k.p);
    }
    c.Equal("radius tie 82.5", source_map::MapRadius(1.375), std::int64_t(82));
}

// Distances are pixel lengths divided by 60. From (60, 50) to source 2 that is sqrt(3600 + 10000)
// / 60 = 1.9437, hence text 1,94 and position 194.
void ClickDistances(Checker& c) {
    using source_map::PixelDistance;
    const double w60 = PixelDistance(60, 50, 0, 50);
    c.Equal("click (60, 50), source 1", w60, 1.0);
    const double w60b = PixelDistance(60, 50, 0, 150);
    c.Equal("click (60, 50), source 2 text", HundredthsText(w60b, ','), std::string("1,94"));
    c.Equal("click (60, 50), source 2 position", UpDownPositionFor(w60b), 194);
    c.Equal("click on source 1", PixelDistance(0, 50, 0, 50), 0.0);
    c.Equal("click on source 1, source 2 text", HundredthsText(PixelDistance(0, 50, 0, 150), ','),
            std::string("1,67"));
    // The last pixel of the 200 px map gives the longest distance to source 1, about 4.1433, so
    // clicks can exceed the 3.00 to which HoldInWorkingRange limits a value.
    const double corner1 = PixelDistance(199, 199, 0, 50), corner2 = PixelDistance(199, 199, 0, 150);
    c.Equal("corner, text 1", HundredthsText(corner1, ','), std::string("4,14"));
    c.Equal("corner, position 1", UpDownPositionFor(corner1), 414);
    c.Equal("corner, text 2", HundredthsText(corner2, ','), std::string("3,42"));
    c.Equal("corner, position 2", UpDownPositionFor(corner2), 342);
}

void NumberTexts(Checker& c) {
    struct Written {
        double value;
        const char* text;
    };
    // Ties go away from zero, but the double itself decides what is a tie: 1.005 is stored
    // slightly below its decimal value and gives 1,00, while 1.125 is exact and gives 1,13. A
    // value that rounds to zero loses its minus sign.
    const Written written[] = {
        {1.0, "1,00"},      {1.125, "1,13"},        {1.234, "1,23"},          {2.5, "2,50"},
        {0.0, "0,00"},      {0.375, "0,38"},        {2.625, "2,63"},          {Below(1.125), "1,12"},
        {Above(1.125), "1,13"}, {1.005, "1,00"},    {2.675, "2,67"},          {0.005, "0,01"},
        {2.999, "3,00"},    {12345.678, "12345,68"}, {1e20, "100000000000000000000,00"},
        {-1.125, "-1,13"},  {-0.005, "-0,01"},      {-0.001, "0,00"},         {-0.0, "0,00"},
    };
    for (const Written& k : written)
        c.Equal("text of " + Text(k.value), HundredthsText(k.value, ','), std::string(k.text));

    struct Read_ {
        const char16_t* text;
        std::optional<double> value;
    };
    const std::optional<double> no;
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one below. A
    // single 1 sixteen places after the comma must tip it upwards, so no late digit may be
    // dropped. Too large a number is refused, but too small a one reads as 0.
    const Read_ read[] = {
        {u"1,00", 1.0},        {u"1,125", 1.125},     {u",5", 0.5},          {u"5,", 5.0},
        {u"+1", 1.0},          {u" -,5e1 ", -5.0},    {u"1,5E+1", 15.0},     {u"25e-1", 2.5},
        {u"0,1", 0.1},         {u"9007199254740993", 9007199254740992.0},
        {u"9007199254740993,0000000000000001", 9007199254740994.0},
        {u"1,7976931348623157e308", std::numeric_limits<double>::max()},
        {u"1e-999", 0.0},      {u"1.5", no},          {u"1,234,5", no},      {u"abc", no},
        {u"", no},             {u" ", no},            {u"1e", no},           {u"1 e5", no},
        {u"1e999", no},        {u"-1e999", no},       {u"1,8e308", no},      {u"inf", no},
        {u"nan", no},          {u"0x10", no},         {u"\u0661", no},       {u"1\u00a0", no},
    };
    for (const Read_& k : read) {
        std::string what = "reading '";
        // Characters outside ASCII appear as a question mark in the name of the check, so it stays
        // printable.
        for (const char16_t* p = k.text; *p; ++p) what += *p < 128 ? char(*p) : '?';
        c.Equal(what + "'", ReadDecimal(k.text, u','), k.value);
    }
}

void UpDownRules(Checker& c) {
    // Unlike the texts, positions round ties to even: 1.125 is written 1,13 but stands at 112.
    c.Equal("position 1.125", UpDownPositionFor(1.125), 112);
    c.Equal("position 1.375", UpDownPositionFor(1.375), 138);
    c.Equal("position 1.055", UpDownPositionFor(1.055), 105);
    c.Equal("position 4.1433", UpDownPositionFor(4.1433), 414);
    c.Equal("held 0.5", HoldInWorkingRange(0.5), 1.0);
    c.Equal("held 7", HoldInWorkingRange(7.0), 3.0);
    struct Step {
        double w;
        int button;
        const char* text;
    };
    // Button 0 steps up and button 1 down. A step may leave the range 1 to 3, as 0,99 and 3,01
    // show, since holding is a separate operation.
    const Step steps[] = {{1.5, 0, "1,51"}, {1.0, 1, "0,99"}, {3.0, 0, "3,01"},
                          {1.234, 0, "1,24"}, {0.0, 0, "0,01"}};
    for (const Step& k : steps)
        c.Equal("step from " + Text(k.w), HundredthsText(StepByHundredth(k.w, k.button), ','),
                std::string(k.text));
}
}  // namespace

// One Checker passes through all groups, so its counts cover the whole run, and the result is
// known only after the last group.
bool RunChecks(std::ostream& out) {
    Checker c{out};
    HandTips(c);
    LabelsAndPhases(c);
    Superposition(c);
    PointP(c);
    ClickDistances(c);
    NumberTexts(c);
    UpDownRules(c);
    out << "extended numbers on MPFR " << mpfr_get_version() << ": " << c.passed
        << " checks passed, " << c.failed << " failed\n";
    return c.failed == 0;
}
