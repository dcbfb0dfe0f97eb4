#include "presentation/presentation_command.h"

#include "presentation/presentation_view.h"
#include "runtime/error_display.h"
#include "window/form1.h"

#include <QAction>
#include <QMenu>

void AddPresentationView(TForm1& form, QMenu& panelMenu) {
    auto* action = new QAction(QStringLiteral("Vollbild"), &form);
    action->setObjectName(QStringLiteral("presentationViewAction"));
    action->setShortcut(QKeySequence(Qt::Key_F11));
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    panelMenu.addSeparator();
    panelMenu.addAction(action);
    QObject::connect(action, &QAction::triggered, &form,
                     [&form] { RunHandler([&] { OpenPresentationView(form); }); });
}

PresentationView& OpenPresentationView(TForm1& form) {
    auto* view = form.findChild<PresentationView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view) view = new PresentationView(form);
    view->Open();
    return *view;
}
