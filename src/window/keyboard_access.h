#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;
class QScrollBar;
class QWidget;
class MainMenuBar;
class ArrowButtons;
class LessonController;

// The up-downs beside the distance fields take no focus, so a keyboard user
// reaches them through their field: Up presses the upper arrow, Down the
// lower one, exactly as a click on the arrow would (holding the key
// repeats, like holding the arrow).
class DistanceArrowKeys : public QObject {
    Q_OBJECT
public:
    DistanceArrowKeys(QLineEdit* field, ArrowButtons* upDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArrowButtons* upDown_;
};

// The source map with the keyboard focus: its keys (input::MapKeyCommand)
// move P or choose it, as commands to the lesson. Other keys go on as
// before.
class MapKeys : public QObject {
    Q_OBJECT
public:
    MapKeys(QWidget* map, LessonController& lesson);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonController& lesson_;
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

// The keyboard way into the menu bar, as desktop programs have it: Alt
// pressed and released on its own, or F10, highlights the first item; Left
// and Right move the highlight; Enter or the space bar choose the
// highlighted item; Escape, Alt or F10 leave the menu bar. Any other key
// leaves the menu bar and goes on to the control with the focus, so typing
// is never lost; a mouse click or another window leaves it as well. The
// focus stays where it was throughout.
class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    MenuBarKeys(QWidget* window, MainMenuBar* menuBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Active() const;
    // Handles a key of the window; true when it was the menu bar's.
    bool KeyPress(const QKeyEvent& key);
    void Highlight(int step);
    void Leave();
    void Choose();
    // Opens the menu of the item the keyboard stands on, if it has one.
    bool OpenMenu();

    QWidget* window_;
    MainMenuBar* menuBar_;
    bool altAlone_ = false;  // Alt is down, and nothing else happened since
};
