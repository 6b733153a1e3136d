// ormgard-netimpair: a UDP proxy that delays, drops and blacks out datagrams by a seeded
// plan, for trying online play over a bad network on one machine.
#include "platform/core/log.h"
#include "servers/common/endpoint.h"
#include "servers/common/server_process.h"
#include "servers/netimpair/impairment_proxy.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <optional>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Both halves must be used up by stod to the last character. "5:2.5" gives start 5 and length 2.5;
// for "5s:2" stod stops after 1 character while the colon is at 2, so the text is refused. A start
// of 0 is allowed, a length of 0 is not.
std::optional<srv::blackout_window> parse_blackout(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        std::size_t used = 0;
        const double start = std::stod(text.substr(0, colon), &used);
        if (used != colon) return std::nullopt;
        const std::string rest = text.substr(colon + 1);
        const double length = std::stod(rest, &used);
        if (used != rest.size() || start < 0.0 || length <= 0.0) return std::nullopt;
        return srv::blackout_window{start, length};
    } catch (const std::exception&) {
        // stod throws on text with no number, such as the empty half in ":5", and on a value out
        // of range. Both become the same empty result, so the option check can answer with its own
        // message.
        return std::nullopt;
    }
}

// Until a stop signal, or the proxy has ended its run.
void wait_while_running(const srv::impairment_proxy& proxy) {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    const timespec tick{0, 200'000'000};
    while (proxy.running()) {
        // A result above 0 is the number of a stop signal. A timeout gives -1, and the loop then
        // looks at the proxy again, so the end of its run is noticed within about 0.2 seconds.
        if (sigtimedwait(&stop, nullptr, &tick) > 0) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Threads inherit the signal mask, so this comes before the proxy starts its worker;
    // wait_while_running can only collect signals that stay blocked.
    srv::block_stop_signals();
    srv::impairment plan;
    std::string host = "127.0.0.1";
    int port = 0;
    std::string target;
    std::vector<std::string> blackouts;
    double run_seconds = 600.0;
    std::string port_file;
    CLI::App app{"ormgard-netimpair: a UDP proxy that delays, drops and blacks out datagrams, for tests"};
    app.add_option("--host", host, "Address to listen on")->capture_default_str();
    app.add_option("--port", port, "UDP port; 0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--target", target, "Where datagrams go, HOST:PORT (the relay's own endpoint)")
        ->required()
        ->check([](const std::string& text) { return srv::parse_endpoint(text) ? std::string() : "expected HOST:PORT"; });
    app.add_option("--delay-ms", plan.delay_ms, "Delay of every datagram, each way")
        ->check(CLI::Range(0.0, 60000.0))->capture_default_str();
    app.add_option("--jitter-ms", plan.jitter_ms, "Extra delay of up to this much, drawn per datagram")
        ->check(CLI::Range(0.0, 60000.0))->capture_default_str();
    app.add_option("--loss", plan.loss, "Share of datagrams dropped, 0 to 1")->check(CLI::Range(0.0, 1.0))->capture_default_str();
    app.add_option("--blackout", blackouts, "START:LENGTH in seconds from the start: nothing passes (repeatable)")
        ->check([](const std::string& text) { return parse_blackout(text) ? std::string() : "expected START:LENGTH"; });
    app.add_option("--seed", plan.seed, "Seed of the losses and jitter")->capture_default_str();
    app.add_option("--run-seconds", run_seconds, "The proxy ends by itself after this long")
        ->check(CLI::Range(0.1, 86400.0))->capture_default_str();
    app.add_option("--port-file", port_file, "Write the port chosen to this file as JSON");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives here as a ParseError; exit() prints the fitting text and
        // returns the status for it.
        return app.exit(e);
    }
    // The option's check has already run parse_blackout on each text, so the result can be
    // dereferenced. The plan must be complete here, because the proxy takes it by value in its
    // constructor.
    for (const auto& b : blackouts) plan.blackouts.push_back(*parse_blackout(b));
    const auto to = srv::parse_endpoint(target);

    srv::impairment_proxy proxy(plan, host, port);
    // The target passed the same parse_endpoint in its option check, so `to` holds a value.
    // start() is not tried when the socket is not listening.
    if (!proxy.listening() || !proxy.start(to->host, to->port, run_seconds)) {
        plat::log_error("ormgard-netimpair cannot forward to " + target);
        return 1;
    }
    srv::report_listening("ormgard-netimpair", host, {{"udp", proxy.port()}}, port_file);
    wait_while_running(proxy);
    proxy.stop();
    return 0;
}
