#pragma once

#include <time.h>

// CPU time this process has used so far, in ms, for the benchmarks: on a shared machine it
// is steadier than the wall clock.
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
