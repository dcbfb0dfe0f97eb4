#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <cstdint>

// A vertical pair of arrow buttons with a position and no text field of its
// own. A press on an arrow moves the position by one and then reports the
// direction (0 upper arrow, 1 lower arrow); holding the arrow repeats. At an
// end of the range the arrow towards it moves nothing and reports nothing.
// The program may write any position; it is kept as written (saturated to
// 16 bits), without a range check.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum Button { btNext = 0, btPrev = 1 };

    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void setRange(int min, int max) { min_ = min; max_ = max; }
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
    int min_ = 0;
    int max_ = 100;
    QAbstractButton* arrows_[2] = {};
};
