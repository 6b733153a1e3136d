// ormgard-ranking: the reference ranking server, over HTTPS.
#include "platform/core/log.h"
#include "servers/common/server_process.h"
#include "servers/ranking/ranking_api.h"
#include "servers/ranking/ranking_settings.h"

#include <httplib.h>

#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    srv::block_stop_signals();
    int exit_code = 1;
    const auto settings = srv::parse_ranking_settings(argc, argv, exit_code);
    if (!settings) return exit_code;

    srv::ranking_store store(settings->database_file);
    if (!store.open()) return 1;
    srv::ranking_state state{*settings, store, {}};

    httplib::SSLServer https(settings->certificate_file.c_str(), settings->key_file.c_str());
    if (!https.is_valid()) {
        plat::log_error("ormgard-ranking cannot use its certificate and key");
        return 1;
    }
    const int threads = settings->threads;
    https.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    srv::install_ranking_api(https, state);
    const auto widen = srv::widen_listen_queue(https);
    const int port = settings->port == 0 ? https.bind_to_any_port(settings->host)
                                         : (https.bind_to_port(settings->host, settings->port) ? settings->port : -1);
    widen();
    if (port <= 0) {
        plat::log_error("ormgard-ranking cannot listen on its port");
        return 1;
    }
    std::thread serving([&] { https.listen_after_bind(); });
    if (!srv::wait_until_running([&] { return https.is_running(); })) {
        // Its threads cannot be stopped before they run; nothing was served yet.
        plat::log_error("the server did not start listening");
        std::_Exit(1);
    }
    srv::report_listening("ormgard-ranking", settings->host, {{"https", port}}, settings->port_file);

    srv::wait_for_stop_signal();
    https.stop();
    serving.join();
    return 0;
}
