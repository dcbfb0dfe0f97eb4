#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;

// The window's menu bar. While the keyboard works the menu bar, one item is
// highlighted as if pressed, so the user sees which item Enter would choose.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

    // The item the keyboard stands on, or nullptr when the keyboard is
    // elsewhere.
    QAction* keyboardItem() const { return keyboardItem_; }
    void setKeyboardItem(QAction* item);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    QPointer<QAction> keyboardItem_;
};
