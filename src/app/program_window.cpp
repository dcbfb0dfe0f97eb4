#include "app/program_window.h"

#include "controls/paint_box.h"
#include "pictures/picture_commands.h"

std::unique_ptr<TForm1> MakeProgramWindow() {
    auto form = std::make_unique<TForm1>();
    AddPictureCommands(*form, *form->PB1, form->lesson());
    return form;
}
