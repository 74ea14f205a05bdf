#pragma once

#include "ProcessCpu.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>

struct Timing
{
    double wallMs;
    double cpuMs;
};

// The median of several runs, by wall clock and by the process's CPU time (which a busy
// machine disturbs less).
template<typename F>
Timing median(int runs, F &&f)
{
    QList<double> wall;
    QList<double> cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMs();
        f();
        cpu.append(processCpuMs() - cpuStart);
        wall.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.at(wall.size() / 2), cpu.at(cpu.size() / 2)};
}
