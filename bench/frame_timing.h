#pragma once

// Timing helpers of the frame benchmarks.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace frame_timing {

// The calling thread's processor time: other threads and waits do not count.
inline double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The value at share `p` (0 to 1) of the sorted values, 0 for none.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

}  // namespace frame_timing
