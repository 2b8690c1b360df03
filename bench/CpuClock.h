// The CPU time the benchmarks compare runs by: a thread's or the process's, in seconds, so work
// waiting on the X server or the network does not count.
#pragma once

#include <ctime>

inline double cpuSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
