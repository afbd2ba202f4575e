#pragma once

// Frame times for the benchmarks that walk many screens or stages: CPU time of the process,
// and the worst screen or stage for a figure.

#include <ctime>
#include <string>

namespace FrameTiming {

// CPU seconds the process has used, all threads.
inline double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The highest value of a figure seen so far, and where.
struct Worst {
    double ms = 0.0;
    std::string where;

    void note(double value, const std::string& name)
    {
        if (value > ms) {
            ms = value;
            where = name;
        }
    }
};

} // namespace FrameTiming
