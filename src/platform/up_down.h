#pragma once

#include <QTimer>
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

signals:
    void clicked(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repeat();

    std::int16_t position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int held_ = -1;
    QTimer repeat_;
};
