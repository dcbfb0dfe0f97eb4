#include "command_line/command_line.h"
#include "information/about_box.h"
#include "main_window/form1.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The drawings are pixel pictures: a whole scale factor keeps every
    // picture pixel a sharp square block, so a screen at 150 % draws at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // With arguments, only a picture or a help text, and no window.
    if (argc > 1) return RunCommandLine(argc, argv);
    QApplication app(argc, argv);
    // Ties the window to the menu entry (task bar icon, window grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lurenta.Lurenta"));
    // The window's close ends the program through its own close handler,
    // which also copes with a run in progress.
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 form;
    // Hidden until "Info"; destroyed before the main window it belongs to.
    TAboutBox aboutBox(&form);
    return Application::Run();
}
