/*
 * Binds command-line options straight to the fields of the front's settings, each with an allowed
 * range. The settings must hold their defaults before these calls, because the help text captures
 * them then, and must outlive the parsing, which writes into them.
 */
#include "servers/common/front_options.h"

#include <CLI/CLI.hpp>

namespace srv {

void add_front_options(CLI::App& app, front_settings& s) {
    app.add_option("--http-threads", s.workers, "Requests worked on at once")->check(CLI::Range(1, 256))->capture_default_str();
    app.add_option("--max-connections", s.max_connections, "Connections held at once")
        ->check(CLI::Range(16, 65536))->capture_default_str();
    app.add_option("--connections-per-address", s.connections_per_address, "Connections held at once from one address")
        ->check(CLI::Range(1, 65536))->capture_default_str();
    app.add_option("--request-seconds", s.request_seconds, "Seconds a request may take to arrive whole")
        ->check(CLI::Range(0.1, 600.0))->capture_default_str();
    app.add_option("--idle-seconds", s.idle_seconds, "Seconds a kept connection may wait for its next request")
        ->check(CLI::Range(0.1, 3600.0))->capture_default_str();
    // The upper bound, 1 << 20, is 1048576 bytes.
    app.add_option("--max-head-bytes", s.request.max_head_bytes, "Largest request line and headers (else 431)")
        ->check(CLI::Range(1024, 1 << 20))->capture_default_str();
    app.add_option("--max-header-lines", s.request.max_header_lines, "Most header lines of a request (else 431)")
        ->check(CLI::Range(4, 1000))->capture_default_str();
    app.add_option("--max-request-bytes", s.request.max_body_bytes, "Largest request body (else 413)")
        ->check(CLI::Range(0, 1 << 24))->capture_default_str();
    // Gives "--address-requests-burst" and "--address-requests-every".
    add_rate_options(app, "address-requests", "requests from one address", s.per_address);
}

void add_rate_options(CLI::App& app, const std::string& name, const std::string& what, rate_limit& limit) {
    // The name goes into the option and `what` into its help text, so one function serves several
    // allowances. Burst starts at 1.
    app.add_option("--" + name + "-burst", limit.burst, "Most " + what + " at once (else 429)")
        ->check(CLI::Range(1.0, 1e6))->capture_default_str();
    // 0.5 here allows two more a second once the burst is used up.
    app.add_option("--" + name + "-every", limit.every_seconds, "Seconds after which one more of the " + what + " is allowed")
        ->check(CLI::Range(1e-6, 86400.0))->capture_default_str();
}

}  // namespace srv
