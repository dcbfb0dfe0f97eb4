#include "window/sources_dialog.h"

#include "core/lesson/lesson.h"
#include "runtime/language.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {
// An amplitude field that reads a full stop as the decimal comma, as the
// distance fields do.
class AmplitudeSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString& text, int& pos) const override {
        QString own = EngineNumberText(text);
        own.replace(QLatin1Char(','), locale().decimalPoint());
        return QDoubleSpinBox::validate(own, pos);
    }
    double valueFromText(const QString& text) const override {
        QString own = EngineNumberText(text);
        own.replace(QLatin1Char(','), locale().decimalPoint());
        return QDoubleSpinBox::valueFromText(own);
    }
};
}  // namespace

SourcesDialog::SourcesDialog(int phase2, double amplitude2, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sourcesDialog"));
    setWindowTitle(tr("Quellen"));
    setLocale(QLocale());

    phaseField = new QSpinBox(this);
    phaseField->setObjectName(QStringLiteral("phase2Field"));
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
    amplitudeLabel->setBuddy(amplitudeField);
    form->addRow(amplitudeLabel, amplitudeField);
    form->addRow(buttons);
}

int SourcesDialog::Phase2() const { return phaseField->value(); }

double SourcesDialog::Amplitude2() const { return amplitudeField->value(); }
