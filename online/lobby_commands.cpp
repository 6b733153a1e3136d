// The lobby commands of the relay connection (its join code as the lobby's name, the
// lobby start signal, the allocation id), the sign-in and the ways out of a lobby.

#include <exception>
#include <stdexcept>

#include "battle/control/flow/battle_flow.h"
#include "online/LobbyHelloWorld.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"

namespace online {

// The key picks the one field that changes, since the options carry the whole set: "Joincode"
// makes the value the lobby's name, "Empezada" makes the lobby private whatever the value says,
// and another key sends back what the lobby already has.
plat::task<> LobbyHelloWorld::UpdateLobby(std::string key, std::string value) {
    if (!currentLobby) co_return;
    // Copied because currentLobby can be reset or replaced during the wait below.
    const std::string id = currentLobby->id;
    plat::update_lobby_options o;
    o.name = key == "Joincode" ? value : currentLobby->name;
    o.max_players = maxPlayers;
    o.is_private = key == "Empezada" ? true : currentLobby->is_private;
    std::optional<plat::lobby> devuelto;
    try {
        auto cambiado = links.lobbies->update_lobby(id, o);
        devuelto = co_await cambiado;
    } catch (const std::exception&) {
        co_return;
    }
    // The answer belongs to the lobby that was asked about. Storing it after a leave or a move to
    // another lobby would bring the old one back.
    if (!currentLobby || currentLobby->id != id) co_return;
    currentLobby = devuelto;
    // The lobby start signal confirmed: how the host starts its battle.
    if (key == "Empezada" && currentLobby->is_private && !partidaempezada) {
        // A false return goes through desconectarlobby, which drops the relay connection as well
        // as the lobby entry.
        if (!relayn->empezarpartida()) leave_lobby();
    }
}

// A failure is logged and not passed on, so a caller that awaits this, such as creargame, still
// goes on to its heartbeat.
plat::task<> LobbyHelloWorld::UpdatePlayerReady(std::optional<std::string> allocationid) {
    if (!currentLobby) co_return;
    const std::string id = currentLobby->id;
    plat::update_player_options o;
    o.allocation_id = std::move(allocationid);
    try {
        auto cambiado = links.lobbies->update_player(id, loggedInPlayer.id, o);
        plat::lobby devuelto = co_await cambiado;
        if (currentLobby && currentLobby->id == id) currentLobby = std::move(devuelto);
    } catch (const std::exception& e) {
        plat::log_warning(std::string("lobby: the player entry was not updated: ") + e.what());
    }
}

// Signs in only when the services hold no session, so repeated searches keep the same player id.
// The throw reaches sign_in's callers, which catch it.
plat::task<plat::lobby_player> LobbyHelloWorld::GetPlayerFromAnonymousLoginAsync() {
    if (!links.servicios->is_signed_in()) {
        auto entrada = links.servicios->sign_in_anonymously();
        co_await entrada;
    }
    if (!links.servicios->is_signed_in()) {
        throw std::runtime_error("Player was not signed in successfully; unable to continue without a logged in player");
    }
    plat::lobby_player p;
    p.id = links.servicios->player_id();
    co_return p;
}

// The services must be initialised before the session is asked for. loggedInPlayer is replaced by
// an entry that holds only the id, so its data has to be filled in after this call, as search
// does.
plat::task<> LobbyHelloWorld::sign_in() {
    auto iniciado = links.servicios->initialize();
    co_await iniciado;
    auto jugador = GetPlayerFromAnonymousLoginAsync();
    loggedInPlayer = co_await jugador;
}

plat::task<> LobbyHelloWorld::leave_for_a_new_lobby() {
    if (!currentLobby) co_return;
    relayn->desconectar();
    const std::string id = currentLobby->id;
    // Forgotten before the request goes out, so the old lobby's events are already cut off while
    // the removal is awaited. The id and the player are all the request needs.
    forget_lobby();
    auto fuera = links.lobbies->remove_player(id, loggedInPlayer.id);
    try {
        co_await fuera;
    } catch (const std::exception&) {
    }
}

void LobbyHelloWorld::eliminarlobby() {
    if (!currentLobby) return;
    const std::string id = currentLobby->id;
    // Must be asked before forget_lobby, because is_lobby_host reads currentLobby and would answer
    // false afterwards.
    const bool anfitrion = is_lobby_host();
    forget_lobby();
    // The host closes the lobby for everyone, another player takes out only its own entry. The
    // answer is not awaited.
    const plat::pending<void> hecho =
        anfitrion ? links.lobbies->delete_lobby(id) : links.lobbies->remove_player(id, loggedInPlayer.id);
}

// Unlike leave_for_a_new_lobby, the lobby stays current until the service has answered, so its id
// is compared again before it is forgotten. A failed removal still lets the local state go.
plat::task<> LobbyHelloWorld::desconectarlobby() {
    relayn->desconectar();
    if (currentLobby) {
        const std::string id = currentLobby->id;
        try {
            auto fuera = links.lobbies->remove_player(id, loggedInPlayer.id);
            co_await fuera;
        } catch (const std::exception&) {
        }
        if (currentLobby && currentLobby->id == id) forget_lobby();
    }
    // Leads back to a delayed new search, except when the scene or app is closing or the battle
    // has begun.
    if (!salir && !partidaempezada) start_routine(empezarvergame());
    if (eliminarrelay) {
        if (plat::scene_object* relay = engine().find_object("relay", true)) engine().destroy(*relay);
    }
}

void LobbyHelloWorld::leave_lobby() { start_task(desconectarlobby()); }

void LobbyHelloWorld::mensajedesconexion(const std::string& text) {
    if (flujo != nullptr) flujo->ayudamostrar(text);
}

// Hands the pending removal to the caller, or nothing when there is no lobby to leave.
std::optional<plat::pending<void>> LobbyHelloWorld::on_quit() {
    if (relayn != nullptr) relayn->desconectar();
    return leave_at_once();
}

// At the scene's close the relay component goes by itself; only the lobby is left here.
void LobbyHelloWorld::on_destroy() { leave_at_once(); }

std::optional<plat::pending<void>> LobbyHelloWorld::leave_at_once() {
    // Set even when there is no lobby, so a desconectarlobby still waiting for its answer, or a
    // connection error, does not start a new search.
    salir = true;
    if (!currentLobby || links.lobbies == nullptr) return std::nullopt;
    const std::string id = currentLobby->id;
    forget_lobby();
    // Nothing here waits for the answer: the scene or the app is going.
    return links.lobbies->remove_player(id, loggedInPlayer.id);
}

}  // namespace online
