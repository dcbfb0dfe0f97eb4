// The yardstick of the start-up figures: an empty Qt main window, started
// the way Lurenta starts (application object, maximized main window made
// active, pending events handled once), reporting when it stands.
#include "startup_clock.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leer"));
    window.showMaximized();
    window.activateWindow();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    startup_clock::Report();
    return 0;
}
