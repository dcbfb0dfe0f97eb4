#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <cstdint>

// A vertical pair of arrow buttons with no text field of its own. A press on
// an arrow reports the direction (0 upper arrow, 1 lower arrow); holding the
// arrow repeats. What a press does, and where the range ends, is the
// lesson's: the position the arrows show is written back from it after
// each command, kept as written (saturated to 16 bits).
class ArrowButtons : public QWidget {
    Q_OBJECT
public:
    enum Button { kUp = 0, kDown = 1 };

    explicit ArrowButtons(QWidget* parent = nullptr);

    int Position() const { return position_; }
    void setPosition(int position);

    // One arrow press, as if clicked.
    void press(Button button);

    // The arrow that the mouse presses: the upper or the lower half.
    QAbstractButton* arrow(Button button) const { return arrows_[button]; }

    // Holding an arrow: the first repeat after this delay, then one per
    // interval.
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

signals:
    void clicked(int button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int16_t position_ = 0;
    QAbstractButton* arrows_[2] = {};
};
