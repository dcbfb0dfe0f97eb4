#include "app/fitting_application.h"

#include "window/screen_scale.h"
#include "window_style/window_style.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {
// Qt's own settings for the scale, read when the application object is
// made.
const char kScaleFactor[] = "QT_SCALE_FACTOR";
const char kScreenFactors[] = "QT_SCREEN_SCALE_FACTORS";
const char kEnableScaling[] = "QT_ENABLE_HIGHDPI_SCALING";
const char kFontDpi[] = "QT_FONT_DPI";

int MenuBarHeight() {
    QMenuBar bar;
    bar.setFont(WindowFont());
    bar.addAction(QStringLiteral("Ende"));
    bar.addAction(QStringLiteral("Info"));
    return bar.sizeHint().height();
}

struct Scales {
    QByteArray factors;  // one per screen in Qt's order, as QT_SCREEN_SCALE_FACTORS takes them
    int primary = 1;     // the primary screen's
    bool change = false;
};

Scales FittingScales() {
    Scales scales;
    // At factor 1 there is nothing to lower: spare the measuring.
    const auto screens = QGuiApplication::screens();
    if (std::all_of(screens.begin(), screens.end(),
                    [](const QScreen* screen) { return screen->devicePixelRatio() <= 1; }))
        return scales;
    const QSize layout = WindowLayoutExtent(MenuBarHeight());
    for (const QScreen* screen : screens) {
        const qreal current = screen->devicePixelRatio();
        const QSize available = screen->availableGeometry().size() * current;
        const int fitting = FittingScaleFactor(current, available, layout);
        scales.change = scales.change || fitting != current;
        if (screen == QGuiApplication::primaryScreen()) scales.primary = fitting;
        if (!scales.factors.isEmpty()) scales.factors += ';';
        scales.factors += QByteArray::number(fitting);
    }
    return scales;
}
}  // namespace

std::unique_ptr<QApplication> CreateFittingApplication(int argc, char* argv[]) {
    // Whole factors only; where the desktop is at 150 %, 2 when it fits.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // QApplication keeps a reference to its arguments for its whole life
    // and takes out those it understands: it gets a copy, and the original
    // ones are kept for starting the program again.
    static int qtArgc = argc;
    static std::vector<char*> qtArgv(argv, argv + argc + 1);
    auto app = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    // The build's version, which the information dialog shows.
    QCoreApplication::setApplicationVersion(QStringLiteral(LURENTA_VERSION));
    // Also what the new start below sets: it does not start again.
    for (const char* setting : {kScaleFactor, kScreenFactors, kEnableScaling, kFontDpi})
        if (qEnvironmentVariableIsSet(setting)) return app;
    const Scales scales = FittingScales();
    if (!scales.change) return app;

    // Qt reads its scale once, partly into values that outlive the
    // application object: the program starts afresh, before any window
    // is shown. The factors replace the desktop's scale outright (with it
    // left on, Qt would take a factor of 1 as none given), and the font
    // resolution goes with them, so that the window looks as it was laid
    // out for a 96-dpi screen, only scaled by the whole factor.
    qputenv(kEnableScaling, "0");
    qputenv(kScreenFactors, scales.factors);
    qputenv(kFontDpi, QByteArray::number(96 * scales.primary));
    execv("/proc/self/exe", argv);
    // Not started again: go on at the desktop's scale.
    for (const char* setting : {kEnableScaling, kScreenFactors, kFontDpi}) qunsetenv(setting);
    return app;
}
