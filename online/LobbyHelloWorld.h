#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/control/flow/app_manager.h"
#include "online/online_links.h"
#include "online/online_modes.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"
#include "platform/services/lobby_service.h"

namespace control {
class battle_flow;
}

namespace plat {
class prefs_store;
class scene_object;
class text;
}  // namespace plat

namespace online {

class relayngo;

// What the app manager (`tienda`) holds for an online battle: its type and, for a private
// battle, the code the players passed on and whether this player created it.
struct online_request {
    int tipo_batalla = 2;
    int codigo = no_private_code;
    bool creador = false;
};

// Matchmaking, on the battle scene's object "lobby": once the battle scene is ready it
// starts the chosen online mode, signs in, finds an open lobby of the same mode and joins
// its relay host, or creates one and hosts it, keeps it alive, follows its events and
// leaves it. The battle's exit asks it, as the scene's `control::lobby_exit`, to take the
// relay with it when it leaves. Each section says which file holds its bodies.
class LobbyHelloWorld final : public plat::component, public control::lobby_exit {
public:
    // ---------------------------------------------------------------- what it serves
    relayngo* relayn = nullptr;
    control::battle_flow* flujo = nullptr;  // the battle manager's flow (`soldadossript`)
    online_links links;
    const plat::prefs_store* prefs = nullptr;
    plat::random* azar = &plat::random::app();  // the creator's draws
    online_request tienda;

    // ---------------------------------------------------------------- state
    int version = 7;
    int maxPlayers = 2;
    bool isPrivate = false;
    std::optional<plat::lobby> currentLobby;
    plat::lobby_player loggedInPlayer;
    std::shared_ptr<plat::lobby_events> m_LobbyEvents;
    std::string lobbyIdcurrent;
    bool partidaempezada = false;
    bool esperandopartida = false;
    float tiempovergame = 0.0f;
    bool privada = false;
    bool creador = false;
    bool salir = false;
    int codigo = no_private_code;  // a private battle's code, in its lobby's hidden item

    // The online loading panel; each may be missing. The texts are kept whatever shows them.
    plat::handle<plat::scene_object> imagencarga;
    plat::handle<plat::text> imagencargat1, imagencargat2, Texto;
    std::string texto_oro, texto_titulo, texto_estado;

    // ---------------------------------------------------------------- start and search
    // lobby_search.cpp
    static constexpr double heartbeat_seconds = 10.0;
    static constexpr double watchdog_seconds = 36.0;
    static constexpr double watchdog_limit = 35.0;
    static constexpr double research_seconds = 11.0;
    plat::routine cargarpartida(int tipobatalla);
    void empezarpartidaonline();
    void empezarpartidaonlinemasters();
    void empezarpartidaonline4();
    // A new search: only the newest one goes on past its waits.
    void vergame();
    plat::task<> creargame(std::uint64_t busqueda);
    plat::routine HeartbeatLobbyCoroutine(std::string lobbyId, double waitTimeSeconds);
    plat::routine controlvergame();
    plat::routine empezarvergame();

    // ---------------------------------------------------------------- events
    // lobby_events.cpp
    plat::task<bool> suscribe();
    void OnLobbyChanged(const plat::lobby_changes& changes);
    void OnLobbyEventConnectionStateChanged(plat::event_connection_state state);

    // ---------------------------------------------------------------- commands and leaving
    // lobby_commands.cpp
    plat::task<> UpdateLobby(std::string key, std::string value);
    plat::task<> UpdatePlayerReady(std::optional<std::string> allocationid);
    plat::task<plat::lobby_player> GetPlayerFromAnonymousLoginAsync();
    void eliminarlobby();
    plat::task<> desconectarlobby();
    // Starts `desconectarlobby` on this component.
    void leave_lobby();
    void mensajedesconexion(const std::string& text);
    // The app quits: no new search, the relay and the lobby are left. The lobby's
    // removal, when there was a lobby to leave.
    std::optional<plat::pending<void>> on_quit();
    // The panel's status line.
    void show_status(std::string text);

    // ---------------------------------------------------------------- host migration
    // lobby_migration.cpp
    static constexpr double rejoin_every = 2.0;
    plat::task<> creargamenuevohost();
    // Retried until `hasta` (game time) while no lobby is found.
    plat::task<> vergamenuevohost(float hasta);

protected:
    void start() override;
    void on_destroy() override;

private:
    plat::routine search(std::uint64_t busqueda);
    void start_mode(const online_mode& modo);
    void forget_lobby();
    std::optional<plat::pending<void>> leave_at_once();
    // Services initialised and this player signed in as `loggedInPlayer`, without data.
    plat::task<> sign_in();
    // Out of the current lobby and its relay before creating another.
    plat::task<> leave_for_a_new_lobby();
    bool is_lobby_host() const;
    float now() const;
    std::uint64_t busqueda_ = 0;
};

}  // namespace online
