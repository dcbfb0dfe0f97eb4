#include "presentation/presentation_keys.h"

#include "core/lesson/start_values.h"

#include <QCoreApplication>

ViewCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys count as the main block's.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return ViewCommand::None;
    switch (key) {
    // Presenter remotes send Page Down and Page Up, some of them B or a
    // full stop to blank the screen.
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return ViewCommand::Step;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return ViewCommand::StepBack;
    case Qt::Key_B:
    case Qt::Key_Period:
        return ViewCommand::Blank;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ViewCommand::Lauf;
    case Qt::Key_S:
        return ViewCommand::Stop;
    case Qt::Key_L:
        return ViewCommand::Lines;
    case Qt::Key_W:
        return ViewCommand::Field;
    case Qt::Key_Up:
        return ViewCommand::DistanceUp;
    case Qt::Key_Down:
        return ViewCommand::DistanceDown;
    case Qt::Key_1:
        return ViewCommand::Steps4;
    case Qt::Key_2:
        return ViewCommand::Steps8;
    case Qt::Key_3:
        return ViewCommand::Steps12;
    case Qt::Key_4:
        return ViewCommand::Steps16;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        return ViewCommand::Leave;
    default:
        return ViewCommand::None;
    }
}

int StepsChosenBy(ViewCommand command) {
    // The keys 1 to 4 pick the choices in their order.
    switch (command) {
    case ViewCommand::Steps4:
        return lesson::StepsOfChoice(0);
    case ViewCommand::Steps8:
        return lesson::StepsOfChoice(1);
    case ViewCommand::Steps12:
        return lesson::StepsOfChoice(2);
    case ViewCommand::Steps16:
        return lesson::StepsOfChoice(3);
    default:
        return 0;
    }
}

QStringList KeysLines() {
    return {QCoreApplication::translate("PresentationView", "Leertaste, → oder Bild ↓: step   ·   ← oder Bild ↑: zurück   ·   "
                           "Eingabetaste: lauf   ·   S: stop"),
            QCoreApplication::translate("PresentationView", "↑ ↓: Entfernung 2   ·   1 bis 4: 4, 8, 12, 16 Schritte   ·   "
                           "B: Bild aus/an   ·   Esc oder F11: zurück zum Fenster"),
            QCoreApplication::translate("PresentationView", "L: Maxima und Minima   ·   W: Wellenfeld   ·   in der Karte ziehen: P folgt")};
}

QString KeysLine() { return KeysLines().join(QStringLiteral("   ·   ")); }
