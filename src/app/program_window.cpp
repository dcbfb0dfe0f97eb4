#include "app/program_window.h"

#include "controls/paint_box.h"
#include "pictures/picture_commands.h"
#include "presentation/presentation_command.h"

std::unique_ptr<TForm1> MakeProgramWindow() {
    auto form = std::make_unique<TForm1>();
    QMenu& panelMenu = AddPictureCommands(*form, *form->PB1, form->lesson());
    AddPresentationView(*form, form->lesson(), panelMenu);
    return form;
}
