#include "runtime/key_names.h"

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

std::string KeyName(int key) {
    // Qt's codes of space to tilde are ASCII's.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return std::string(1, char(key));
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return named.name;
    return {};
}

input::ShortcutModifiers ShortcutModifiersOf(Qt::KeyboardModifiers modifiers) {
    // The keypad modifier counts for nothing: its keys come with the main
    // block's codes.
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::MetaModifier)};
}
