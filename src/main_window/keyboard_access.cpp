/*
 * Turns key presses on a text field and a scroll bar into arrow presses and slider moves. Both
 * classes install themselves as event filters, so they see a key before the control does:
 * returning true keeps it from the control, returning false passes it on.
 */
#include "main_window/keyboard_access.h"

#include "platform/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {
// With Shift, Ctrl or Alt held the keys keep whatever meaning the control
// or the window gives them. (The keypad's arrows count as arrows.)
bool Plain(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

// The field is the parent and deletes this filter with itself; the up-down is only pointed to and
// must stay alive as long as keys can arrive.
DistanceArrowKeys::DistanceArrowKeys(QLineEdit* field, TUpDown* upDown)
    : QObject(field), upDown_(upDown) {
    field->installEventFilter(this);
}

bool DistanceArrowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!Plain(key)) return false;
    if (key.key() == Qt::Key_Up) {
        upDown_->press(TUpDown::btNext);
        return true;
    }
    if (key.key() == Qt::Key_Down) {
        upDown_->press(TUpDown::btPrev);
        return true;
    }
    return false;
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
    // The slider applies its own step and stays within its range: at the maximum, Right moves
    // nothing, yet the key still counts as handled.
    scrollBar_->triggerAction(action);
    return true;
}
