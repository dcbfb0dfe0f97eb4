#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <vector>

// A titled group of radio buttons in one column with an item index. The
// clicked signal reports that the user chose another item; setting the
// index from the program reports nothing.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const { return group_.checkedId(); }
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return buttons_.at(static_cast<size_t>(index)); }
    int count() const { return static_cast<int>(buttons_.size()); }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItems();
    void updateTabStop();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
    bool updating_ = false;
};
