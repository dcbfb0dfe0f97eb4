#pragma once

#include "window/about_box.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Lets a test act inside the dialog's modal loop: `whileOpen` runs once the
// dialog is on screen and active, so that keys reach it. `open` is what
// opens it (exec() or the menu item).
// If the dialog is still open long after, it is closed with -1 so that a
// fault shows as a wrong result instead of a hanging test.
inline void WhileDialogOpen(const std::function<void()>& open,
                            const std::function<void()>& whileOpen, int giveUpAfterMs = 5000) {
    QTimer poll;
    poll.setInterval(5);
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (acted || !box || !box->isVisible() || !box->isActiveWindow()) return;
        acted = true;
        poll.stop();
        whileOpen();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) box->done(-1);
    });
    poll.start();
    giveUp.start(giveUpAfterMs);
    open();
}

// exec() of the dialog with `whileOpen` acting inside; returns the result.
inline int ExecWhile(TAboutBox& box, const std::function<void()>& whileOpen) {
    int result = 0;
    WhileDialogOpen([&] { result = box.exec(); }, whileOpen);
    return result;
}
