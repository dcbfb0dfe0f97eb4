#pragma once

#include "lesson/lesson_controller.h"

#include <QColor>
#include <QMainWindow>

#include <memory>

class QAction;
class TAboutBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QScrollBar;
class TButton;
class TMainMenu;
class TPaintBox;
class TRadioGroup;
class TUpDown;

// The main window: the source map, the phasor panel and the controls that
// drive them. It holds the controls, hands their input to the lesson and
// shows what the lesson changed.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the controls, connects the handlers and starts the lesson.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of their creation.
    TPaintBox* PB1 = nullptr;
    TButton* b_ende = nullptr;
    TButton* b_lauf = nullptr;
    TButton* B_stop = nullptr;
    TButton* b_step = nullptr;
    QGroupBox* GB_entf = nullptr;
    TPaintBox* PB2 = nullptr;
    QLineEdit* Edit_w1 = nullptr;
    QLineEdit* Edit_w2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    QGroupBox* GB_lauf = nullptr;
    QScrollBar* Scroll_lauf = nullptr;
    QLabel* L_lauf = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Ende1 = nullptr;
    TRadioGroup* RG_1 = nullptr;
    // The information dialog, made hidden with the window; "Info" shows it.
    TAboutBox* AboutBox = nullptr;

    LessonController& lesson() { return *lesson_; }

    // Whether the window has been closed: "Ende", the menu's "Ende" or the
    // close box. The program ends with it.
    bool Ended() const { return ended_; }

signals:
    void ended();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void StartUp();
    // Makes the window visible, maximized, the first time it is called;
    // later calls do nothing.
    void MakeVisible();
    void EndProgram();
    void ShowInformation();

    QLineEdit* FieldOf(int source) const { return source == 1 ? Edit_w1 : Edit_w2; }
    // The fields and arrows as the lesson has them; the step choice and the
    // pause likewise.
    void ShowEntries();
    void ShowSettings();

    LessonController* lesson_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    bool shownOnce_ = false;
    bool restoredOnce_ = false;
    bool ended_ = false;
};
