#include "controls/main_menu_bar.h"

#include <QAccessible>
#include <QAction>
#include <QStyleOptionMenuItem>

void MainMenuBar::setKeyboardItem(QAction* item) {
    if (keyboardItem_ == item) return;
    keyboardItem_ = item;
    update();
    if (item) {
        // Assistive tools follow the keyboard onto the item.
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MainMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // Drawn as the item under a pressed mouse button: the one look of a
    // menu-bar item that every style highlights.
    if (action && action == keyboardItem_)
        option->state |= QStyle::State_Selected | QStyle::State_Sunken | QStyle::State_HasFocus;
}
