#include "controls/choice_group.h"

ChoiceGroup::ChoiceGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent) {
    group_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        group_.addButton(button, i);
        buttons_.push_back(button);
    }
    connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        updateTabStop();
        if (checked && !updating_) emit clicked();
    });
    placeItems();
}

void ChoiceGroup::setItemIndex(int index) {
    updating_ = true;
    if (index >= 0 && index < count()) item(index)->setChecked(true);
    updating_ = false;
}

void ChoiceGroup::updateTabStop() {
    // Tab reaches the group at its selected item only; the arrow keys move
    // between the items.
    for (QRadioButton* button : buttons_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void ChoiceGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeItems();
}

void ChoiceGroup::placeItems() {
    // The items share the height below the title evenly, one per row.
    const int top = 16;
    const int rows = count() > 0 ? count() : 1;
    const int rowHeight = (height() - top - 4) / rows;
    for (int i = 0; i < count(); ++i)
        item(i)->setGeometry(8, top + i * rowHeight, width() - 16, rowHeight);
}
