#include "app/fitting_application.h"
#include "command_line/command_line.h"
#include "app/program_window.h"
#include "runtime/language.h"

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
    // The language chosen last time in the window's menu, or the desktop's;
    // Qt's dialogs (files, printing, questions) speak it too.
    UseStartLanguage();
    // Ties the window to the menu entry (task bar icon, window grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lurenta.Lurenta"));
    // The program ends when its window says so, not when Qt counts the
    // windows left.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto form = MakeProgramWindow();
    QObject::connect(form.get(), &MainWindow::ended, form.get(), &QCoreApplication::quit);
    // Closed already during start-up: the event loop is not entered.
    if (form->Ended()) return 0;
    return QApplication::exec();
}
