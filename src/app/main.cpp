#include "app/fitting_application.h"
#include "app/german_qt_texts.h"
#include "command_line/command_line.h"
#include "information/about_box.h"
#include "main_window/form1.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // A picture or a help text, and no window.
    if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);
    // The drawings are pixel pictures: a whole scale factor keeps every
    // picture pixel a sharp square block, and the factor is one at which
    // the whole window fits the screen.
    const auto app = CreateFittingApplication(argc, argv);
    // Qt has taken out the arguments it understands (a session manager's
    // -session, -style, -display, ...); what is left is no window's.
    if (QCoreApplication::arguments().size() > 1)
        return AnswerCommandLine(QCoreApplication::arguments());
    // Qt's dialogs (files, printing, questions) speak the program's German.
    InstallGermanQtTexts(*app);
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
