#pragma once

// Shared by the start-up figures and the two programs it starts: the time
// since the parent started the child, and the child's peak resident memory.

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <ctime>

namespace startup_clock {

inline long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The parent stores the moment it starts the child in this variable.
constexpr const char* kSpawnVariable = "LURENTA_BENCH_SPAWN_NS";

// Peak resident set size so far, in kB (VmHWM of /proc/self/status).
inline long PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Prints "<milliseconds since spawn> <peak kB>" for the parent to read.
inline void Report() {
    const long long now = NowNs();
    const QByteArray value = qgetenv(kSpawnVariable);
    const double ms = value.isEmpty() ? -1.0 : (now - value.toLongLong()) / 1e6;
    std::printf("%.3f %ld\n", ms, PeakResidentKb());
    std::fflush(stdout);
}

}  // namespace startup_clock
