/*
 * Turns Qt key presses into view actions by way of key names, and supplies the translated help
 * text for the keys, as separate lines or joined into one.
 */
#include "presentation/presentation_keys.h"

#include "runtime/key_names.h"

#include <QCoreApplication>

input::ViewAction ViewActionForQtKey(int key, Qt::KeyboardModifiers modifiers) {
    return input::ViewActionForKey(KeyName(key), ShortcutModifiersOf(modifiers));
}

QStringList KeysLines() {
    // The source text is the key for its translation: a changed line needs its translation entry
    // changed too.
    return {QCoreApplication::translate("PresentationView", "Leertaste, → oder Bild ↓: step   ·   ← oder Bild ↑: zurück   ·   "
                           "Eingabetaste: lauf   ·   S: stop"),
            QCoreApplication::translate("PresentationView", "↑ ↓: Entfernung 2   ·   1 bis 4: 4, 8, 12, 16 Schritte   ·   "
                           "B: Bild aus/an   ·   Esc oder F11: zurück zum Fenster"),
            QCoreApplication::translate("PresentationView", "L: Maxima und Minima   ·   W: Wellenfeld   ·   in der Karte ziehen: P folgt")};
}

QString KeysLine() { return KeysLines().join(QStringLiteral("   ·   ")); }
