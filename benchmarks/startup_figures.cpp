// Start-up and memory of Lurenta against an empty Qt main window.
//
//   startup_figures [runs]
//
// Starts the two programs alternately, `runs` times each (default 15):
// this program itself with --lurenta, which starts the way the program does
// and stops once the main window is constructed (the lesson's first complete
// picture drawn) and the pending events are handled once, which paints the
// window for the first time; and
// startup_empty_window beside it. Each child reports the milliseconds since
// it was started (fork, exec and loading of the libraries included) and its
// peak resident memory (VmHWM) at that moment. Printed: the medians and
// their ratios. The children run on the platform of the environment
// (QT_QPA_PLATFORM, DISPLAY).
//
//   LURENTA_BENCH_DETAIL=1 startup_figures --lurenta
// starts the program part alone and prints when the application object
// stood, when the window was constructed and when it was first painted.
#include "app/fitting_application.h"
#include "window/main_window.h"
#include "startup_clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// With LURENTA_BENCH_DETAIL set, the child also tells where its time went:
// milliseconds since it was spawned, or since main began when it was
// started by hand.
void Mark(const char* what) {
    static const long long since = qEnvironmentVariableIsSet(startup_clock::kSpawnVariable)
                                       ? qgetenv(startup_clock::kSpawnVariable).toLongLong()
                                       : startup_clock::NowNs();
    if (!qEnvironmentVariableIsSet("LURENTA_BENCH_DETAIL")) return;
    std::fprintf(stderr, "%8.2f ms  %s\n", (startup_clock::NowNs() - since) / 1e6, what);
}

int RunLurenta(int argc, char* argv[]) {
    Mark("main");
    const auto app = CreateFittingApplication(argc, argv);
    Mark("QApplication");
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow form;
    Mark("window constructed");
    // Its first paint, as the empty window beside it is measured.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Mark("first paint");
    startup_clock::Report();
    return 0;
}

struct Sample {
    double ms;
    long kb;
};

bool RunChild(const QString& program, const QStringList& arguments, Sample& sample) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(startup_clock::kSpawnVariable),
               QString::number(startup_clock::NowNs()));
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) return false;
    sample = {fields[0].toDouble(), fields[1].toLong()};
    return sample.ms > 0 && sample.kb > 0;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<double> ms;
    std::vector<long> kb;
    void add(const Sample& s) {
        ms.push_back(s.ms);
        kb.push_back(s.kb);
    }
    double medianMs() const { return Median(ms); }
    double minMs() const { return *std::min_element(ms.begin(), ms.end()); }
    double medianKb() const {
        std::vector<double> d(kb.begin(), kb.end());
        return Median(d);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--lurenta") == 0) return RunLurenta(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString empty = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("startup_empty_window"));
    if (!QFileInfo(empty).isExecutable()) {
        std::fprintf(stderr, "startup_empty_window not found beside this program\n");
        return 2;
    }

    // One start of each first, unmeasured, so that both find the libraries
    // and fonts in the file cache.
    Sample warm{};
    if (!RunChild(empty, {}, warm) || !RunChild(self, {QStringLiteral("--lurenta")}, warm)) {
        std::fprintf(stderr, "a child failed to start or report\n");
        return 1;
    }
    Figures emptyFigures, lurentaFigures;
    for (int i = 0; i < runs; ++i) {
        Sample s{};
        // Alternate which goes first, so that neither always follows the other.
        const bool emptyFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool doEmpty = (k == 0) == emptyFirst;
            if (!(doEmpty ? RunChild(empty, {}, s)
                          : RunChild(self, {QStringLiteral("--lurenta")}, s))) {
                std::fprintf(stderr, "a child failed to start or report\n");
                return 1;
            }
            (doEmpty ? emptyFigures : lurentaFigures).add(s);
        }
    }

    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = "xcb, DISPLAY " + qgetenv("DISPLAY");
    std::printf("Start-up to the first complete picture, %d runs each, platform %s\n", runs,
                platform.constData());
    std::printf("%-22s %12s %10s %16s\n", "", "median ms", "min ms", "peak RSS kB");
    std::printf("%-22s %12.1f %10.1f %16.0f\n", "empty main window", emptyFigures.medianMs(),
                emptyFigures.minMs(), emptyFigures.medianKb());
    std::printf("%-22s %12.1f %10.1f %16.0f\n", "Lurenta", lurentaFigures.medianMs(),
                lurentaFigures.minMs(), lurentaFigures.medianKb());
    const double timeRatio = lurentaFigures.medianMs() / emptyFigures.medianMs();
    const double memoryRatio = lurentaFigures.medianKb() / emptyFigures.medianKb();
    std::printf("%-22s %12.2f %10s %16.2f\n", "ratio", timeRatio, "", memoryRatio);
    std::printf("goals: start-up <= 1.20 (%s), memory <= 1.30 (%s)\n",
                timeRatio <= 1.2 ? "met" : "missed", memoryRatio <= 1.3 ? "met" : "missed");
    return 0;
}
