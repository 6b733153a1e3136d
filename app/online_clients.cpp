/*
 * Joins the services, the ranking web client and the relay connection to the settings they run on.
 * What links() and make_ranking_client() return points back into this object's members.
 */
#include "app/online_clients.h"

#include <utility>

#include "platform/device/reachability.h"

// Members are initialised in their declared order, settings_ first. The others must read
// settings_, because the parameter has already been moved from.
online_clients::online_clients(plat::main_thread_queue& queue, online_settings settings)
    : settings_(std::move(settings)),
      services_http_(queue),
      ranking_http_(queue, settings_.ranking_web),
      services_(queue, services_http_, settings_.services),
      ranking_(queue, ranking_http_) {}

void online_clients::poll() {
    services_http_.poll();
    ranking_http_.poll();
    relay_link_.poll();
}

online::online_links online_clients::links() {
    return {&services_, &services_, &services_, &relay_link_, &plat::device::device_reachability(), {}};
}

std::unique_ptr<ranking_client> online_clients::make_ranking_client(plat::prefs_store& prefs) {
    ranking_client_settings ranking;
    ranking.base_url = settings_.ranking_url;
    ranking.access = settings_.ranking_access;
    ranking.secret_file = settings_.ranking_secret_file;
    // Each request goes through ranking_, so its HTTP client advances only while poll() is being
    // called.
    return std::make_unique<ranking_client>([this](std::string url) { return ranking_.get(std::move(url)); }, prefs,
                                            std::move(ranking));
}
