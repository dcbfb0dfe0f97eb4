#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

// State that belongs to the application object rather than to the process:
// made on first use as the application's child named `name`, and gone with
// the application, so that each application object starts afresh. Null
// where no application object exists.
template <class Part>
Part* ApplicationPart(const QString& name) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (QObject* found = app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return static_cast<Part*>(found);
    auto* part = new Part(app);
    part->setObjectName(name);
    return part;
}
