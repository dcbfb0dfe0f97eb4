/*
 * Handles waiting events between two flushes of the paint boxes, so drawings made by the handlers
 * appear too, and counts the nesting.
 */
#include "platform/event_pump.h"

#include "platform/paint_box.h"

#include <QCoreApplication>
#include <QThread>

namespace {
int depth = 0;

void handlePendingEvents() {
    TPaintBox::flushAll();
    ++depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --depth;
    TPaintBox::flushAll();
}
}  // namespace

int ProcessMessagesDepth() { return depth; }

void ProcessMessages() {
    if (depth >= kMaxProcessMessagesDepth) {
        TPaintBox::flushAll();
        return;
    }
    handlePendingEvents();
}

void ProcessMessagesOfLoop() { handlePendingEvents(); }

void Sleep(int ms) {
    // Flushed first, since nothing is repainted while the thread sleeps.
    TPaintBox::flushAll();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}
