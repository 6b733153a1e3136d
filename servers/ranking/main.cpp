// ormgard-ranking: the reference ranking server, over HTTPS.
#include "platform/core/log.h"
#include "servers/common/http_front.h"
#include "servers/common/server_process.h"
#include "servers/common/tls_context.h"
#include "servers/ranking/ranking_api.h"
#include "servers/ranking/ranking_settings.h"

#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    // Runs before any thread exists, so that the serving threads inherit the mask and the signal
    // is left for wait_for_stop_signal below.
    srv::block_stop_signals();
    int exit_code = 1;
    auto settings = srv::parse_ranking_settings(argc, argv, exit_code);
    if (!settings) return exit_code;

    srv::ranking_store store(settings->database_file);
    if (!store.open()) return 1;
    // The state keeps references to the settings and the store, so both are declared before it and
    // outlive it.
    srv::ranking_state state(*settings, store);

    const srv::tls_context tls(settings->certificate_file, settings->key_file);
    if (!tls.valid()) {
        plat::log_error("ormgard-ranking cannot use its certificate and key");
        return 1;
    }
    // What the front refuses itself reads as the scripts' own refusals do.
    settings->http.refusal = [](int, const std::string&) { return std::pair<std::string, std::string>{"0", "text/plain"}; };
    srv::http_front https(settings->http, &tls);
    srv::install_ranking_api(https.routes(), state);
    const int port = https.listen(settings->host, settings->port);
    if (port <= 0) {
        plat::log_error("ormgard-ranking cannot listen on its port");
        return 1;
    }
    // run() occupies its thread while it serves, which leaves this one free to wait for the
    // signal.
    std::thread serving([&] { https.run(); });
    if (!srv::wait_until_running([&] { return https.running(); })) {
        // Its threads cannot be stopped before they run; nothing was served yet.
        plat::log_error("the server did not start listening");
        // Leaving main normally would destroy a thread that is still joinable, which ends in
        // std::terminate; _Exit runs no destructors.
        std::_Exit(1);
    }
    srv::report_listening("ormgard-ranking", settings->host, {{"https", port}}, settings->port_file);

    srv::wait_for_stop_signal();
    // The stop has to come first: join() waits until run() has returned.
    https.stop();
    serving.join();
    return 0;
}
