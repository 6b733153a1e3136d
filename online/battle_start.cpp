// The same battle started on every peer from the same lobby: map, battle kind, machine
// level and the participants in lobby order, the machine player after the humans.

#include <array>

#include "battle/control/flow/battle_flow.h"
#include "battle/session/battle_session.h"
#include "online/LobbyHelloWorld.h"
#include "online/lobby_values.h"
#include "online/machine_player.h"
#include "online/relayngo.h"
#include "online/whole_number.h"
#include "platform/core/log.h"

namespace online {

namespace {

constexpr int four_vs_kind = 4;

// The slot is the player's index in the lobby list, which is what gives a participant the same
// number on every peer. An empty player id never counts as this player, even if `yo` were empty
// too.
relayngo::jugador participant_of(const plat::lobby_player& p, int slot, const std::string& yo) {
    relayngo::jugador j;
    j.idplayer = static_cast<std::uint64_t>(slot);
    j.conectado = true;
    j.playerid = player_value(p, "playerid");
    j.soyyo = !j.playerid.empty() && j.playerid == yo;
    j.ejercito = player_value(p, "ejercito");
    j.fraccion = count_or_zero(player_value(p, "fraccion"));
    j.vic = count_or_zero(player_value(p, "vic"));
    j.nombre = player_value(p, "nombre");
    return j;
}

// The playerid stays empty, and that marks the machine: take_over recognises it by this, and
// slot_of_connection never matches it.
relayngo::jugador machine_participant(int slot, int nivel) {
    relayngo::jugador j;
    j.idplayer = static_cast<std::uint64_t>(slot);
    j.ejercito = machine_army(nivel);
    j.nombre = std::string(machine_name);
    return j;
}

// The slot indexes the four streak fields unchecked, so it must be 0 to 3.
void set_streak(control::battle_flow& f, int slot, int vic) {
    std::array<int*, 4> rachas = {&f.vic1, &f.vic2, &f.vic3, &f.vic4};
    *rachas[static_cast<std::size_t>(slot)] = vic;
}

}  // namespace

// Every check comes before the first change, so a false return leaves the session, the participant
// list and partidaempezada as they were. From the assignment of partidaempezada on, there is no
// failing exit.
bool relayngo::empezarpartida() {
    LobbyHelloWorld& l = *lobbyscript;
    if (!l.currentLobby) return false;
    const plat::lobby& lobby = *l.currentLobby;
    const std::optional<lobby_settings> ajustes = read_lobby_settings(lobby);
    if (!ajustes) {
        plat::log_warning("online battle not started: the lobby's map, battle kind or machine level is out of range");
        return false;
    }
    const int humanos = static_cast<int>(lobby.players.size());
    if (humanos < l.maxPlayers) {
        plat::log_warning("online battle not started: the lobby holds " + std::to_string(humanos) + " of its " +
                          std::to_string(l.maxPlayers) + " players");
        return false;
    }
    const std::string& yo = links.servicios->player_id();
    if (lobby.find_player(yo) == nullptr) {
        plat::log_warning("online battle not started: this player is not in the lobby");
        return false;
    }
    l.partidaempezada = true;
    battle_session& s = sesion();
    s.mapa = ajustes->mapa;
    s.cantenemigos = 0;
    int n = l.maxPlayers;
    // A single `||` adds at most one machine slot. With maxPlayers 3 the battle has 4 slots,
    // humans in 0 to 2 and the machine in 3, whether or not the kind is four_vs_kind; with
    // maxPlayers 2 and another kind it stays at 2.
    if (n == 3 || ajustes->tipo == four_vs_kind) ++n;
    jugadoreslista.clear();
    for (int i = 0; i < n; ++i) {
        // The lobby holds at least maxPlayers humans by now, so only the added slot can reach the
        // machine branch. Its slot also goes into enemigos, the session's list of machine-played
        // slots.
        if (i < humanos) {
            jugadoreslista.push_back(participant_of(lobby.players[static_cast<std::size_t>(i)], i, yo));
        } else {
            jugadoreslista.push_back(machine_participant(i, ajustes->maquina / 10));
            s.enemigos[static_cast<std::size_t>(s.cantenemigos++)] = i;
        }
    }
    std::array<std::string, 4> ejercitos;
    for (const jugador& p : jugadoreslista) {
        const int slot = static_cast<int>(p.idplayer);
        flujo->meterdatosbarras(slot, p.nombre, p.fraccion, p.vic, p.soyyo);
        set_streak(*flujo, slot, p.vic);
        ejercitos[p.idplayer] = p.ejercito;
        // At most the local participant sets these, and all three session fields must name the
        // same slot; local_slot reads playerid.
        if (p.soyyo) {
            s.playerid = slot;
            s.PlayerId = slot;
            s.Playerjugar = slot;
        }
    }
    s.Playerss = n;
    s.soyserver = soyserver;
    s.partidaonline = true;
    s.jugar = false;
    s.modocuatro = n == 4;
    // The session and the lockstep flag are set before rungame starts the battle, and the two
    // routines that follow its progress are started after it.
    en_lockstep_ = true;
    flujo->d.rungame(std::move(ejercitos));
    start_routine(contro_finrungame());
    start_routine(rungamefinalizadosenal());
    return true;
}

// Connection ids are not slots, so the id is translated through the player id. The result is -1
// for a connection without a player id or one outside the participant list, and callers must test
// for it.
int relayngo::slot_of_connection(plat::client_id id) const {
    const std::string jugador = links.red->player_of(id);
    if (jugador.empty()) return -1;
    for (const relayngo::jugador& p : jugadoreslista) {
        if (p.playerid == jugador) return static_cast<int>(p.idplayer);
    }
    return -1;
}

int relayngo::local_slot() const { return sesion().playerid; }

}  // namespace online
