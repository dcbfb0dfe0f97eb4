#include "information/about_box.h"
#include "main_window/form1.h"

void TForm1::Info1Click() {
    // The program creates the dialog at start-up; a main window made on its
    // own (as the tests do) gets one on first use, owned by the window.
    if (!AboutBox) new TAboutBox(this);
    // Application-modal: the main window, and a run in progress with it,
    // waits here until the dialog is closed. Either result is fine.
    AboutBox->exec();
}
