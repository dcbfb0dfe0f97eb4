#include "presentation/presentation_keys.h"

#include <QCoreApplication>

#include <string_view>

namespace {
// Qt's name of a key that is no character, and the browser's.
struct NamedKey {
    int key;
    const char* name;
};
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Right, "ArrowRight"}, {Qt::Key_Left, "ArrowLeft"},   {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Down, "ArrowDown"},   {Qt::Key_PageDown, "PageDown"}, {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_Return, "Enter"},     {Qt::Key_Enter, "Enter"},       {Qt::Key_Escape, "Escape"},
    {Qt::Key_F11, "F11"},
};
}  // namespace

input::ViewAction ViewActionForQtKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys come with the main block's codes (Qt::Key_Enter
    // too is named "Enter"), the keypad modifier counts for nothing.
    const input::ShortcutModifiers held{modifiers.testFlag(Qt::ControlModifier),
                                        modifiers.testFlag(Qt::AltModifier),
                                        modifiers.testFlag(Qt::MetaModifier)};
    // A character's key is its character: Qt's codes of space to tilde are
    // ASCII's, the letters in upper case.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const char character = char(key);
        return input::ViewActionForKey(std::string_view(&character, 1), held);
    }
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return input::ViewActionForKey(named.name, held);
    return input::ViewAction::None;
}

QStringList KeysLines() {
    return {QCoreApplication::translate("PresentationView", "Leertaste, → oder Bild ↓: step   ·   ← oder Bild ↑: zurück   ·   "
                           "Eingabetaste: lauf   ·   S: stop"),
            QCoreApplication::translate("PresentationView", "↑ ↓: Entfernung 2   ·   1 bis 4: 4, 8, 12, 16 Schritte   ·   "
                           "B: Bild aus/an   ·   Esc oder F11: zurück zum Fenster"),
            QCoreApplication::translate("PresentationView", "L: Maxima und Minima   ·   W: Wellenfeld   ·   in der Karte ziehen: P folgt")};
}

QString KeysLine() { return KeysLines().join(QStringLiteral("   ·   ")); }
