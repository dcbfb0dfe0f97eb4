/*
 * Turns option texts into an OptionValues and a lesson back into option texts, through pairs of
 * functions in the rows of one table. CheckOptions walks that table and hands each text it finds
 * to the row's read function, which either stores a setting or returns a message that ends the
 * check. The slit rows build on each other through the one SlitSetup they share, so their order is
 * part of their meaning. The other way round, a row's write function takes a lesson and returns
 * nothing where a link can leave the option out; what it writes has to be a text its read function
 * understands.
 */
#include "core/picture/picture_options.h"

#include "core/lesson/distance_text.h"
#include "core/lesson/lesson.h"
#include "core/lesson/start_values.h"
#include "core/picture/colour_styles.h"
#include "core/picture/picture.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

namespace picture {

// Trims white space at both ends, then lets from_chars read what is left, which has to be used up
// to its last character. " +8 " gives 8; "8x", "8,0", "1 2" and a text of spaces give nothing.
std::optional<long long> WholeNumber(const std::string& text, long long low, long long high) {
    std::size_t first = 0, end = text.size();
    while (first < end && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (end > first && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a minus sign but no plus, so a plus is stepped over here. It has to be
    // followed by a digit, or "+-5" would be read as -5.
    if (first < end && text[first] == '+' && first + 1 < end &&
        std::isdigit(static_cast<unsigned char>(text[first + 1])))
        ++first;
    long long value = 0;
    const auto [rest, error] = std::from_chars(text.data() + first, text.data() + end, value);
    // A number too large for long long comes back as an error and is refused like any other bad
    // text. The comparison with the end catches text left over after the digits: from_chars stops
    // at the x of "12x" without reporting an error.
    if (error != std::errc() || rest != text.data() + end || first == end) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> ReadPhase2(const std::string& text) {
    // The range is checked while the number is still a long long, so a huge one is refused here
    // and is not cut down to some other int below.
    const auto phase2 = WholeNumber(text, lesson::kMinPhase2, lesson::kMaxPhase2);
    if (!phase2) return std::nullopt;
    return int(*phase2);
}

std::optional<double> ReadAmplitude2(const std::string& text) {
    // The number is kept as exactly as it was typed, not rounded to two decimals; AmplitudeText
    // relies on that when it writes the value back.
    const auto amplitude = lesson::ReadTypedNumber(text);
    if (!amplitude || !lesson::IsAmplitude2(*amplitude)) return std::nullopt;
    return amplitude;
}

std::string AmplitudeText(double amplitude) {
    std::string text = lesson::DistanceText(amplitude);
    // 17 significant digits are enough to tell any two doubles apart, which bounds the search. A
    // text that cannot be read back counts as different, since an empty optional is unequal to any
    // number.
    for (int digits = 1; digits <= 17 && lesson::ReadDistanceText(text) != amplitude; ++digits) {
        char written[40];
        std::snprintf(written, sizeof written, "%.*g", digits, amplitude);
        text = lesson::WithCommaForFullStop(written);
    }
    return text;
}

namespace {
using Read = std::optional<lesson::Message>;

// Leaves the message's last member empty, where the readers that share NotANumber put the option's
// name: that key alone would not tell which option was meant.
lesson::Message Bad(lesson::MessageKey key, const std::string& text) { return {key, {text}, {}}; }

// A distance: a full stop is taken as the comma, as the fields take it
// when they are left; the lesson then holds the value in 1..3 itself.
template <std::string LessonOptions::*distance>
Read ReadDistance(const std::string& given, OptionValues& into, const char* name) {
    // The text is stored, not the number, so "2.5" goes into the options as "2,5". A refused text
    // is quoted in this converted form too, and `into` then stays as it was.
    const std::string text = lesson::WithCommaForFullStop(given);
    if (!lesson::ReadDistanceText(text)) return lesson::Message{lesson::MessageKey::NotANumber, {text}, name};
    into.lesson.*distance = text;
    return std::nullopt;
}

// The layer's member is a template argument, which makes each instance a plain function that fits
// the table's read pointer. The text is not looked at: being given is what turns the layer on, so
// even "0" would.
template <bool LessonOptions::*layer>
Read ReadFlag(const std::string&, OptionValues& into) {
    into.lesson.*layer = true;
    return std::nullopt;
}

// Wraps a text in the optional that the write pointer returns. A lambda converts to a function
// pointer only if the return types match exactly, so one that returned a bare string would not fit
// the table.
std::optional<std::string> Always(std::string text) { return text; }

// The slit options. --slits N: 0 the two sources, 1 the single slit, 2 the
// double slit, 3..20 a grating; --grating makes the slits a grating (of 2
// with --slits 2, of its 5 without --slits). --spacing, --slit-width and
// --angle take decimals with a comma or a full stop; the slit width is that
// of the arrangement chosen, at most the spacing but for the single slit.
// The table reads them in this order, so each is checked against the ones
// before. A link writes them only for a slit arrangement, and only where
// they differ from what it opens without them.
Read Refused(std::optional<lesson::Message> message, const char* name) {
    // The setters of SlitSetup do not know which option they are called for, so the name is added
    // to their message here. An empty message means the value was taken and passes through
    // unchanged.
    if (message) message->option = name;
    return message;
}

// The count picks the arrangement as well as the number of slits. With 2 it chooses the double
// slit; ReadGrating, which runs later, turns that into a grating of two if asked to.
Read ReadSlits(const std::string& text, OptionValues& into) {
    const auto count = WholeNumber(text, 0, slits::kMaxGratingSlits);
    if (!count) return lesson::Message{lesson::MessageKey::BadSlitCount, {text}, "slits"};
    slits::SlitSetup& setup = into.lesson.slits;
    // Only a real grating count is stored. With 0, 1 or 2 the setup keeps the grating count it
    // had, which ReadGrating falls back on when no slit arrangement was chosen.
    if (*count >= 3) setup.SetGratingSlits(int(*count));
    setup.Choose(*count == 0   ? slits::Arrangement::TwoSources
                 : *count == 1 ? slits::Arrangement::SingleSlit
                 : *count == 2 ? slits::Arrangement::DoubleSlit
                               : slits::Arrangement::Grating);
    return std::nullopt;
}

Read ReadColours(const std::string& text, OptionValues& into) {
    // The names are compared as they stand, without trimming and with upper and lower case
    // distinct. The index of the match is what is stored, and ColourStyle has to follow the same
    // numbering.
    for (int style = 0; style < lesson::command::SetColours::kStyles; ++style)
        if (text == ColourStyleName(ColourStyle(style))) {
            into.lesson.colours = style;
            return std::nullopt;
        }
    return lesson::Message{lesson::MessageKey::BadColours, {text}, "colours"};
}

// Works on what ReadSlits has left in the setup, so its row has to come after that of "slits". A
// single slit cannot be a grating and is refused; after --slits 5 the arrangement is already a
// grating of 5 and stays so.
Read ReadGrating(const std::string&, OptionValues& into) {
    slits::SlitSetup& setup = into.lesson.slits;
    switch (setup.arrangement()) {
    case slits::Arrangement::SingleSlit:
        return lesson::Message{lesson::MessageKey::BadGratingSlits, {"1"}, "grating"};
    // The double slit's 2 is not yet the grating's count, so it is carried over before the
    // arrangement changes; otherwise the grating would open with the count the setup held for
    // gratings.
    case slits::Arrangement::DoubleSlit: setup.SetGratingSlits(2); break;
    case slits::Arrangement::TwoSources:
    case slits::Arrangement::Grating: break;
    }
    setup.Choose(slits::Arrangement::Grating);
    return std::nullopt;
}

// One reader for spacing, width and direction, with the setter as template argument. Text that is
// no number is refused here; whether the number is allowed is the setter's decision, which can
// depend on the arrangement and spacing set before.
template <std::optional<lesson::Message> (slits::SlitSetup::*set)(double)>
Read ReadSlitValue(const std::string& given, OptionValues& into, const char* name) {
    const std::optional<double> value = lesson::ReadTypedNumber(given);
    if (!value) return lesson::Message{lesson::MessageKey::NotANumber, {lesson::WithCommaForFullStop(given)}, name};
    return Refused((into.lesson.slits.*set)(*value), name);
}

// A slit setting for a link: only in a slit arrangement, and only where it
// is not what the arrangement opens with.
std::optional<std::string> SlitValue(const lesson::Lesson& l, double (slits::SlitSetup::*value)() const) {
    if (!l.ShowsSlits()) return std::nullopt;
    // A fresh setup with the same arrangement supplies the values to compare with, because a
    // default can depend on the arrangement: the help gives a width of 2,00 for the single slit
    // and 0,00 otherwise. A width of 2 is thus left out for a single slit but written for a double
    // slit.
    slits::SlitSetup opened;
    opened.Choose(l.Slits().arrangement());
    const double shown = (l.Slits().*value)();
    if (shown == (opened.*value)()) return std::nullopt;
    return AmplitudeText(shown);
}

// The columns follow the members of Option. The range and fallback columns only describe an
// option: CheckOptions does not consult them, so a changed limit has to be changed in the read
// function, or in what it calls, as well. Moving a row changes the order of checking, which
// matters for the slit rows.
const std::vector<Option> kOptions = {
    {"w1", false, 1, 3, lesson::kStartDistanceText, true, "TEXT",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Entfernung von Quelle 1 in Wellenlängen, 1 bis 3 (1,00)."),
     [](const std::string& text, OptionValues& into) { return ReadDistance<&LessonOptions::w1>(text, into, "w1"); },
     [](const lesson::Lesson& l) { return Always(lesson::DistanceText(l.PanelDrawnWith().w1)); }},
    {"w2", false, 1, 3, lesson::kStartDistanceText, true, "TEXT",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Entfernung von Quelle 2 in Wellenlängen, 1 bis 3 (1,00)."),
     [](const std::string& text, OptionValues& into) { return ReadDistance<&LessonOptions::w2>(text, into, "w2"); },
     [](const lesson::Lesson& l) { return Always(lesson::DistanceText(l.PanelDrawnWith().w2)); }},
    {"steps", false, lesson::StepsOfChoice(0), lesson::StepsOfChoice(lesson::kStepChoiceCount - 1), "8", false,
     "N", LURENTA_TRANSLATE_NOOP("CommandLine", "Schritte pro Periode: 4, 8, 12 oder 16 (8)."),
     [](const std::string& text, OptionValues& into) -> Read {
         const auto steps = WholeNumber(text, lesson::StepsOfChoice(0),
                                        lesson::StepsOfChoice(lesson::kStepChoiceCount - 1));
         // The range alone is not enough, as 7 lies between the smallest and largest choice
         // without being one. It is still tested first, so that the number fits an int when
         // IsStepCount sees it.
         if (!steps || !lesson::IsStepCount(int(*steps))) return Bad(lesson::MessageKey::BadSteps, text);
         into.lesson.steps = int(*steps);
         return std::nullopt;
     },
     [](const lesson::Lesson& l) { return Always(std::to_string(l.PanelDrawnWith().n_steps)); }},
    {"step", false, 0, double(std::numeric_limits<long long>::max()), "0", false, "K",
     LURENTA_TRANSLATE_NOOP("CommandLine", "So oft wird „step“ gedrückt (0: das Startbild)."),
     [](const std::string& text, OptionValues& into) -> Read {
         // The exact limit is held here in long long; the row's own upper limit is a double and
         // rounds up to 2^63, one more than the type can hold.
         const auto presses = WholeNumber(text, 0, std::numeric_limits<long long>::max());
         if (!presses) return Bad(lesson::MessageKey::BadStep, text);
         into.lesson.presses = *presses;
         return std::nullopt;
     },
     [](const lesson::Lesson& l) { return Always(std::to_string(l.PanelDrawnWith().step)); }},
    {"scale", false, kMinScale, kMaxScale, "1", false, "S",
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "Maßstab von PNG, SVG und GIF: 1, 2, 3 oder 4 (1); ein PDF füllt die Seite."),
     [](const std::string& text, OptionValues& into) -> Read {
         const auto scale = WholeNumber(text, kMinScale, kMaxScale);
         if (!scale) return Bad(lesson::MessageKey::BadScale, text);
         into.scale = int(*scale);
         return std::nullopt;
     },
     nullptr},
    {"phase2", false, lesson::kMinPhase2, lesson::kMaxPhase2, "0", false, "GRAD",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Phasenverschiebung der Quelle 2 in ganzen Grad, -180 bis 180 (0)."),
     [](const std::string& text, OptionValues& into) -> Read {
         const auto phase2 = ReadPhase2(text);
         if (!phase2) return Bad(lesson::MessageKey::BadPhase2, text);
         into.lesson.phase2 = *phase2;
         return std::nullopt;
     },
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         const int phase2 = l.PanelDrawnWith().phase2;
         if (phase2 == 0) return std::nullopt;
         return std::to_string(phase2);
     }},
    {"amplitude2", false, lesson::kMinAmplitude2, lesson::kMaxAmplitude2, "1,00", true, "A",
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "Amplitude der Quelle 2 im Verhältnis zu Quelle 1, 0 bis 2 (1,00)."),
     [](const std::string& text, OptionValues& into) -> Read {
         const auto amplitude = ReadAmplitude2(text);
         if (!amplitude) return Bad(lesson::MessageKey::BadAmplitude2, text);
         into.lesson.amplitude2 = *amplitude;
         return std::nullopt;
     },
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         const double amplitude = l.PanelDrawnWith().amplitude2;
         // An exact comparison, so an amplitude of 1.001 is not taken for the default: it is
         // written as "1,001", although two decimals would show it as 1,00.
         if (amplitude == 1.0) return std::nullopt;
         return AmplitudeText(amplitude);
     }},
    {"lines", true, 0, 1, "0", false, "",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Zeigt die Linien der Maxima und Minima."),
     ReadFlag<&LessonOptions::lines>,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         // For a flag the link needs only the name; the "1" merely gives it a value, which
         // ReadFlag ignores.
         if (!l.Layers().lines) return std::nullopt;
         return "1";
     }},
    {"field", true, 0, 1, "0", false, "", LURENTA_TRANSLATE_NOOP("CommandLine", "Zeigt das Wellenfeld."),
     ReadFlag<&LessonOptions::field>,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         if (!l.Layers().field) return std::nullopt;
         return "1";
     }},
    {"chain", true, 0, 1, "0", false, "", LURENTA_TRANSLATE_NOOP("CommandLine", "Zeigt die Zeigerkette."),
     ReadFlag<&LessonOptions::chain>,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         if (!l.ChainShown()) return std::nullopt;
         return "1";
     }},
    {"slits", false, 0, slits::kMaxGratingSlits, "0", false, "N",
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "Spaltzahl: 1 Einzelspalt, 2 Doppelspalt, 3 bis 20 Gitter (0: zwei Quellen)."),
     ReadSlits,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         if (!l.ShowsSlits()) return std::nullopt;
         return std::to_string(l.Slits().Slits());
     }},
    {"grating", true, 0, 1, "0", false, "",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Die Spalte als Gitter, mit --slits 2 ein Gitter aus zwei Spalten."),
     ReadGrating,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         // Only a grating of two needs this flag. Its "slits" value of 2 would open as a double
         // slit by itself, while 3 or more already means a grating.
         if (l.Slits().arrangement() != slits::Arrangement::Grating || l.Slits().Slits() != 2) return std::nullopt;
         return "1";
     }},
    {"spacing", false, slits::kMinSpacing, slits::kMaxSpacing, "2,00", true, "D",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Spaltabstand in Wellenlängen, 0,5 bis 10 (2,00)."),
     [](const std::string& text, OptionValues& into) {
         return ReadSlitValue<&slits::SlitSetup::SetSpacing>(text, into, "spacing");
     },
     [](const lesson::Lesson& l) { return SlitValue(l, &slits::SlitSetup::Spacing); }},
    {"slit-width", false, 0, slits::kMaxSingleSlitWidth, "0,00", true, "B",
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "Spaltbreite in Wellenlängen: 0 bis zum Spaltabstand (0: punktförmig), "
                            "beim Einzelspalt 0,5 bis 10 (2,00)."),
     [](const std::string& text, OptionValues& into) {
         return ReadSlitValue<&slits::SlitSetup::SetWidth>(text, into, "slit-width");
     },
     [](const lesson::Lesson& l) { return SlitValue(l, &slits::SlitSetup::Width); }},
    {"angle", false, slits::kMinDirection, slits::kMaxDirection, "0,00", true, "GRAD",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Richtung von P in Grad zur Normalen der Spalte, -89 bis 89 (0)."),
     [](const std::string& text, OptionValues& into) {
         return ReadSlitValue<&slits::SlitSetup::SetDirection>(text, into, "angle");
     },
     [](const lesson::Lesson& l) { return SlitValue(l, &slits::SlitSetup::Direction); }},
    {"colours", false, 0, lesson::command::SetColours::kStyles - 1, "", false, "bw|cvd",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Farben des Bildes: bw schwarz-weiß zum Drucken, cvd farbenblind-sicher."),
     ReadColours,
     [](const lesson::Lesson& l) -> std::optional<std::string> {
         if (l.Colours() == 0) return std::nullopt;
         return ColourStyleName(ColourStyleOf(l));
     }},
    {"part", false, 0, 0, "all", false, "TEIL",
     LURENTA_TRANSLATE_NOOP("CommandLine", "Teil des Bildes: panel das Zeigerdiagramm, map die Quellenkarte, all beides (all)."),
     [](const std::string& text, OptionValues& into) -> Read {
         // Each branch is an optional, so an unknown word ends as the empty one. "Panel" with a
         // capital and an empty text are both refused.
         const auto part = text == "all"     ? std::optional<Part>(Part::All)
                           : text == "panel" ? std::optional<Part>(Part::Panel)
                           : text == "map"   ? std::optional<Part>(Part::Map)
                                             : std::nullopt;
         if (!part) return Bad(lesson::MessageKey::BadPart, text);
         into.part = *part;
         return std::nullopt;
     },
     nullptr},
    {"blank", true, 0, 1, "0", false, "",
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "Leere Vorlage zum Ergänzen: Rahmen, Achsen, Quellen, P und die Linien zu P, ohne Zeiger, "
                            "Wellenlinien und Summe."),
     [](const std::string&, OptionValues& into) -> Read {
         into.blank = true;
         return std::nullopt;
     },
     nullptr},
};
}  // namespace

const std::vector<Option>& Options() { return kOptions; }

// Compares contents, not pointers, and expects the name without dashes. The result points into the
// table, which is constant, so it can be kept; an unknown name gives a null pointer that callers
// have to test.
const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// Settings that are not given keep what `into` held before. On a bad value the ones read before it
// have already been stored, so after a message `into` is only partly filled.
std::optional<lesson::Message> CheckOptions(const GivenOptions& given, OptionValues& into) {
    // A link's options (the lesson's) are checked before the picture's own.
    for (const bool lessonOptions : {true, false}) {
        // Going through the table rather than the map keeps the slit options in working order: the
        // map sorts by name, which would put "grating" before "slits" and "slit-width" before
        // "spacing".
        for (const Option& option : kOptions) {
            // Having a write function is what marks an option as the lesson's. With both scale 9
            // and phase2 500 given, the first round reports phase2, although the scale's row
            // stands above it.
            if ((option.write != nullptr) != lessonOptions) continue;
            const auto value = given.find(option.name);
            if (value == given.end()) continue;
            if (auto problem = option.read(value->second, into)) return problem;
        }
    }
    return std::nullopt;
}

}  // namespace picture
