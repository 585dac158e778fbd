#pragma once

// What the first-frame measurements read of their own process, in plain C++: the preloaded library
// that times the shipped program reads it as the harnesses do.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// The monotonic clock in nanoseconds, the clock exec_stamp reads.
inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The peak resident set of the process so far in kB (VmHWM), -1 when it cannot be read.
inline long PeakResidentKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(status);
    return kb;
}
