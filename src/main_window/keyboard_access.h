#pragma once

#include <QObject>

class QLineEdit;
class QScrollBar;
class TUpDown;

// The up-downs beside the distance fields take no focus, so a keyboard user
// reaches them through their field: Up presses the upper arrow, Down the
// lower one, exactly as a click on the arrow would (holding the key
// repeats, like holding the arrow).
class DistanceArrowKeys : public QObject {
    Q_OBJECT
public:
    DistanceArrowKeys(QLineEdit* field, TUpDown* upDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TUpDown* upDown_;
};

// A horizontal scroll bar moved by the keys the way desktop scroll bars
// move: Left and Up towards the start, Right and Down towards the end, by
// one line; Page Up and Page Down by one page; Home and End to the ends.
// (Qt's own scroll bar turns the arrows round, so that Right would shorten
// the pause.)
class ScrollBarKeys : public QObject {
    Q_OBJECT
public:
    explicit ScrollBarKeys(QScrollBar* scrollBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* scrollBar_;
};
