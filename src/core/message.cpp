/*
 * Holds the engine's messages as one table of German patterns and turns a message into finished
 * text. A message carries just a key and its arguments. The key picks the table row by position,
 * FillIn puts the arguments into that row's pattern, and GermanText adds the option's name in
 * front where there is one. A shell with its own translations can take the row's context and
 * pattern from the same table and use FillIn on the translated text. The table is constant once
 * built, so the functions share no changing state.
 */
#include "core/message.h"

namespace lesson {

namespace {
// Each text once. The contexts are those the window's translations have
// always had them under.
const std::vector<MessageText> kMessageTexts = {
    {MessageKey::NotANumber, LURENTA_TRANSLATE_NOOP("Numbers", "'%1' ist kein gültiger Gleitkommawert"), true},
    {MessageKey::BadSteps,
     LURENTA_TRANSLATE_NOOP("CommandLine", "--steps „%1“: die Schrittzahl muss 4, 8, 12 oder 16 sein"), false},
    {MessageKey::BadStep,
     LURENTA_TRANSLATE_NOOP("CommandLine", "--step „%1“: der Schritt muss eine ganze Zahl ab 0 sein"), false},
    {MessageKey::BadScale,
     LURENTA_TRANSLATE_NOOP("CommandLine", "--scale „%1“: der Maßstab muss 1, 2, 3 oder 4 sein"), false},
    {MessageKey::BadPhase2,
     LURENTA_TRANSLATE_NOOP("CommandLine",
                            "--phase2 „%1“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"),
     false},
    {MessageKey::BadAmplitude2,
     LURENTA_TRANSLATE_NOOP("CommandLine", "--amplitude2 „%1“: die Amplitude muss eine Zahl von 0 bis 2 sein"),
     false},
    {MessageKey::BadPhase2Entry,
     LURENTA_TRANSLATE_NOOP("WebPage", "„%1“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein"),
     false},
    {MessageKey::BadAmplitude2Entry,
     LURENTA_TRANSLATE_NOOP("WebPage", "„%1“: die Amplitude muss eine Zahl von 0 bis 2 sein"), false},
    {MessageKey::DescribeDistances,
     LURENTA_TRANSLATE_NOOP("Description", "P ist %1 Wellenlängen von Quelle 1 und %2 Wellenlängen von Quelle 2 entfernt."),
     true},
    {MessageKey::DescribePathDifference,
     LURENTA_TRANSLATE_NOOP("Description",
                            "Der Gangunterschied Δs beträgt %1 Wellenlängen; Welle 2 kommt in P um %2° hinter Welle 1 an."),
     true},
    {MessageKey::DescribeReinforce, LURENTA_TRANSLATE_NOOP("Description", "In P verstärken sich die Wellen."), false},
    {MessageKey::DescribeCancel, LURENTA_TRANSLATE_NOOP("Description", "In P löschen sich die Wellen aus."), false},
    {MessageKey::DescribePartly,
     LURENTA_TRANSLATE_NOOP("Description", "In P verstärken sich die Wellen weder ganz, noch löschen sie sich ganz aus."),
     false},
    {MessageKey::DescribeOneWave,
     LURENTA_TRANSLATE_NOOP("Description", "Quelle 2 schwingt nicht: in P kommt nur Welle 1 an."), false},
    {MessageKey::DescribeSumAmplitude,
     LURENTA_TRANSLATE_NOOP("Description", "Die Summe hat das %1-Fache der Amplitude von Welle 1."), true},
    {MessageKey::DescribeStep,
     LURENTA_TRANSLATE_NOOP("Description", "Schritt %1 einer Periode von %2 Schritten."), false},
    {MessageKey::DescribePhase2,
     LURENTA_TRANSLATE_NOOP("Description", "Die Phasenverschiebung der Quelle 2 beträgt %1°."), false},
    {MessageKey::DescribeAmplitude2,
     LURENTA_TRANSLATE_NOOP("Description", "Quelle 2 hat das %1-Fache der Amplitude von Quelle 1."), true},
    {MessageKey::DescribeLines,
     LURENTA_TRANSLATE_NOOP("Description", "Die Karte zeigt die Linien der Maxima und Minima."), false},
    {MessageKey::DescribeField, LURENTA_TRANSLATE_NOOP("Description", "Die Karte zeigt das Wellenfeld."), false},
    {MessageKey::DescribeDoubleSlit,
     LURENTA_TRANSLATE_NOOP("Description",
                            "Ein Doppelspalt: Spaltabstand %1 Wellenlängen, Spaltbreite %2 Wellenlängen."),
     true},
    {MessageKey::DescribeGrating,
     LURENTA_TRANSLATE_NOOP("Description",
                            "Ein Gitter aus %1 Spalten: Spaltabstand %2 Wellenlängen, Spaltbreite %3 Wellenlängen."),
     true},
    {MessageKey::DescribeSingleSlit,
     LURENTA_TRANSLATE_NOOP("Description", "Ein Einzelspalt: Spaltbreite %1 Wellenlängen."), true},
    {MessageKey::DescribeDirection,
     LURENTA_TRANSLATE_NOOP("Description",
                            "P liegt auf einem fernen Schirm in der Richtung %1° zur Normalen der Spalte."),
     true},
    {MessageKey::DescribeSlitsPathDifference,
     LURENTA_TRANSLATE_NOOP("Description",
                            "Benachbarte Spalte haben den Gangunterschied %1 Wellenlängen, die Phasendifferenz %2°."),
     true},
    {MessageKey::DescribeEdgesPathDifference,
     LURENTA_TRANSLATE_NOOP("Description",
                            "Die Ränder des Spalts haben den Gangunterschied %1 Wellenlängen, die Phasendifferenz %2°."),
     true},
    {MessageKey::DescribeIntensity,
     LURENTA_TRANSLATE_NOOP("Description", "Die Intensität in P beträgt %1 der größten."), true},
    {MessageKey::BadGratingSlits,
     LURENTA_TRANSLATE_NOOP("Slits", "„%1“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein"), true},
    {MessageKey::BadSlitSpacing,
     LURENTA_TRANSLATE_NOOP("Slits", "„%1“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein"),
     true},
    {MessageKey::BadSlitWidth,
     LURENTA_TRANSLATE_NOOP("Slits", "„%1“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand %2 sein"),
     true},
    {MessageKey::BadSingleSlitWidth,
     LURENTA_TRANSLATE_NOOP("Slits",
                            "„%1“: die Spaltbreite muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein"),
     true},
    {MessageKey::BadDirection,
     LURENTA_TRANSLATE_NOOP("Slits", "„%1“: die Richtung muss eine Zahl von -89 bis 89 Grad sein"), true},
    {MessageKey::BadSlitCount,
     LURENTA_TRANSLATE_NOOP("Slits", "„%1“: die Spaltzahl muss eine ganze Zahl von 0 (zwei Quellen) bis 20 sein"),
     true},
    {MessageKey::BadColours,
     LURENTA_TRANSLATE_NOOP("CommandLine", "„%1“: die Farben sind bw (schwarz-weiß) oder cvd (farbenblind-sicher)"),
     false},
    {MessageKey::BadPart,
     LURENTA_TRANSLATE_NOOP("CommandLine", "--part „%1“: der Teil muss panel, map oder all sein"), false},
};
}  // namespace

// Hands out the table itself, not a copy, so the reference and the rows in it stay valid until the
// program's static objects are destroyed.
const std::vector<MessageText>& MessageTexts() { return kMessageTexts; }

// The key's number is the row's index, with no search and no check of the row's own key: BadSteps
// is 1 and takes the second row. A key added, removed or moved in MessageKey therefore needs the
// same change at the same place in the table, or every later key gets a neighbour's text. The
// table is filled during static initialisation, so another file's static initialiser must not
// count on it.
const MessageText& TextOf(MessageKey key) { return kMessageTexts[std::size_t(key)]; }

// Walks the pattern once and appends to a separate result, so inserted text is never scanned
// again. With the arguments "%2" and "x", the pattern "%1 %2" gives "%2 x". The pattern is copied
// byte by byte, which keeps UTF-8 letters and quotation marks whole, since no byte of a multi-byte
// character equals '%' or a digit.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The zero character stands in after the last byte, so a % at the very end finds no digit
        // and is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%1" gives index 0. For a character below '1' the subtraction is negative and wraps to a
        // huge number, which does no harm because the digit test comes before n is used.
        const std::size_t n = std::size_t(next - '1');
        // One digit counts, so "%12" is argument 1 followed by a 2. A number with no argument
        // behind it stays visible: "%3" with two arguments is copied as "%3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            text += args[n];
            // Steps over the digit as well; without this it would appear after the argument.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string GermanText(const Message& message) {
    // The pattern is filled before the option's name is joined on, so a % in the name is never
    // taken for a placeholder.
    const std::string text = FillIn(TextOf(message.key).german, message.args);
    return message.option.empty() ? text : "--" + message.option + ": " + text;
}

// Leaves the option empty, so GermanText gives the bare sentence; a caller that knows the option
// sets it on the returned message. The text becomes %1 exactly as passed in, even when it is
// empty.
Message NotANumber(std::string text) { return {MessageKey::NotANumber, {std::move(text)}, {}}; }

}  // namespace lesson
