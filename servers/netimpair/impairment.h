#pragma once

#include <cstdint>
#include <vector>

namespace srv {

// A span of the proxy's run, counted from its start, in which nothing passes.
struct blackout_window {
    double start_seconds = 0.0;
    double length_seconds = 0.0;
};

// What the impairment proxy does to every datagram it forwards, both ways alike.
struct impairment {
    double delay_ms = 0.0;
    double jitter_ms = 0.0;  // each datagram waits up to this much longer, drawn from the seed
    double loss = 0.0;       // the share of datagrams dropped, 0 to 1
    std::vector<blackout_window> blackouts;
    std::uint64_t seed = 1;
};

enum class flow { to_target, to_client };

struct datagram_fate {
    bool lost = false;
    double delay_ms = 0.0;
};

// The fate of the n-th datagram (from 0) of one direction, whichever client sent it: it
// follows from the seed alone, so a run can be foretold and repeated whatever the other
// direction does.
datagram_fate fate_of(const impairment& plan, flow direction, std::uint64_t n);

bool blacked_out(const impairment& plan, double seconds_since_start);

}  // namespace srv
