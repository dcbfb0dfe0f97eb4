#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;

// The information dialog: title, version, picture, a notice and the terms
// of use, and one button "OK". It is created hidden once and shown again and
// again; it remembers where it was last shown.
class InformationDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() returns: "OK", or the close box (also Alt+F4 and the
    // system menu's close command).
    static constexpr int kModalResultOk = 1;
    static constexpr int kModalResultCancel = 2;

    explicit InformationDialog(QWidget* parent = nullptr);
    ~InformationDialog() override;

    // Controls, in the order of their creation.
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* NoticeLabel = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    void setVisible(bool visible) override;

public slots:
    // The dialog has no cancel button, so Escape does nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    // The title and the labels in the application's language.
    void ShowTexts();
    // Where the outer frame lies when centred on the primary screen.
    QRect centredOuterFrame(const QMargins& frame) const;

    bool placed_ = false;  // centred once; from then on it keeps its place
    QPoint lastPlace_;
};

