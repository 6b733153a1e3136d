#pragma once

#include <functional>

#include "platform/device/reachability.h"
#include "platform/services/game_services.h"
#include "platform/services/lobby_service.h"
#include "platform/services/network_manager.h"
#include "platform/services/relay_service.h"

// The online services one peer's battle runs on: sign-in, the lobby and relay services,
// the host/client networking and the internet reachability. The app passes its real
// clients, the tests their in-memory ones; whoever made them keeps them alive for the
// whole battle scene.
namespace online {

struct online_links {
    plat::game_services* servicios = nullptr;
    plat::lobby_service* lobbies = nullptr;
    plat::relay_service* relay = nullptr;
    plat::network_manager* red = nullptr;
    const plat::device::reachability* internet = nullptr;
    // Moves the clients on once a frame, before the battle reads what arrived; empty when
    // the app polls them itself.
    std::function<void()> poll;

    bool complete() const { return servicios && lobbies && relay && red && internet; }
    bool internet_reachable() const { return internet != nullptr && internet->internet_reachable(); }
};

}  // namespace online
