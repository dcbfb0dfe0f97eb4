/*
 * Builds an up-down control from two self-drawn buttons that repeat while held. Each press or
 * repeat runs through press(), which only emits clicked with the direction; the position changes
 * solely through setPosition, called from outside. The halves are children of the control and are
 * laid out again on every resize.
 */
#include "controls/arrow_buttons.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <limits>

namespace {
// One half of the up-down: a bevelled button with its arrow, sunken while
// held.
class ArrowHalf : public QAbstractButton {
public:
    ArrowHalf(QStyle::PrimitiveElement arrow, QWidget* parent)
        : QAbstractButton(parent), arrow_(arrow) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect();
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        // The arrow is inset by 3 pixels on each side to stay within the bevel: a 20 by 12 half
        // leaves it 14 by 6.
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(arrow_, &option, &painter, this);
    }

private:
    QStyle::PrimitiveElement arrow_;
};
}  // namespace

ArrowButtons::ArrowButtons(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowUp,
                                                QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        auto* arrow = new ArrowHalf(arrows[i], this);
        // Pressing an arrow leaves the keyboard focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        // Qt's repeat: "pressed" comes with the press and again with every
        // repeat, the release merely ends it.
        arrow->setAutoRepeat(true);
        arrow->setAutoRepeatDelay(kFirstRepeatMs);
        arrow->setAutoRepeatInterval(kRepeatMs);
        // The index is captured by value, as the loop variable is gone by the time of a press; 0
        // and 1 match kUp and kDown.
        connect(arrow, &QAbstractButton::pressed, this, [this, i] { press(static_cast<Button>(i)); });
        arrows_[i] = arrow;
    }
}

// Clamps before narrowing: 40000 becomes 32767, where a bare cast would wrap to -25536. No signal
// is emitted, so writing the position back cannot set off another command.
void ArrowButtons::setPosition(int position) {
    if (position > std::numeric_limits<std::int16_t>::max())
        position = std::numeric_limits<std::int16_t>::max();
    if (position < std::numeric_limits<std::int16_t>::min())
        position = std::numeric_limits<std::int16_t>::min();
    position_ = static_cast<std::int16_t>(position);
}

void ArrowButtons::press(Button button) { emit clicked(button); }

void ArrowButtons::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    arrows_[kUp]->setGeometry(0, 0, width(), half);
    // The lower half takes the odd pixel: a height of 25 splits into 12 and 13, leaving no gap.
    arrows_[kDown]->setGeometry(0, half, width(), height() - half);
}
