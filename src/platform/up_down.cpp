/*
 * Turns a left press on the upper or lower half of the widget into single steps of a 16-bit
 * position, repeated by a timer while the button is held. The handlers share held_: a press sets
 * it to the arrow's Button value, painting draws that half sunken, and a release puts it back to
 * -1 and stops the timer.
 */
#include "platform/up_down.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <limits>

namespace {
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, &TUpDown::repeat);
}

void TUpDown::setPosition(int position) {
    // Limited before the cast, which would wrap: 40000 is kept as 32767, not as -25536.
    if (position > std::numeric_limits<std::int16_t>::max())
        position = std::numeric_limits<std::int16_t>::max();
    if (position < std::numeric_limits<std::int16_t>::min())
        position = std::numeric_limits<std::int16_t>::min();
    position_ = static_cast<std::int16_t>(position);
}

void TUpDown::press(Button button) {
    if (button == btNext) {
        // A position outside the range can still step back towards it: with 0 to 100 and position
        // 150, up does nothing and down gives 149.
        if (position_ >= max_) return;
        setPosition(position_ + 1);
    } else {
        if (position_ <= min_) return;
        setPosition(position_ - 1);
    }
    emit clicked(button);
}

void TUpDown::repeat() {
    if (held_ < 0) {
        repeat_.stop();
        return;
    }
    // The first tick comes after kFirstRepeatMs; from here on the shorter interval holds.
    repeat_.setInterval(kRepeatMs);
    press(static_cast<Button>(held_));
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    held_ = event->position().y() < height() / 2.0 ? btNext : btPrev;
    update();
    repeat_.start(kFirstRepeatMs);
    press(static_cast<Button>(held_));
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
    held_ = -1;
    repeat_.stop();
    update();
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 21 splits into 10 and 11.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowUp,
                                                QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = halves[i];
        option.state |= held_ == i ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        option.rect = halves[i].adjusted(3, 3, -3, -3);
        style()->drawPrimitive(arrows[i], &option, &painter, this);
    }
}
