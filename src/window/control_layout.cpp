/*
 * Keeps the main window's layout as one constant table, built on first use. Callers find a row by
 * control name and get its text translated separately, when it is to be shown. The translation
 * context in the table's markers and the one passed to translate() must stay the same, or no
 * translation is found.
 */
#include "window/control_layout.h"

#include <QCoreApplication>

#include <cstring>
#include <stdexcept>

const std::vector<ControlLayout>& MainWindowLayout() {
    static const QColor red(255, 0, 0);
    static const QColor blue(0, 0, 255);
    // The farthest edges match the client extent in the header: b_ende ends at 696 + 75 = 771
    // across, PB1 at 230 + 300 = 530 down.
    static const std::vector<ControlLayout> table = {
        {"PB1", "Form1", QRect(24, 230, 650, 300), {}},
        {"PB2", "Form1", QRect(24, 8, 200, 200), {}},
        {"b_ende", "Form1", QRect(696, 496, 75, 25), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "Ende")), 11, false, {}, 0},
        {"b_lauf", "Form1", QRect(696, 408, 75, 25), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "lauf")), 11, false, {}, 1},
        {"B_stop", "Form1", QRect(696, 440, 75, 25), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "stop")), 11, false, {}, 2},
        {"b_step", "Form1", QRect(696, 352, 75, 25), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "step")), 11, false, {}, 3},
        {"GB_entf", "Form1", QRect(263, 24, 114, 161), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "Entfernungen")), 11, false, {}, 4},
        {"Edit_w1", "GB_entf", QRect(16, 24, 50, 28), {}, 16, true, red, 0},
        {"Edit_w2", "GB_entf", QRect(16, 96, 50, 28), {}, 16, true, blue, 1},
        {"UpDown1", "GB_entf", QRect(61, 24, 16, 28), {}},
        {"UpDown2", "GB_entf", QRect(61, 96, 16, 28), {}},
        {"GB_lauf", "Form1", QRect(568, 24, 193, 73), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "Laufgeschwindigkeit")), 11, false, {}, 5},
        {"L_lauf", "GB_lauf", QRect(88, 24, 18, 13), QStringLiteral("200")},
        {"Scroll_lauf", "GB_lauf", QRect(16, 40, 161, 16), {}, 11, false, {}, 0},
        {"RG_1", "Form1", QRect(401, 24, 144, 161), QStringLiteral(QT_TRANSLATE_NOOP("ControlLayout", "Schrittzahl")), 11, false, {}, 6},
    };
    return table;
}

// Names must match exactly, case included: "B_stop" is found, "b_stop" throws. The reference
// points into the static table, so it outlives the call.
const ControlLayout& LayoutOf(const char* name) {
    for (const auto& control : MainWindowLayout())
        if (std::strcmp(control.name, name) == 0) return control;
    throw std::logic_error(std::string("no layout for control ") + name);
}

QString ShownText(const ControlLayout& layout) {
    // Without a matching translation, translate() returns its source text, so the table's German
    // is shown.
    return QCoreApplication::translate("ControlLayout", layout.text.toUtf8().constData());
}
