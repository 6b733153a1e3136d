// ormgard-services: sign-in, the lobby service, relay control and the relay itself.
#include "platform/core/log.h"
#include "platform/services/protocol/secret_text.h"
#include "servers/common/http_front.h"
#include "servers/common/server_process.h"
#include "servers/services/relay_hub.h"
#include "servers/services/services_api.h"
#include "servers/services/services_settings.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Lifetimes run out between requests too: inactive lobbies, lost members, stale
// allocations, and, once a minute, unused sign-ins.
void expire_until_stopped(srv::service_state& state, const std::atomic<bool>& stop) {
    plat::microseconds next_sign_in_pass = 0;
    while (!stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // Taken after the sleep and released at the end of each turn, so other threads can have
        // the state while this one waits.
        std::lock_guard guard(state.lock);
        const plat::microseconds now = state.now();
        state.lobbies.expire(now);
        state.relay.expire(now);
        state.player_calls.forget_full(now);
        if (now >= next_sign_in_pass) {
            state.players.expire(now);
            // In microseconds, so one minute: a pass at 5 s sets the next for 65 s, and the first
            // turn at or after that runs it.
            next_sign_in_pass = now + 60'000'000;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Threads inherit the signal mask of the thread that starts them, so this comes before any is
    // started.
    srv::block_stop_signals();
    int exit_code = 1;
    auto settings = srv::parse_services_settings(argc, argv, exit_code);
    if (!settings) return exit_code;
    if (enet_initialize() != 0) {
        plat::log_error("ENet did not start");
        return 1;
    }

    srv::service_state state(*settings, plat::random_text(6, "0123456789abcdefghijklmnopqrstuvwxyz"));
    if (!state.players.open()) return 1;
    srv::relay_hub hub(state);
    if (!hub.started()) return 1;
    // The hub knows the port it really bound, which differs from the setting when that is 0. It is
    // stored before the threads start.
    state.relay_port = hub.port();

    settings->http.refusal = srv::services_refusal;
    srv::http_front http(settings->http);
    srv::install_services_api(http.routes(), state);
    // A held event poll answers as soon as its lobby changes.
    state.lobbies.on_change([&http](const std::string& lobby_id) { http.wake(lobby_id); });
    // The port is claimed before any thread exists, so a failure can still leave by a plain
    // return.
    const int http_port = http.listen(settings->host, settings->http_port);
    if (http_port <= 0) {
        plat::log_error("ormgard-services cannot listen on its HTTP port");
        return 1;
    }

    std::atomic<bool> stop{false};
    std::thread relay_thread([&] { hub.run(stop); });
    std::thread expiry_thread([&] { expire_until_stopped(state, stop); });
    std::thread http_thread([&] { http.run(); });
    if (!srv::wait_until_running([&] { return http.running(); })) {
        // Its threads cannot be stopped before they run; nothing was served yet.
        plat::log_error("the server did not start listening");
        // Returning would destroy joinable std::thread objects, which calls std::terminate; _Exit
        // runs no destructors.
        std::_Exit(1);
    }
    srv::report_listening("ormgard-services", settings->host, {{"http", http_port}, {"relay", hub.port()}},
                          settings->port_file);

    srv::wait_for_stop_signal();
    {
        std::lock_guard guard(state.lock);
        // Set before http.stop, so whoever reads it under the lock while HTTP winds down already
        // sees the stop.
        state.stopping = true;
    }
    http.stop();
    http_thread.join();
    // HTTP has ended by now, so no request is running when the relay and expiry loops are told to
    // finish. The expiry loop may first sleep out its 250 ms, and the relay spends up to about 300
    // ms on its goodbye.
    stop = true;
    relay_thread.join();
    expiry_thread.join();
    enet_deinitialize();
    return 0;
}
