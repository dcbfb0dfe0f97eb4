/*
 * Collects a phase and an amplitude for source 2 and applies neither itself. Both fields are spin
 * boxes that keep their values within the set ranges, so OK needs no check of its own, and the two
 * getters read the fields directly. The locale set on the dialog passes down to its child fields;
 * the amplitude field turns typed separators into that locale's before Qt parses the text.
 */
#include "window/sources_dialog.h"

#include "core/lesson/lesson.h"
#include "runtime/language.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

namespace {
// An amplitude field that reads a full stop and a comma alike as the
// decimal separator, as the distance fields do: what is typed is shown
// with the language's own.
class AmplitudeSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QString OwnSeparator(QString text) const {
        const QString separator = locale().decimalPoint();
        text.replace(QLatin1Char('.'), separator);
        text.replace(QLatin1Char(','), separator);
        return text;
    }
    // The text comes by reference, so the replacement also shows in the field: under the German
    // locale a typed "0.5" turns into "0,5".
    QValidator::State validate(QString& text, int& pos) const override {
        text = OwnSeparator(text);
        return QDoubleSpinBox::validate(text, pos);
    }
    // Converts the separators itself, so the result does not depend on validate() having rewritten
    // the text before.
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(OwnSeparator(text));
    }
};
}  // namespace

SourcesDialog::SourcesDialog(int phase2, double amplitude2, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sourcesDialog"));
    setWindowTitle(tr("Quellen"));
    // Numbers as the window writes them: a comma in German, a point in
    // English.
    setLocale(DecimalSeparator() == QLatin1Char(',') ? QLocale(QLocale::German) : QLocale(QLocale::English));

    phaseField = new QSpinBox(this);
    phaseField->setObjectName(QStringLiteral("phase2Field"));
    // Set before the value: with the default range of 0 to 99, a phase of 120 would be cut to 99.
    phaseField->setRange(lesson::kMinPhase2, lesson::kMaxPhase2);
    phaseField->setSuffix(QStringLiteral("°"));
    phaseField->setValue(phase2);
    phaseField->setAccessibleName(tr("Phasenverschiebung der Quelle 2"));

    amplitudeField = new AmplitudeSpinBox(this);
    amplitudeField->setObjectName(QStringLiteral("amplitude2Field"));
    amplitudeField->setDecimals(2);
    amplitudeField->setSingleStep(0.05);
    amplitudeField->setRange(lesson::kMinAmplitude2, lesson::kMaxAmplitude2);
    amplitudeField->setValue(amplitude2);
    amplitudeField->setAccessibleName(tr("Amplitude der Quelle 2"));
    amplitudeField->setAccessibleDescription(tr("im Verhältnis zu Quelle 1"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Phasenverschiebung der Quelle 2"), phaseField);
    auto* amplitudeLabel = new QLabel(tr("Amplitude der Quelle 2") + QStringLiteral("\n") +
                                      tr("im Verhältnis zu Quelle 1"));
    // addRow makes a label's buddy itself only when given plain text; a ready-made QLabel needs it
    // set by hand.
    amplitudeLabel->setBuddy(amplitudeField);
    form->addRow(amplitudeLabel, amplitudeField);
    form->addRow(buttons);
}

// Reads the field as it stands, even after Cancel, so the dialog's result must decide whether the
// value counts.
int SourcesDialog::Phase2() const { return phaseField->value(); }

double SourcesDialog::Amplitude2() const { return amplitudeField->value(); }
