// The lobby side of a 4VS host migration: the new host opens a lobby found by the old
// relay join code, the other survivor looks for it until its fallback's deadline.

#include <exception>

#include "online/LobbyHelloWorld.h"
#include "online/join_code_text.h"
#include "online/lobby_values.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/services/protocol/service_error.h"

namespace online {

// The relay comes before the lobby because its join code becomes the lobby's name. A failed
// sign-in, relay or creation ends the attempt without a retry.
plat::task<> LobbyHelloWorld::creargamenuevohost() {
    if (!links.internet_reachable()) {
        mensajedesconexion(std::string(no_internet_text));
        co_return;
    }
    try {
        auto entrada = sign_in();
        co_await entrada;
    } catch (const std::exception&) {
        co_return;
    }
    // Kept before it is cleared: the old code is the one value the other survivor also knows, and
    // migration_data publishes it as the search key.
    const std::string antiguo = relayn->joincode;
    relayn->joincode.clear();
    auto fuera = leave_for_a_new_lobby();
    co_await fuera;
    auto hospedado = relayn->empezarhost();
    co_await hospedado;
    // The code was cleared above, so if it is still empty here the relay gave none and there is
    // nothing to publish.
    if (relayn->joincode.empty()) co_return;
    plat::create_lobby_options opciones{false, loggedInPlayer, migration_data(antiguo)};
    try {
        auto creado = links.lobbies->create_lobby(relayn->joincode, maxPlayers, std::move(opciones));
        currentLobby = co_await creado;
    } catch (const std::exception&) {
        co_return;
    }
    auto suscrito = suscribe();
    co_await suscrito;
    auto publicado = UpdatePlayerReady(relayn->AllocationID);
    co_await publicado;
    co_await plat::wait_seconds(1.0);
    // The lobby may have been deleted or left during the waits above.
    if (!currentLobby) co_return;
    lobbyIdcurrent = currentLobby->id;
    start_routine(HeartbeatLobbyCoroutine(lobbyIdcurrent, heartbeat_seconds));
}

// hasta is a moment on now()'s clock, not a duration. A failed sign-in or search is just one lost
// try; the loop goes on until a lobby with a new relay is found, the time runs out or the battle
// goes over to the machine.
plat::task<> LobbyHelloWorld::vergamenuevohost(float hasta) {
    while (true) {
        if (!links.internet_reachable()) {
            mensajedesconexion(std::string(no_internet_text));
            co_return;
        }
        std::optional<plat::lobby> unido;
        try {
            auto entrada = sign_in();
            co_await entrada;
            auto buscado = links.lobbies->quick_join(migration_filters(relayn->joincode), loggedInPlayer);
            unido = co_await buscado;
        } catch (const plat::service_error& e) {
            // The expected answer while the new host is still setting up, so it is not logged.
            if (e.reason() != plat::service_failure::no_open_lobby) {
                plat::log_warning(std::string("lobby: the new host's lobby was not joined: ") + e.what());
            }
        } catch (const std::exception& e) {
            plat::log_warning(std::string("lobby: the new host's lobby was not joined: ") + e.what());
        }
        if (unido) currentLobby = unido;
        // joincode still holds the old relay's code, the one searched for. A lobby whose name
        // differs from it therefore carries the new host's relay; an equal name is the old relay
        // and the search continues.
        if (currentLobby && currentLobby->name != relayn->joincode) {
            plat::log_info("lobby: the new host's relay is " + redacted_join_code(currentLobby->name));
            relayn->joincode = currentLobby->name;
            auto suscrito = suscribe();
            co_await suscrito;
            auto cliente = relayn->empezarcliente(relayn->joincode);
            co_await cliente;
            co_return;
        }
        // The new host's lobby may not be up yet: try again until the fallback is due.
        if (now() + rejoin_every >= hasta || relayn->jugar) co_return;
        // Reached only when the wait would end before hasta, so no try is begun just to run into
        // the fallback.
        co_await plat::wait_seconds(rejoin_every);
    }
}

}  // namespace online
