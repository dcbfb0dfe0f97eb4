#pragma once

#include "core/lesson/command.h"
#include "core/slits/slit_setup.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QSpinBox;

// "Spalte …": the slits of the arrangement shown. The grating's slit count
// N (only the grating's may change), the spacing d (not the single slit's)
// and the slit width b, both in wavelengths and typed with either decimal
// separator. OK hands one SetSlits to `apply`; where the lesson refuses it
// (`apply` answers false, the lesson has shown its message) or a text is
// no number, the dialog stays open. Cancel changes nothing.
class SlitsDialog : public QDialog {
    Q_OBJECT
public:
    using Apply = std::function<bool(const lesson::command::SetSlits&)>;
    SlitsDialog(const slits::SlitSetup& setup, Apply apply, QWidget* parent = nullptr);

    void accept() override;

    QSpinBox* countField = nullptr;
    QLineEdit* spacingField = nullptr;
    QLineEdit* widthField = nullptr;

private:
    Apply apply_;
};
