#include "platform/event_pump.h"

#include "platform/paint_box.h"

#include <QCoreApplication>
#include <QThread>

namespace {
int depth = 0;
}

int ProcessMessagesDepth() { return depth; }

void ProcessMessages() {
    TPaintBox::flushAll();
    if (depth >= kMaxProcessMessagesDepth) return;
    ++depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --depth;
    TPaintBox::flushAll();
}

void Sleep(int ms) {
    TPaintBox::flushAll();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}
