// The lesson in words: the physics at P and the sentences made of it, as
// the window's screen reader texts, the page and --describe show them.
#include "core/lesson/lesson_description.h"

#include "core/lesson/lesson.h"
#include "core/slits/slit_setup.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include <string>

namespace {

using lesson::Meeting;
namespace command = lesson::command;

std::string German(const std::vector<lesson::Message>& sentences) {
    std::string text;
    for (const lesson::Message& sentence : sentences) text += (text.empty() ? "" : " ") + lesson::GermanText(sentence);
    return text;
}

// The lag of wave 2 behind wave 1 is 360° times the path difference less
// source 2's head start; the sum |1 + a e^(i lag)| decides how they meet.
TEST(LessonDescription, InterferenceAtP) {
    const struct {
        double w1, w2;
        int phase2;
        double amplitude2;
        double lag, sum;
        Meeting meeting;
    } cases[] = {
        {1.35, 2.60, 0, 1.0, 90, 1.41421356, Meeting::Partly},
        {1.00, 2.00, 0, 1.0, 0, 2, Meeting::Reinforce},
        {1.00, 1.50, 0, 1.0, 180, 0, Meeting::Cancel},
        {2.00, 1.50, 0, 1.0, 180, 0, Meeting::Cancel},
        // Source 2 a quarter period ahead makes up for a quarter wavelength.
        {1.00, 1.25, 90, 1.0, 0, 2, Meeting::Reinforce},
        {1.00, 1.25, -90, 1.0, 180, 0, Meeting::Cancel},
        {1.00, 1.00, 60, 1.0, 300, 1.73205081, Meeting::Partly},
        // The tolerance: 5 % of the span between smallest and largest sum.
        {1.00, 1.10, 0, 1.0, 36, 1.90211303, Meeting::Reinforce},
        {1.00, 1.11, 0, 1.0, 39.6, 1.88176, Meeting::Partly},
        {1.00, 1.485, 0, 1.0, 174.6, 0.0942, Meeting::Cancel},
        {1.00, 1.48, 0, 1.0, 172.8, 0.1256, Meeting::Partly},
        // Unequal waves cancel down to |1 - a|; without wave 2 only wave 1.
        {1.00, 1.50, 0, 0.5, 180, 0.5, Meeting::Cancel},
        {1.00, 2.00, 0, 2.0, 0, 3, Meeting::Reinforce},
        {1.00, 1.50, 0, 0.0, 180, 1, Meeting::OneWave},
        // Far distances keep their fractions.
        {1e12 + 0.25, -1e12, 0, 1.0, 270, 1.41421356, Meeting::Partly},
    };
    for (const auto& c : cases) {
        const lesson::Interference at = lesson::InterferenceAt(c.w1, c.w2, c.phase2, c.amplitude2);
        const std::string what = std::to_string(c.w1) + " " + std::to_string(c.w2) + " " +
                                 std::to_string(c.phase2) + " " + std::to_string(c.amplitude2);
        EXPECT_NEAR(at.phaseLag, c.lag, 1e-6) << what;
        EXPECT_NEAR(at.sumAmplitude, c.sum, 1e-4) << what;
        EXPECT_EQ(at.meeting, c.meeting) << what;
        EXPECT_EQ(at.pathDifference, c.w2 - c.w1) << what;
    }
}

TEST(LessonDescription, SentencesForTheDrawnValues) {
    const struct {
        lesson::DrawnValues values;
        lesson::MapLayers layers;
        const char* text;
    } cases[] = {
        {{1.35, 2.60, 8, 0, 0, 1.0}, {},
         "P ist 1,35 Wellenlängen von Quelle 1 und 2,60 Wellenlängen von Quelle 2 entfernt. "
         "Der Gangunterschied Δs beträgt 1,25 Wellenlängen; Welle 2 kommt in P um 90° hinter Welle 1 an. "
         "In P verstärken sich die Wellen weder ganz, noch löschen sie sich ganz aus. "
         "Die Summe hat das 1,41-Fache der Amplitude von Welle 1. "
         "Schritt 0 einer Periode von 8 Schritten."},
        {{2.00, 1.50, 16, 3, -60, 0.7}, {true, true},
         "P ist 2,00 Wellenlängen von Quelle 1 und 1,50 Wellenlängen von Quelle 2 entfernt. "
         "Der Gangunterschied Δs beträgt -0,50 Wellenlängen; Welle 2 kommt in P um 240° hinter Welle 1 an. "
         "In P verstärken sich die Wellen weder ganz, noch löschen sie sich ganz aus. "
         "Die Summe hat das 0,89-Fache der Amplitude von Welle 1. "
         "Schritt 3 einer Periode von 16 Schritten. "
         "Die Phasenverschiebung der Quelle 2 beträgt -60°. "
         "Quelle 2 hat das 0,70-Fache der Amplitude von Quelle 1. "
         "Die Karte zeigt die Linien der Maxima und Minima. Die Karte zeigt das Wellenfeld."},
        {{1.00, 2.00, 4, 1, 0, 1.0}, {false, true},
         "P ist 1,00 Wellenlängen von Quelle 1 und 2,00 Wellenlängen von Quelle 2 entfernt. "
         "Der Gangunterschied Δs beträgt 1,00 Wellenlängen; Welle 2 kommt in P um 0° hinter Welle 1 an. "
         "In P verstärken sich die Wellen. Die Summe hat das 2,00-Fache der Amplitude von Welle 1. "
         "Schritt 1 einer Periode von 4 Schritten. Die Karte zeigt das Wellenfeld."},
        // Without wave 2 there is no sum to speak of.
        {{1.00, 1.4999, 12, 2, 0, 0.0}, {},
         "P ist 1,00 Wellenlängen von Quelle 1 und 1,50 Wellenlängen von Quelle 2 entfernt. "
         "Der Gangunterschied Δs beträgt 0,50 Wellenlängen; Welle 2 kommt in P um 180° hinter Welle 1 an. "
         "Quelle 2 schwingt nicht: in P kommt nur Welle 1 an. "
         "Schritt 2 einer Periode von 12 Schritten. "
         "Quelle 2 hat das 0,00-Fache der Amplitude von Quelle 1."},
        // A lag just short of a whole turn reads 0°, as the panel writes it.
        {{1.00, 1.99999, 4, 0, 0, 1.0}, {},
         "P ist 1,00 Wellenlängen von Quelle 1 und 2,00 Wellenlängen von Quelle 2 entfernt. "
         "Der Gangunterschied Δs beträgt 1,00 Wellenlängen; Welle 2 kommt in P um 0° hinter Welle 1 an. "
         "In P verstärken sich die Wellen. Die Summe hat das 2,00-Fache der Amplitude von Welle 1. "
         "Schritt 0 einer Periode von 4 Schritten."},
    };
    for (const auto& c : cases) EXPECT_EQ(German(lesson::Description(c.values, c.layers)), c.text);
}

// The lesson's description follows what its panel was drawn with: typed
// distances count from their first drawing on, a step counts at once.
TEST(LessonDescription, FollowsTheLesson) {
    lesson::Lesson lesson;
    EXPECT_TRUE(lesson::Description(lesson).empty());
    lesson.Apply(command::StartUp{});
    const std::string atStart = German(lesson::Description(lesson));
    EXPECT_NE(atStart.find("1,00 Wellenlängen von Quelle 1"), std::string::npos) << atStart;
    lesson.Apply(command::TypeEntry{1, "2,5"});
    EXPECT_EQ(German(lesson::Description(lesson)), atStart);
    lesson.Apply(command::Step{});
    const std::string stepped = German(lesson::Description(lesson));
    EXPECT_NE(stepped.find("2,50 Wellenlängen von Quelle 1"), std::string::npos) << stepped;
    EXPECT_NE(stepped.find("Schritt 1 "), std::string::npos) << stepped;
    lesson.Apply(command::ShowLines{true});
    EXPECT_NE(German(lesson::Description(lesson)).find("Maxima und Minima"), std::string::npos);
}

// A slit arrangement says what the far screen shows: the slits, P's
// direction, the path and phase difference of neighbouring slits and the
// intensity, here from the closed forms of optics for point slits
// (sin^2(N pi ds) / (N sin(pi ds))^2) and the single slit (sinc^2).
constexpr double kPi = 3.14159265358979323846;

TEST(LessonDescription, SlitArrangements) {
    const auto sinDeg = [](double degrees) { return std::sin(degrees * kPi / 180); };
    const auto grating = [](int n, double ds) {
        const double s = std::sin(kPi * ds);
        return std::fabs(s) < 1e-12 ? 1.0 : std::pow(std::sin(n * kPi * ds) / (n * s), 2);
    };
    const auto hundredths = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", v);
        std::string s = text;
        s[s.find('.')] = ',';
        return s;
    };
    struct Case {
        slits::Arrangement arrangement;
        int count;
        double spacing, width, alpha;
        const char* opening;
        const char* difference;
        double ds;         // from the geometry, not the engine
        double intensity;  // likewise
    };
    const Case cases[] = {
        {slits::Arrangement::Grating, 5, 2.0, 0.0, 30.0,
         "Ein Gitter aus 5 Spalten: Spaltabstand 2,00 Wellenlängen, Spaltbreite 0,00 Wellenlängen.",
         "Benachbarte Spalte", 2.0 * sinDeg(30), grating(5, 2.0 * sinDeg(30))},
        {slits::Arrangement::DoubleSlit, 2, 3.0, 0.0, -7.5,
         "Ein Doppelspalt: Spaltabstand 3,00 Wellenlängen, Spaltbreite 0,00 Wellenlängen.", "Benachbarte Spalte",
         3.0 * sinDeg(-7.5), grating(2, 3.0 * sinDeg(-7.5))},
        // Dark where b sin(alpha) is a whole wavelength.
        {slits::Arrangement::SingleSlit, 1, 2.0, 2.0, 30.0, "Ein Einzelspalt: Spaltbreite 2,00 Wellenlängen.",
         "Die Ränder des Spalts", 1.0, 0.0},
    };
    for (const Case& c : cases) {
        lesson::Lesson lesson;
        lesson.Apply(command::StartUp{});
        lesson.Apply(command::ChooseArrangement{int(c.arrangement)});
        lesson.Apply(command::SetSlits{c.count, c.spacing, c.width});
        lesson.Apply(command::SetDirection{c.alpha});
        lesson.Apply(command::ShowLines{true});  // the two sources' layer: not said here
        lesson.Apply(command::Step{});
        const std::string expected =
            std::string(c.opening) + " P liegt auf einem fernen Schirm in der Richtung " + hundredths(c.alpha) +
            "° zur Normalen der Spalte. " + c.difference + " haben den Gangunterschied " + hundredths(c.ds) +
            " Wellenlängen, die Phasendifferenz " + hundredths(360 * c.ds) + "°. Die Intensität in P beträgt " +
            hundredths(c.intensity) + " der größten. Schritt 1 einer Periode von 8 Schritten.";
        EXPECT_EQ(German(lesson::Description(lesson)), expected);
    }
}

}  // namespace
