/*
 * Keeps its own flag beside Qt's quit, which has no effect before the event loop is running.
 */
#include "platform/application.h"

#include <QCoreApplication>

namespace {
bool terminated = false;
}

namespace Application {

void Terminate() {
    terminated = true;
    QCoreApplication::quit();
}

bool Terminated() { return terminated; }

int Run() {
    if (terminated) return 0;
    return QCoreApplication::exec();
}

}  // namespace Application
