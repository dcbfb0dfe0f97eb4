// Feeds arbitrary bytes as the text of a distance field: through the
// field's exit handler, the phasor panel's drawing and arithmetic for
// whatever value results, and ReadDistances. Whatever the text, nothing
// may crash or hang, and no value that is not a finite number may reach
// the distances.
#include "window/main_window.h"
#include "core/phasor_math.h"
#include "runtime/error_display.h"

#include <QApplication>
#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
// One application and one window for the whole run. They are never
// destroyed: at exit, Qt's own globals may already be gone.
MainWindow& Form() {
    static int argc = 1;
    static char name[] = "lurenta";
    static char* argv[] = {name, nullptr};
    static MainWindow* form = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        SetErrorPresenter([](const QString&, const QString&) {});  // no modal boxes
        return new MainWindow;
    }();
    return *form;
}

void require(bool condition) {
    if (!condition) std::abort();
}

void exercisePanelArithmetic(double w, int n_steps) {
    for (int step = 0; step < n_steps; ++step) {
        (void)phasor::PhasePoint(step, n_steps, w);
        (void)phasor::SuperpositionPhasors(step, n_steps, 30, w, 1.0, 140);
        (void)phasor::SuperpositionPhasors(step, n_steps, 30, 1.0, w, 140);
    }
    (void)phasor::LagLabel(w);
    (void)phasor::WaveRowGeometry(30, w, 140);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MainWindow& form = Form();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    QLineEdit* field = (size > 0 && data[0] & 1) ? form.distanceField2 : form.distanceField1;
    double& w = field == form.distanceField1 ? form.lesson().sim.w1 : form.lesson().sim.w2;

    const double before = w;
    field->setText(text);
    form.lesson().TakeTypedDistance(field == form.distanceField1 ? 1 : 2);
    require(std::isfinite(w));
    if (w != before) {
        // The value came from the text: the panel must draw it, however large.
        exercisePanelArithmetic(w, form.lesson().sim.n_steps);
        form.lesson().DrawFrameSequence();
    }
    RunHandler([&] { form.lesson().ReadDistances(); });
    require(std::isfinite(form.lesson().sim.w1) && std::isfinite(form.lesson().sim.w2));
    // Leave the fields readable for the next input.
    form.distanceField1->setText(QStringLiteral("1,00"));
    form.distanceField2->setText(QStringLiteral("1,00"));
    form.lesson().ReadDistances();
    return 0;
}
