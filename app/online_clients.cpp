#include "app/online_clients.h"

#include <utility>

online_clients::online_clients(plat::main_thread_queue& queue, online_settings settings)
    : settings_(std::move(settings)),
      services_http_(queue),
      ranking_http_(queue, settings_.ranking_web),
      services_(queue, services_http_, settings_.services),
      ranking_(queue, ranking_http_) {}

void online_clients::poll() {
    services_http_.poll();
    ranking_http_.poll();
}
