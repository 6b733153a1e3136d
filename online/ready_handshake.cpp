// The ready handshake: the battle proper begins on every peer once every peer has loaded
// it, or 40 seconds after the start when a signal never comes.

#include "battle/control/flow/battle_flow.h"
#include "online/LobbyHelloWorld.h"
#include "online/relayngo.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"

namespace online {

namespace {

constexpr double start_fallback_seconds = 40.0;
constexpr const char* senal = "1";

bool acceptable_signal(plat::client_id id, const std::string& payload, bool solo_anfitrion) {
    if (payload.size() > max_payload_bytes || (solo_anfitrion && id != 0)) {
        plat::log_warning("online: a start signal that is not the host's was dropped");
        return false;
    }
    return true;
}

}  // namespace

plat::routine relayngo::rungamefinalizadosenal() {
    co_await plat::wait_until([this] { return flujo->d.todocargado; });
    send_to_host(msg_listo, senal);
}

void relayngo::RpcServer_estadocorrecto(plat::client_id clientID, const std::string& payload) {
    if (!soyserver || !acceptable_signal(clientID, payload, false)) return;
    // One signal per participant counts, whoever sends it how often.
    const int slot = slot_of_connection(clientID);
    if (slot < 0) {
        plat::log_warning("online: a ready signal from a connection of no participant was dropped");
        return;
    }
    ++jugadores_datosenviadospre;
    if (!listos_.insert(slot).second) return;
    int humanos = 0;
    for (const jugador& p : jugadoreslista) humanos += p.playerid.empty() ? 0 : 1;
    if (static_cast<int>(listos_.size()) != humanos) return;
    lobbyscript->eliminarlobby();
    send_to_all(msg_empezar, senal);
}

void relayngo::RpcServer_enviarestado(plat::client_id clientID, const std::string& payload) {
    if (!acceptable_signal(clientID, payload, true)) return;
    if (!finrungame) {
        finrungame = true;
        flujo->finrungamefonline();
    } else {
        reconectar = false;
    }
}

plat::routine relayngo::contro_finrungame() {
    co_await plat::wait_seconds(start_fallback_seconds);
    if (finrungame) co_return;
    finrungame = true;
    flujo->finrungamefonline();
}

}  // namespace online
