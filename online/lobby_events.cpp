// The current lobby's change events: how a client learns that its battle starts, the
// panel's player count, a host moved to this player and a new relay host to join.

#include <algorithm>
#include <exception>

#include "online/LobbyHelloWorld.h"
#include "online/online_modes.h"
#include "online/relayngo.h"
#include "platform/core/log.h"
#include "platform/services/protocol/service_error.h"

namespace online {

// True means the events are subscribed to, now or already; false means there is no lobby or the
// attempt failed.
plat::task<bool> LobbyHelloWorld::suscribe() {
    if (!currentLobby) co_return false;
    // One subscription at a time: the last lobby's events must not reach this one.
    if (m_LobbyEvents) m_LobbyEvents->unsubscribe();
    m_LobbyEvents.reset();
    const std::string id = currentLobby->id;
    plat::lobby_event_callbacks llamadas;
    // Both callbacks hold the id they were made for, so an event that arrives after a change of
    // lobby is dropped and OnLobbyChanged can rely on currentLobby being set.
    llamadas.lobby_changed = [this, id](const plat::lobby_changes& c) {
        if (currentLobby && currentLobby->id == id) OnLobbyChanged(c);
    };
    llamadas.connection_state_changed = [this, id](plat::event_connection_state s) {
        if (currentLobby && currentLobby->id == id) OnLobbyEventConnectionStateChanged(s);
    };
    try {
        auto suscrito = links.lobbies->subscribe(*currentLobby, std::move(llamadas));
        auto eventos = co_await suscrito;
        // The lobby can change while the subscription is being made. A subscription that comes too
        // late is closed at once and not stored over the newer lobby's.
        if (currentLobby && currentLobby->id == id) {
            m_LobbyEvents = std::move(eventos);
        } else if (eventos) {
            eventos->unsubscribe();
        }
        co_return true;
    } catch (const plat::service_error& e) {
        switch (e.reason()) {
            // The one failure that counts as success.
            case plat::service_failure::already_subscribed:
                plat::log_warning("Already subscribed to lobby[" + id +
                                  "]. We did not need to try and subscribe again. Exception Message: " + e.what());
                co_return true;
            case plat::service_failure::subscription_lost_while_busy:
                plat::log_error(std::string("Subscription to lobby events was lost while it was busy trying to subscribe. "
                                            "Exception Message: ") + e.what());
                break;
            case plat::service_failure::event_connection_error:
                plat::log_error(std::string("Failed to connect to lobby events. Exception Message: ") + e.what());
                break;
            default: break;
        }
    } catch (const std::exception&) {
    }
    co_return false;
}

// The order of the checks matters: a deletion leaves nothing to apply, and the start signal ends
// the handling before the count, host and name are looked at.
void LobbyHelloWorld::OnLobbyChanged(const plat::lobby_changes& changes) {
    if (changes.lobby_deleted) {
        forget_lobby();
        return;
    }
    // Applied before the checks below, which read the new values from currentLobby and use the
    // changes only to see what moved.
    plat::apply_changes(*currentLobby, changes);
    if (changes.is_private_changed && currentLobby->is_private && !partidaempezada) {
        // The lobby start signal: how a client starts its battle.
        if (!relayn->empezarpartida()) leave_lobby();
        return;
    }
    const bool cambio_jugadores = !changes.players_joined.empty() || !changes.players_left.empty();
    if (cambio_jugadores && !partidaempezada) {
        show_status(players_line(static_cast<int>(currentLobby->players.size()), maxPlayers));
    }
    const std::string& yo = links.servicios->player_id();
    // The old host is gone and this player takes over. The stale code is cleared, the lobby is
    // kept alive from here, and a new relay is opened. lobbyIdcurrent is set first because the
    // heartbeat loop ends as soon as it differs from its own id.
    if (changes.host_changed && currentLobby->host_id == yo && !relayn->jugar) {
        relayn->joincode.clear();
        lobbyIdcurrent = currentLobby->id;
        start_routine(HeartbeatLobbyCoroutine(lobbyIdcurrent, heartbeat_seconds));
        start_task(relayn->empezarhost());
        return;
    }
    if (changes.name_changed) {
        // The lobby's name is the relay join code, so a rename means a new relay. The host made
        // the rename itself and stops here; a client joins unless it already plays on against the
        // machine.
        relayn->joincode = currentLobby->name;
        if (currentLobby->host_id == yo) return;
        if (!relayn->jugar) start_task(relayn->empezarcliente(relayn->joincode));
    }
}

// Only the error state acts. The lobby is dropped on this side without a removal request, and the
// search starts again without the delay desconectarlobby uses.
void LobbyHelloWorld::OnLobbyEventConnectionStateChanged(plat::event_connection_state state) {
    if (state != plat::event_connection_state::error) return;
    forget_lobby();
    if (!salir && !partidaempezada) vergame();
}

// Changes local state only and tells the service nothing; leaving or deleting is the caller's
// request. The id must be copied before this call. Calling it without a lobby does no harm to the
// state.
void LobbyHelloWorld::forget_lobby() {
    currentLobby.reset();
    if (m_LobbyEvents) m_LobbyEvents->unsubscribe();
    m_LobbyEvents.reset();
}

// False also without a lobby or without services, so callers need no check of their own.
bool LobbyHelloWorld::is_lobby_host() const {
    return currentLobby && links.servicios != nullptr && currentLobby->host_id == links.servicios->player_id();
}

}  // namespace online
