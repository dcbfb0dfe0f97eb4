#include "main_window/form1.h"

#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "simulation/distance_rules.h"
#include "simulation/number_text.h"
#include "source_map/map_drawing.h"
#include "source_map/source_map_geometry.h"

#include <QLineEdit>

// A click chooses P directly: any mouse button, any modifier. The distances
// are taken unrounded and in no range; the fields show them rounded, and the
// next ReadDistances brings them into range.
void TForm1::PB2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    DrawSourceMap();
    source_map::DrawLinesToSources(PB2->Canvas(), QPoint(X, Y), MapColour::ClickedLines);

    sim.w1 = DistanceFromSource(X, Y, kSource1);
    UpDown1->setPosition(UpDownPositionFor(sim.w1));
    Edit_w1->setText(NumberText(sim.w1));
    sim.w2 = DistanceFromSource(X, Y, kSource2);
    UpDown2->setPosition(UpDownPositionFor(sim.w2));
    Edit_w2->setText(NumberText(sim.w2));

    RedrawAll();
}
