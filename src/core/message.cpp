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
};
}  // namespace

const std::vector<MessageText>& MessageTexts() { return kMessageTexts; }

const MessageText& TextOf(MessageKey key) { return kMessageTexts[std::size_t(key)]; }

std::string FillIn(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            text += args[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string GermanText(const Message& message) {
    const std::string text = FillIn(TextOf(message.key).german, message.args);
    return message.option.empty() ? text : "--" + message.option + ": " + text;
}

Message NotANumber(std::string text) { return {MessageKey::NotANumber, {std::move(text)}, {}}; }

}  // namespace lesson
