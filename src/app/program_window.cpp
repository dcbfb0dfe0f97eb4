#include "app/program_window.h"

#include "controls/picture_box.h"
#include "pictures/picture_commands.h"
#include "presentation/presentation_command.h"

#include <QAction>
#include <QMenu>

std::unique_ptr<MainWindow> MakeProgramWindow() {
    auto form = std::make_unique<MainWindow>();
    QMenu& panelMenu = AddPictureCommands(*form, *form->controls().phasorPanel, form->lesson());
    AddPresentationView(*form, form->lesson(), panelMenu);
    // The menu bar's "Bild" offers what the panel's menu offers, ahead of
    // the step back the window put there.
    QMenu& pictureMenu = *form->controls().pictureMenu;
    QAction* stepBack = form->controls().stepBackAction;
    pictureMenu.insertActions(stepBack, panelMenu.actions());
    pictureMenu.insertSeparator(stepBack);
    // The panel's menu also shows and hides the map's layers and the chain.
    panelMenu.addSeparator();
    panelMenu.addAction(form->controls().linesAction);
    panelMenu.addAction(form->controls().fieldAction);
    panelMenu.addAction(form->controls().chainAction);
    return form;
}
