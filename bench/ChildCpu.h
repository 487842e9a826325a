#pragma once

// Processor time (user + system) of the finished child processes this benchmark waited for:
// how benchmarks that run a program of ours measure that program alone.

#include <sys/resource.h>

inline double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
