// A lost peer: the disconnect callback's cases, the machine fallback with its notice and
// prize rule, and the check 21 seconds after a lost host.

#include <algorithm>

#include "battle/control/flow/battle_flow.h"
#include "battle/session/battle_session.h"
#include "battle/sim/soldados.h"
#include "online/LobbyHelloWorld.h"
#include "online/online_modes.h"
#include "online/relayngo.h"
#include "platform/core/waits.h"

namespace online {

namespace {

void add_computer_player(battle_session& s, int slot) {
    // A negative slot, a full list or a slot already listed is ignored, so a slot can be reported
    // lost twice without being played twice.
    if (slot < 0 || s.cantenemigos < 0 || s.cantenemigos >= static_cast<int>(s.enemigos.size())) return;
    const auto hasta = s.enemigos.begin() + s.cantenemigos;
    if (std::find(s.enemigos.begin(), hasta, slot) != hasta) return;
    s.enemigos[static_cast<std::size_t>(s.cantenemigos++)] = slot;
}

}  // namespace

// While reconectar is set and the battle runs, a host replaces the lost client and a client that
// lost its host begins the migration. In the other cases the lobby is left, except when a host
// loses a player before the start.
void relayngo::clientedescon(plat::client_id clientID) {
    const bool empezada = battle_started();
    if (reconectar && empezada) {
        if (soyserver && clientID != 0) {
            const int slot = slot_of_connection(clientID);
            if (slot >= 0 && slot < static_cast<int>(jugadoreslista.size())) {
                jugadoreslista[static_cast<std::size_t>(slot)].conectado = false;
                add_computer_player(sesion(), slot);
            }
            jugadoresconectados = static_cast<int>(links.red->connected_clients().size());
            // With fewer than two connections nobody is left to play against online, so the whole
            // battle goes over to the machine. Otherwise it continues online, with only the lost
            // slot played by the machine.
            if (jugadoresconectados < 2) {
                go_over_to_machine();
            } else {
                reconectar = false;
            }
            // Every peer switches host migration off.
            if (!jugar && !battle_ended()) send_to_all(msg_empezar, "1");
            return;
        }
        if (!soyserver) {
            if (jugar || battle_ended()) return;
            // Slot 0 is the host's, and the list is in slot order, so the front entry is the lost
            // host.
            if (!jugadoreslista.empty()) jugadoreslista.front().conectado = false;
            add_computer_player(sesion(), 0);
            conectado = false;
            reconectar = false;
            migrando_ = true;
            id_perdido_ = clientID;
            // The time of loss must be stored before the search starts, because buscarlobbyhost
            // derives its deadline from it.
            perdido_en_ = now();
            desconectar();
            if (clientID == 2) {
                start_routine(buscarlobbyhost());
            } else if (clientID == 1) {
                start_task(creargamenuevoh());
            }
            // controldesconexion measures from this moment, so it is set first; a later loss moves
            // it forward.
            Tiempodesconexion = now();
            start_routine(controldesconexion());
            return;
        }
        if (!jugar) machine_steps();
        lobbyscript->leave_lobby();
        return;
    }
    if (empezada && !jugar) machine_steps();
    if (soyserver && clientID != 0 && !empezada) return;  // a player left the lobby: keep it
    lobbyscript->leave_lobby();
}

// The callers in clientedescon test jugar first, and setting it here keeps a second loss from
// repeating the handover.
void relayngo::machine_steps() {
    desconectado_internet();
    jugar = true;
    hacerjugar();
    sesion().jugar = true;
}

void relayngo::go_over_to_machine() {
    machine_steps();
    lobbyscript->leave_lobby();
}

void relayngo::hacerjugar() {
    battle_session& s = sesion();
    s.soyserver = soyserver;
    // The list is rebuilt from nothing, so machine slots added earlier are not lost or doubled. If
    // this player has slot 2 of four, it ends as 0, 1, 3.
    s.cantenemigos = 0;
    for (jugador& p : jugadoreslista) {
        if (p.soyyo) continue;
        p.conectado = false;
        add_computer_player(s, static_cast<int>(p.idplayer));
    }
}

void relayngo::desconectado_internet() {
    if (!battle_started() || battle_ended()) return;
    // Without internet the prize is withdrawn and the notice shown, and the return skips the
    // winner's exit below. With internet, that exit is taken only if playerganador is this
    // player's slot.
    if (!links.internet_reachable()) {
        flujo->darpremio = false;
        lobbyscript->mensajedesconexion(disconnected_text(flujo->anadirorowin));
        return;
    }
    const soldados& b = batalla();
    if (b.playerganador == sesion().playerid) flujo->salirtiempo(b.playerganador);
}

plat::routine relayngo::controldesconexion() {
    co_await plat::wait_seconds(espera_control);
    // Too little time since the last recorded loss means a newer one restarted the count, so this
    // check gives way.
    if (now() - Tiempodesconexion <= sin_conexion) co_return;
    // A peer counts as alone if it never got connected again, or if it is now the host and has
    // fewer than two connections.
    const bool solo = !conectado || (soyserver && links.red->connected_clients().size() < 2);
    if (!solo) co_return;
    if (!battle_started()) {
        lobbyscript->leave_lobby();
    } else if (!jugar) {
        go_over_to_machine();
    }
}

}  // namespace online
