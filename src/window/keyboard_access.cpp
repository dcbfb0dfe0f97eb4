#include "window/keyboard_access.h"

#include "controls/main_menu_bar.h"
#include "controls/arrow_buttons.h"
#include "core/input/map_keys.h"
#include "lesson_controller/lesson_controller.h"
#include "runtime/error_display.h"
#include "runtime/key_names.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

namespace {
// With Shift, Ctrl or Alt held the keys keep whatever meaning the control
// or the window gives them. (The keypad's arrows count as arrows.)
bool Plain(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

DistanceArrowKeys::DistanceArrowKeys(QLineEdit* field, ArrowButtons* upDown)
    : QObject(field), upDown_(upDown) {
    field->installEventFilter(this);
}

bool DistanceArrowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!Plain(key)) return false;
    if (key.key() == Qt::Key_Up) {
        upDown_->press(ArrowButtons::kUp);
        return true;
    }
    if (key.key() == Qt::Key_Down) {
        upDown_->press(ArrowButtons::kDown);
        return true;
    }
    return false;
}

MapKeys::MapKeys(QWidget* map, LessonController& lesson) : QObject(map), lesson_(lesson) {
    map->installEventFilter(this);
}

bool MapKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto command = input::MapKeyCommand(KeyName(key.key()), key.modifiers().testFlag(Qt::ShiftModifier),
                                              ShortcutModifiersOf(key.modifiers()), lesson_.lesson());
    if (!command) return false;
    RunHandler([&] { lesson_.Apply(*command); });
    return true;
}

ScrollBarKeys::ScrollBarKeys(QScrollBar* scrollBar) : QObject(scrollBar), scrollBar_(scrollBar) {
    scrollBar->installEventFilter(this);
}

bool ScrollBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!Plain(key)) return false;
    QAbstractSlider::SliderAction action;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
    default: return false;
    }
    scrollBar_->triggerAction(action);
    return true;
}

MenuBarKeys::MenuBarKeys(QWidget* window, MainMenuBar* menuBar)
    : QObject(window), window_(window), menuBar_(menuBar) {
    // The keys go to whichever control has the focus: watch them all, ahead
    // of the controls and of the menu bar's own handling of Alt.
    qApp->installEventFilter(this);
}

bool MenuBarKeys::Active() const { return menuBar_->keyboardItem() != nullptr; }

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        altAlone_ = false;
        Leave();
        return false;
    case QEvent::WindowDeactivate:
        if (watched == window_) {
            altAlone_ = false;
            Leave();
        }
        return false;
    default:
        return false;
    }
    // Keys of this window's controls only; while a dialog is open, the keys
    // are the dialog's.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || receiver->window() != window_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
    if (key.key() == Qt::Key_Alt && !others) {
        // Alt on its own works the menu bar when it is let go. The menu
        // bar's own Alt handling, which starts from the shortcut check
        // before the key press, never sees it.
        if (event->type() == QEvent::ShortcutOverride) return true;
        if (event->type() == QEvent::KeyPress) {
            if (!key.isAutoRepeat()) altAlone_ = true;
        } else if (altAlone_) {
            altAlone_ = false;
            if (Active())
                Leave();
            else
                Highlight(0);
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    altAlone_ = false;
    return KeyPress(key);
}

bool MenuBarKeys::KeyPress(const QKeyEvent& key) {
    const bool plain = !(key.modifiers() & ~Qt::KeypadModifier);
    if (key.key() == Qt::Key_F10 && plain) {
        if (Active())
            Leave();
        else
            Highlight(0);
        return true;
    }
    if (!Active()) return false;
    if (plain) {
        switch (key.key()) {
        case Qt::Key_Left: Highlight(-1); return true;
        case Qt::Key_Right: Highlight(+1); return true;
        // "Bild" opens its menu downwards; the other items open none.
        case Qt::Key_Up: return true;
        case Qt::Key_Down: OpenMenu(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: Choose(); return true;
        case Qt::Key_Escape: Leave(); return true;
        default: break;
        }
    }
    // Not a key of the menu bar: the user is typing on.
    Leave();
    return false;
}

void MenuBarKeys::Highlight(int step) {
    QList<QAction*> items;
    for (QAction* item : menuBar_->actions())
        if (item->isVisible() && item->isEnabled()) items.append(item);
    if (items.isEmpty()) return;
    const qsizetype at = items.indexOf(menuBar_->keyboardItem());
    const qsizetype n = items.size();
    // From nothing to the first item; round from one end to the other.
    menuBar_->setKeyboardItem(at < 0 ? items.first() : items[((at + step) % n + n) % n]);
}

void MenuBarKeys::Leave() { menuBar_->setKeyboardItem(nullptr); }

bool MenuBarKeys::OpenMenu() {
    QAction* item = menuBar_->keyboardItem();
    if (!item || !item->menu()) return false;
    Leave();
    // The menu bar opens it below its item and takes the keys from there.
    menuBar_->setActiveAction(item);
    return true;
}

void MenuBarKeys::Choose() {
    if (OpenMenu()) return;
    QPointer<QAction> item = menuBar_->keyboardItem();
    // The menu bar is left before the item runs: "Info" holds a modal
    // dialog open, "Ende" closes the window.
    Leave();
    if (item) item->trigger();
}
