/*
 * Filters the application's events to keep mouse presses and modal windows apart. A press is noted
 * at the native window together with the number of modal openings so far, and looked up again by
 * its time stamp when it reaches a widget. If the number has changed, the press is swallowed;
 * otherwise the widget is remembered as held until its release. A modal opening raises the number
 * and sends the held widget a release.
 */
#include "runtime/press_guard.h"

#include "runtime/application_part.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
bool isPress(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress ||
           event.type() == QEvent::MouseButtonDblClick;
}

class PressGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            // One modal window can block several windows and so count more than once; this does no
            // harm, since the numbers are only compared for equality.
            ++modalOpenings_;
            endHeldPress();
        } else if (isPress(*event)) {
            const auto& press = static_cast<const QMouseEvent&>(*event);
            if (watched->isWindowType()) enterWindow(press);
            else if (watched->isWidgetType())
                return reachWidget(static_cast<QWidget*>(watched), press);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == held_) held_ = nullptr;
            // The press is over, so entries that found no widget are of no more use.
            if (watched->isWindowType()) entering_.clear();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A press comes to the native window first, then to the widget under
    // the pointer; both carry the same time stamp.
    struct Entry {
        quint64 timestamp;
        int modalOpenings;
    };

    void enterWindow(const QMouseEvent& press) {
        constexpr size_t kKeep = 8;
        // Presses that reach no widget leave their entries behind; dropping the oldest keeps the
        // list at eight.
        if (entering_.size() >= kKeep) entering_.erase(entering_.begin());
        entering_.push_back({press.timestamp(), modalOpenings_});
    }

    // True swallows the press.
    bool reachWidget(QWidget* widget, const QMouseEvent& press) {
        const auto entry = std::find_if(entering_.begin(), entering_.end(), [&](const Entry& e) {
            return e.timestamp == press.timestamp();
        });
        if (entry != entering_.end()) {
            // An entry made at 3 and met at 4 means that a modal window opened on the way, even if
            // it has closed again.
            const bool modalMeanwhile = entry->modalOpenings != modalOpenings_;
            entering_.erase(entry);
            if (modalMeanwhile) return true;
        }
        // A press that a widget ignores goes on to its parent and comes through here again, by
        // then without an entry, so held_ ends up as the last widget reached.
        held_ = widget;
        heldButton_ = press.button();
        return false;
    }

    void endHeldPress() {
        QPointer<QWidget> widget = held_;
        // Cleared before the release is sent, because sendEvent comes back through this filter and
        // the widget's handler may open a further modal window.
        held_ = nullptr;
        if (!widget) return;
        // Lies outside the widget, so that a button does not take the release for a click.
        const QPointF outside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, outside, widget->mapToGlobal(outside),
                            heldButton_, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }

    std::vector<Entry> entering_;
    int modalOpenings_ = 0;
    QPointer<QWidget> held_;
    Qt::MouseButton heldButton_ = Qt::LeftButton;
};
}  // namespace

void EndPressesWhenModalOpens() {
    // One per application object (the tests create more than one in turn).
    const QString name = QStringLiteral("lurentaPressGuard");
    QCoreApplication* app = QCoreApplication::instance();
    // Looked up beforehand because ApplicationPart would make the guard itself and not tell
    // whether it is new.
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(ApplicationPart<PressGuard>(name));
}
