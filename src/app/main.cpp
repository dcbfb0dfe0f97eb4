#include "information/about_box.h"
#include "main_window/form1.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The window's close ends the program through its own close handler,
    // which also copes with a run in progress.
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 form;
    // Hidden until "Info"; destroyed before the main window it belongs to.
    TAboutBox aboutBox(&form);
    return Application::Run();
}
