#pragma once

#include <QKeyEvent>
#include <QPushButton>

// A push button that Enter clicks as well as the space bar whenever it has
// the focus, as buttons of a desktop form do.
class EnterClickButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};
