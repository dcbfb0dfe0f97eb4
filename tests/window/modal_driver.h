#pragma once

#include "window/about_box.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace modal_driver {
inline QString NameOf(const QWidget* widget) {
    if (!widget) return QStringLiteral("none");
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// What the dialog showed, for a failure.
inline QString Showing(const InformationDialog& box) {
    return QStringLiteral("\"%1\" %2, %3; active window: %4; keyboard at: %5")
        .arg(box.windowTitle(), box.isVisible() ? "shown" : "hidden",
             box.isActiveWindow() ? "active" : "not active", NameOf(QApplication::activeWindow()),
             NameOf(QApplication::focusWidget()));
}
}  // namespace modal_driver

// Lets a test act inside the dialog's modal loop: `whileOpen` runs once the
// dialog is on screen and active, so that keys reach it, and has to close
// it. `open` is what opens it (exec() or the menu item).
// A dialog that is not ready, or still open, long after is closed with -1,
// so that a fault shows as a message instead of a hanging test: the result
// says what the dialog showed then, and is empty when all went as meant.
[[nodiscard]] inline QString WhileDialogOpen(const std::function<void()>& open,
                                             const std::function<void()>& whileOpen,
                                             int giveUpAfterMs = 5000) {
    QString fault;
    QTimer poll;
    poll.setInterval(5);
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<InformationDialog*>(QApplication::activeModalWidget());
        if (acted || !box || !box->isVisible() || !box->isActiveWindow()) return;
        acted = true;
        poll.stop();
        whileOpen();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        auto* box = qobject_cast<InformationDialog*>(QApplication::activeModalWidget());
        if (!box) {
            if (!acted) fault = QStringLiteral("the dialog never came up");
            return;
        }
        fault = (acted ? QStringLiteral("the dialog stayed open: ")
                       : QStringLiteral("the dialog never became the active window: ")) +
                modal_driver::Showing(*box);
        box->done(-1);
    });
    poll.start();
    giveUp.start(giveUpAfterMs);
    open();
    return fault;
}

// What exec() of a dialog driven by ExecWhile came to.
struct ModalRun {
    int result = 0;  // what exec() returned
    QString fault;   // as WhileDialogOpen's
};

// exec() of the dialog with `whileOpen` acting inside.
[[nodiscard]] inline ModalRun ExecWhile(InformationDialog& box, const std::function<void()>& whileOpen) {
    ModalRun run;
    run.fault = WhileDialogOpen([&] { run.result = box.exec(); }, whileOpen);
    return run;
}
