#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

// "Quellen …": source 2's phase shift in whole degrees and its amplitude
// relative to source 1, each in its range. OK takes them, Cancel leaves
// them as they were.
class SourcesDialog : public QDialog {
    Q_OBJECT
public:
    SourcesDialog(int phase2, double amplitude2, QWidget* parent = nullptr);

    int Phase2() const;
    double Amplitude2() const;

    QSpinBox* phaseField = nullptr;
    QDoubleSpinBox* amplitudeField = nullptr;
};
