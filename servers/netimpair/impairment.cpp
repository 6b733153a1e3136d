/*
 * Decides what happens to a datagram by pure calculation, with no state kept between calls. The
 * seed and direction give a stream, and the datagram's number picks two draws from it, one for
 * loss and one for jitter.
 */
#include "servers/netimpair/impairment.h"

#include <algorithm>

namespace srv {

namespace {

// splitmix64: a well-mixed 64-bit value for each input.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A value in [0, 1) from the top 53 bits.
double unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace

datagram_fate fate_of(const impairment& plan, flow direction, std::uint64_t n) {
    const std::uint64_t stream = mixed(plan.seed ^ (direction == flow::to_target ? 0x746f746172676574ull : 0x746f636c69656e74ull));
    // Datagram 3 uses inputs 6 and 7, so no two datagrams of a stream share a draw.
    const std::uint64_t first = mixed(stream + 2 * n);
    const std::uint64_t second = mixed(stream + 2 * n + 1);
    datagram_fate fate;
    fate.lost = unit(first) < plan.loss;
    fate.delay_ms = plan.delay_ms + plan.jitter_ms * unit(second);
    return fate;
}

bool blacked_out(const impairment& plan, double seconds_since_start) {
    // A window from 10 lasting 5 covers 10.0 but no longer 15.0.
    return std::any_of(plan.blackouts.begin(), plan.blackouts.end(), [&](const blackout_window& w) {
        return seconds_since_start >= w.start_seconds && seconds_since_start < w.start_seconds + w.length_seconds;
    });
}

}  // namespace srv
