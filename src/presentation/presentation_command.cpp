/*
 * Gives a window an action that opens its full-screen view, reachable by shortcut and from a
 * context menu. Both ways end in OpenPresentationView, which makes a view only when the window has
 * none.
 */
#include "presentation/presentation_command.h"

#include "presentation/presentation_view.h"
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>

void AddPresentationView(QWidget& form, LessonController& lesson, QMenu& panelMenu) {
    auto* action = new QAction(QCoreApplication::translate("PresentationView", "Vollbild"), &form);
    action->setObjectName(QStringLiteral("presentationViewAction"));
    // F5 as presentation programs start their show.
    action->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F5)});
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window itself, so the shortcuts work without the menu being open.
    form.addAction(action);
    FollowLanguage(&form, [action] {
        action->setText(QCoreApplication::translate("PresentationView", "Vollbild"));
    });
    panelMenu.addSeparator();
    panelMenu.addAction(action);
    // The lesson is captured by reference and must live as long as the action can be triggered.
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, &lesson] { RunHandler([&] { OpenPresentationView(form, lesson); }); });
}

PresentationView& OpenPresentationView(QWidget& form, LessonController& lesson) {
    // The view is created as a direct child of the window, which is how a later call finds it.
    auto* view = form.findChild<PresentationView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view) view = new PresentationView(form, lesson);
    view->Open();
    return *view;
}
