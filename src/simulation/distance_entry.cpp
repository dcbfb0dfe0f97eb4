#include "main_window/form1.h"

#include "platform/up_down.h"
#include "simulation/distance_rules.h"
#include "simulation/number_text.h"

#include <QLineEdit>

namespace {
// Reads one distance from its field, holds it in 1..3 and writes text and
// position back. The value itself is kept unrounded: after "1,234" the
// field shows 1,23 while w holds 1.234. A text that is no number throws
// before anything changes.
void readDistance(QLineEdit* field, TUpDown* upDown, double& w) {
    w = StrToFloat(field->text());
    w = HoldInWorkingRange(w);
    field->setText(NumberText(w));
    upDown->setPosition(UpDownPositionFor(w));
}

// The exit handlers accept the full stop as well, by turning it into the
// comma before the text is read.
void takeTypedDistance(QLineEdit* field, double& w) {
    QString text = field->text();
    text.replace(u'.', u',');
    field->setText(text);
    w = StrToFloat(field->text());
}
}  // namespace

void TForm1::ReadDistances() {
    readDistance(Edit_w1, UpDown1, sim.w1);
    readDistance(Edit_w2, UpDown2, sim.w2);
}

// The panel is drawn with the stepped value even where it has left 1..3
// (0.99, 3.01); the map's ReadDistances then brings it back into range.
void TForm1::UpDown1Click(int Button) {
    ReadDistances();
    sim.w1 = StepByHundredth(sim.w1, Button);
    Edit_w1->setText(NumberText(sim.w1));
    RedrawAll();
    DrawSourceTriangle();
}

// Reads the fields first as well, so that a value typed into Edit_w2 and not
// yet confirmed by leaving the field is stepped from, not lost.
void TForm1::UpDown2Click(int Button) {
    ReadDistances();
    sim.w2 = StepByHundredth(sim.w2, Button);
    Edit_w2->setText(NumberText(sim.w2));
    RedrawAll();
    DrawSourceTriangle();
}

void TForm1::Edit_w1Exit() { takeTypedDistance(Edit_w1, sim.w1); }
void TForm1::Edit_w2Exit() { takeTypedDistance(Edit_w2, sim.w2); }
