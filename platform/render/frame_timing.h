#pragma once

#include <optional>

namespace plat {

// How long the last frame's drawing took: CPU time of the draw step, and GPU time where
// the driver has timer queries (it arrives a frame or two late).
struct frame_timing {
    double cpu_ms = 0.0;
    std::optional<double> gpu_ms;
};

}  // namespace plat
