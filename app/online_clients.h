#pragma once

#include "app/online_settings.h"
#include "app/ranking/ranking_client.h"
#include "online/online_links.h"
#include "platform/services/enet_network_manager.h"
#include "platform/services/rest_services.h"
#include "platform/web/http_client.h"
#include "platform/web/web_client.h"

#include <memory>

namespace plat {
class prefs_store;
}

// The game's online clients, made from its settings: sign-in, lobbies and relay control
// of ormgard-services, the relay connection, and the web client of the ranking server.
// poll() moves their requests and messages on; the loop calls it each frame.
class online_clients {
public:
    online_clients(plat::main_thread_queue& queue, online_settings settings);
    online_clients(const online_clients&) = delete;
    online_clients& operator=(const online_clients&) = delete;

    void poll();

    plat::rest_services& services() { return services_; }
    plat::web_client& ranking() { return ranking_; }
    const online_settings& settings() const { return settings_; }
    // What an online battle runs on: these clients, the relay connection and the device's
    // internet reachability, all polled by poll().
    online::online_links links();
    // The ranking server's client over this object's web client, for the profile whose
    // preferences are given; it must not outlive this object.
    std::unique_ptr<ranking_client> make_ranking_client(plat::prefs_store& prefs);

private:
    online_settings settings_;
    plat::http_client services_http_;
    plat::http_client ranking_http_;
    plat::rest_services services_;
    plat::web_client ranking_;
    plat::enet_network_manager relay_link_;
};
