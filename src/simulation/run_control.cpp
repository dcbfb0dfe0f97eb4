#include "main_window/form1.h"

#include <QLabel>
#include <QScrollBar>

// Filled in with the run control.
void TForm1::b_endeClick() {}
void TForm1::b_laufClick() {}
void TForm1::B_stopClick() {}
void TForm1::b_stepClick() {}
void TForm1::Ende1Click() {}
void TForm1::RG_1Click() {}

void TForm1::Scroll_laufChange() {
    sim.delay_ms = Scroll_lauf->value();
    L_lauf->setText(QString::number(Scroll_lauf->value()));
    L_lauf->adjustSize();
}
