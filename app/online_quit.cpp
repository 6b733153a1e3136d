/*
 * Leaves a lobby in progress by running frames until the leave is done or the time is up, then
 * destroys the lobby and relay objects.
 */
#include "app/online_quit.h"

#include <optional>

#include "online/LobbyHelloWorld.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace {

constexpr double quit_leave_seconds = 2.0;

}  // namespace

void leave_online_battle(plat::engine& e, const std::function<void()>& run_frame) {
    plat::scene_object* o = e.find_object("lobby", true);
    online::LobbyHelloWorld* lobby = o != nullptr ? o->get_component<online::LobbyHelloWorld>() : nullptr;
    if (lobby == nullptr) return;
    // An empty result means there is nothing to wait for, and the loop below is skipped.
    const std::optional<plat::pending<void>> fuera = lobby->on_quit();
    // The limit is in real time, so slow frames do not lengthen it.
    const double hasta = e.time().real_time_since_startup() + quit_leave_seconds;
    while (fuera && !fuera->done() && e.time().real_time_since_startup() < hasta) run_frame();
    e.destroy(*o);
    if (plat::scene_object* relay = e.find_object("relay", true)) e.destroy(*relay);
    run_frame();
}
