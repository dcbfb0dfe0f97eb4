/*
 * Supplies Qt's accessibility framework with interfaces for the drawing areas, the arrow pairs and
 * the menu-bar items. A factory, registered once, gets a class name and an object and returns a
 * fitting interface, or null to decline. A menu item's description travels as a property of its
 * action: a setter writes it, the factory takes only actions that have it, and the interface reads
 * it back whenever it is asked.
 */
#include "window/accessible_interfaces.h"

#include "controls/main_menu_bar.h"
#include "controls/arrow_buttons.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace {
const char kDescriptionProperty[] = "lurentaAccessibleDescription";

// Tries the action's parent, then the objects it was added to, so an action owned elsewhere is
// still found. Null when neither leads to a menu bar.
QMenuBar* MenuBarOf(QAction* item) {
    if (!item) return nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(item->parent())) return bar;
    for (QObject* owner : item->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar;
    return nullptr;
}

// A menu-bar item as Qt's own menu item shows it, with a description added:
// Qt's item reads only the name from its action.
class MenuBarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuBarItemAccessible(QAction* item) : item_(item) {}

    bool isValid() const override { return MenuBarOf(item_) != nullptr; }
    QObject* object() const override { return item_; }
    QWindow* window() const override {
        QMenuBar* bar = MenuBarOf(item_);
        return bar ? bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(MenuBarOf(item_));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!item_) return {};
        // Without the marks of the Alt keys ("&Bild").
        if (t == QAccessible::Name) return QString(item_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Description) return item_->property(kDescriptionProperty).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenuBar* bar = MenuBarOf(item_);
        if (!bar) return {};
        // actionGeometry is relative to the bar, but rect() has to be in screen coordinates: an
        // item at x 40 in a bar whose corner is at x 100 is reported at x 140.
        return bar->actionGeometry(item_).translated(bar->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenuBar* bar = MenuBarOf(item_);
        // A destroyed action has no bar, so the first test already settles the condition and item_
        // is not dereferenced.
        if (!bar || !bar->isVisible() || !item_->isVisible()) s.invisible = true;
        if (bar && bar->activeAction() == item_) s.focused = true;
        // The bar keeps the item highlighted by keyboard apart from Qt's active action; either one
        // counts as focus.
        if (auto* menu = qobject_cast<MainMenuBar*>(bar); menu && menu->keyboardItem() == item_)
            s.focused = true;
        if (item_ && !item_->isEnabled()) s.disabled = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result is a void pointer, so the cast must come first: the action interface is the
        // second base and has its own address within the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (item_ && item_->isEnabled() && name == pressAction()) item_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the action is destroyed, since the framework may hold this interface for
    // longer.
    QPointer<QAction> item_;
};

// The pair of arrows as a spin button: an assistive tool can press either
// arrow, with the same effect as a click.
class UpDownAccessible : public QAccessibleWidget {
public:
    explicit UpDownAccessible(ArrowButtons* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        auto* upDown = static_cast<ArrowButtons*>(widget());
        if (!upDown->isEnabled()) return;
        if (name == increaseAction()) upDown->press(ArrowButtons::kUp);
        if (name == decreaseAction()) upDown->press(ArrowButtons::kDown);
    }
};

// Qt asks with the object's own class name and then with those of its base classes; the static
// casts rely on that. Null leaves the object to other factories.
QAccessibleInterface* ProgramControls(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("ArrowButtons"))
        return new UpDownAccessible(static_cast<ArrowButtons*>(object));
    if (className == QLatin1String("QAction") && object->property(kDescriptionProperty).isValid() &&
        MenuBarOf(static_cast<QAction*>(object)))
        return new MenuBarItemAccessible(static_cast<QAction*>(object));
    return nullptr;
}
}  // namespace

void InstallAccessibleInterfaces() {
    // The initializer of a static local runs once, so further calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramControls);
        return true;
    }();
    (void)installed;
}

void SetMenuItemDescription(QAction* item, const QString& description) {
    item->setProperty(kDescriptionProperty, description);
}
