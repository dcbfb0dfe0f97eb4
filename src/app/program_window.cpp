#include "app/program_window.h"

#include "controls/paint_box.h"
#include "pictures/picture_commands.h"
#include "presentation/presentation_command.h"

std::unique_ptr<MainWindow> MakeProgramWindow() {
    auto form = std::make_unique<MainWindow>();
    QMenu& panelMenu = AddPictureCommands(*form, *form->controls().phasorPanel, form->lesson());
    AddPresentationView(*form, form->lesson(), panelMenu);
    return form;
}
