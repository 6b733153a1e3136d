// The 4VS host migration: former client 1 hosts a new relay, former client 2 joins it by
// the old join code, and the new host takes the lost host's slot and the machine's over.

#include "battle/control/flow/battle_flow.h"
#include "battle/session/battle_session.h"
#include "online/LobbyHelloWorld.h"
#include "online/move_command.h"
#include "online/relayngo.h"
#include "platform/core/waits.h"

namespace online {

plat::task<> relayngo::creargamenuevoh() {
    auto nuevo = lobbyscript->creargamenuevohost();
    co_await nuevo;
}

plat::routine relayngo::buscarlobbyhost() {
    co_await plat::wait_seconds(espera_busqueda);
    auto busqueda = lobbyscript->vergamenuevohost(perdido_en_ + static_cast<float>(espera_control));
    co_await busqueda;
}

void relayngo::take_over() {
    battle_session& s = sesion();
    s.soyserver = true;
    s.cantenemigos = 0;
    for (jugador& p : jugadoreslista) {
        if (p.idplayer != 0 && !p.playerid.empty()) continue;
        p.conectado = false;
        if (s.cantenemigos < static_cast<int>(s.enemigos.size())) {
            s.enemigos[static_cast<std::size_t>(s.cantenemigos++)] = static_cast<int>(p.idplayer);
        }
    }
    lobbyscript->eliminarlobby();
    // What this peer heard as a client bounds what it may commit as the host.
    horizonte_anunciado = std::max(horizonte_anunciado, horizonte);
    proximo_horizonte_ = 0;
    migrando_ = false;
    avance_.clear();
    ticks_comprometidos_.clear();
    for (const compromiso& c : compromisos) {
        if (const auto m = read_move_command(c.mensaje)) note_commit_tick(m->tick);
    }
    if (!aldia_visto_) aldia_pendiente_ = true;
}

}  // namespace online
