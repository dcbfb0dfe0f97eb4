#pragma once

#include <QString>

// What a lesson needs from around it: the two distance fields with their
// arrow buttons, a place to report a text that is no number, and whether a
// modal dialog holds the program. The window answers with its controls; a
// picture answers with two texts and nothing else.
class LessonHost {
public:
    virtual ~LessonHost() = default;

    // The text of the distance field of source 1 or 2.
    virtual QString DistanceText(int source) const = 0;
    virtual void SetDistanceText(int source, const QString& text) = 0;
    // The position of that field's arrow buttons, in hundredths.
    virtual void SetUpDownPosition(int source, int position) = 0;

    // An operation met a text that is no number and ended there.
    virtual void ReportConversionError(const QString& message) = 0;

    // While a modal dialog is open (an error box, the information dialog) a
    // run stands still.
    virtual bool ModalDialogOpen() const { return false; }
};
