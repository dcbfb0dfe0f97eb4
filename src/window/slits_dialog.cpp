/*
 * Shows the current slit setup as a form and lets OK close it only after a chain of checks. The
 * constructor writes the two lengths as text and enables the fields that the shown arrangement
 * uses. accept() reads the texts back, stops at the first that is no number, and hands all three
 * values together to the callback, whose answer decides whether the dialog closes.
 */
#include "window/slits_dialog.h"

#include "core/decimal_text.h"
#include "core/lesson/distance_text.h"
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include <optional>

namespace {
QString Hundredths(double value) {
    return ShownNumberText(QString::fromStdString(HundredthsText(value, ',')));
}

// A field's number, a full stop read as the comma; where the text is no
// number its message is shown and nothing is given.
std::optional<double> NumberIn(const QLineEdit& field) {
    const std::string text = field.text().toStdString();
    const std::optional<double> number = lesson::ReadTypedNumber(text);
    if (!number) ShowDefaultError(MessageText(lesson::NotANumber(text)));
    return number;
}
}  // namespace

SlitsDialog::SlitsDialog(const slits::SlitSetup& setup, Apply apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("slitsDialog"));
    setWindowTitle(tr("Spalte"));
    const slits::Arrangement shown = setup.arrangement();

    countField = new QSpinBox(this);
    countField->setObjectName(QStringLiteral("slitCount"));
    // The range goes in before the value, since setValue clamps to the range in force and a new
    // spin box has 0 to 99.
    countField->setRange(slits::kMinGratingSlits, slits::kMaxGratingSlits);
    countField->setValue(setup.GratingSlits());
    countField->setEnabled(shown == slits::Arrangement::Grating);
    countField->setAccessibleName(tr("Spaltzahl N des Gitters"));

    const auto makeField = [this](const char* name, double value, const QString& accessibleName) {
        auto* field = new QLineEdit(Hundredths(value), this);
        field->setObjectName(QString::fromLatin1(name));
        field->setAccessibleName(accessibleName);
        field->setAccessibleDescription(tr("in Wellenlängen"));
        return field;
    };
    spacingField = makeField("slitSpacing", setup.Spacing(), tr("Spaltabstand d"));
    // A single slit has no neighbour to be apart from.
    spacingField->setEnabled(shown != slits::Arrangement::SingleSlit);
    widthField = makeField("slitWidth", setup.Width(), tr("Spaltbreite b"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so OK runs the override below and not QDialog's own, which would close
    // at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Spaltzahl N des Gitters"), countField);
    form->addRow(tr("Spaltabstand d in Wellenlängen"), spacingField);
    form->addRow(tr("Spaltbreite b in Wellenlängen"), widthField);
    form->addRow(buttons);
}

void SlitsDialog::accept() {
    // The fields are read one after the other, so two bad texts raise one message, the spacing's,
    // and not two in a row.
    const std::optional<double> spacing = NumberIn(*spacingField);
    if (!spacing) return;
    const std::optional<double> width = NumberIn(*widthField);
    if (!width) return;
    // A disabled field still counts here: its content, as the constructor filled it, goes along
    // with the values that could be edited.
    if (!apply_(lesson::command::SetSlits{countField->value(), *spacing, *width})) return;
    QDialog::accept();
}
