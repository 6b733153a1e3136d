// ormgard-services: sign-in, the lobby service, relay control and the relay itself.
#include "platform/core/log.h"
#include "servers/common/server_process.h"
#include "servers/services/relay_hub.h"
#include "servers/services/services_api.h"
#include "servers/services/services_settings.h"

#include <httplib.h>

#include <cstdlib>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Lifetimes run out between requests too: inactive lobbies, lost members, stale allocations.
void expire_until_stopped(srv::service_state& state, const std::atomic<bool>& stop) {
    while (!stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        {
            std::lock_guard guard(state.lock);
            state.lobbies.expire(state.now());
            state.relay.expire(state.now());
        }
        state.changed.notify_all();
    }
}

}  // namespace

int main(int argc, char** argv) {
    srv::block_stop_signals();
    int exit_code = 1;
    const auto settings = srv::parse_services_settings(argc, argv, exit_code);
    if (!settings) return exit_code;
    if (enet_initialize() != 0) {
        plat::log_error("ENet did not start");
        return 1;
    }

    srv::service_state state(*settings);
    srv::relay_hub hub(state);
    if (!hub.started()) return 1;
    state.relay_port = hub.port();

    httplib::Server http;
    const int threads = settings->http_threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    srv::install_services_api(http, state);
    // Players keep their connection for many calls, not the library's five.
    http.set_keep_alive_max_count(1000);
    // Replies are written in pieces; waiting to merge them would stall every call.
    http.set_tcp_nodelay(true);
    const auto widen = srv::widen_listen_queue(http);
    const int http_port = settings->http_port == 0 ? http.bind_to_any_port(settings->host)
                                                   : (http.bind_to_port(settings->host, settings->http_port)
                                                          ? settings->http_port : -1);
    widen();
    if (http_port <= 0) {
        plat::log_error("ormgard-services cannot listen on its HTTP port");
        return 1;
    }

    std::atomic<bool> stop{false};
    std::thread relay_thread([&] { hub.run(stop); });
    std::thread expiry_thread([&] { expire_until_stopped(state, stop); });
    std::thread http_thread([&] { http.listen_after_bind(); });
    if (!srv::wait_until_running([&] { return http.is_running(); })) {
        // Its threads cannot be stopped before they run; nothing was served yet.
        plat::log_error("the server did not start listening");
        std::_Exit(1);
    }
    srv::report_listening("ormgard-services", settings->host, {{"http", http_port}, {"relay", hub.port()}},
                          settings->port_file);

    srv::wait_for_stop_signal();
    stop = true;
    {
        std::lock_guard guard(state.lock);
        state.stopping = true;
    }
    state.changed.notify_all();
    http.stop();
    http_thread.join();
    relay_thread.join();
    expiry_thread.join();
    enet_deinitialize();
    return 0;
}
