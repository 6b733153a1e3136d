#pragma once

// Helpers of the online tests: peers of an in-memory room that start an online battle,
// and the small battle a peer without a scene stands in for loading with.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "online/fake/online_room.h"
#include "online/move_command.h"

namespace online_test {

using online::fake::online_room;
using online::fake::room_peer;

// A peer whose battle scene is ready: its online mode starts one second later.
inline room_peer& ready_peer(online_room& room, const std::string& nombre, online::online_request tienda,
                             bool con_escena = false) {
    room_peer& p = room.add_peer(nombre, con_escena);
    p.start(tienda);
    if (!con_escena) p.flujo().d.todolisto = true;
    return p;
}

inline bool all_of(const std::vector<room_peer*>& peers, bool (*test)(room_peer&)) {
    return std::all_of(peers.begin(), peers.end(), [test](room_peer* p) { return test(*p); });
}
inline bool battle_started(room_peer& p) { return p.lobby().partidaempezada; }
inline bool battle_proper(room_peer& p) { return p.relay().finrungame; }

// Peers without a scene that found each other: the host first, each one started a few
// seconds after the one before, all through the lobby to the start of the battle.
inline std::vector<room_peer*> matched_peers(online_room& room, int tipo, int jugadores) {
    std::vector<room_peer*> peers;
    for (int i = 0; i < jugadores; ++i) {
        if (i > 0) room.run(3.0);
        peers.push_back(&ready_peer(room, std::string(1, static_cast<char>('a' + i)), {tipo}));
    }
    EXPECT_TRUE(room.run_until([&] { return all_of(peers, battle_started); }, 60.0));
    return peers;
}

// As loading would, each peer gets the same small battle of the session's slots; the
// ready handshake then begins the battle proper everywhere.
inline void load_and_begin(online_room& room, const std::vector<room_peer*>& peers) {
    for (room_peer* p : peers) {
        online::fake::deploy_small_battle(*p, p->sesion().Playerss);
        p->flujo().d.todocargado = true;
    }
    EXPECT_TRUE(room.run_until([&] { return all_of(peers, battle_proper); }, 10.0));
}

inline std::vector<room_peer*> battle_of(online_room& room, int tipo, int jugadores) {
    std::vector<room_peer*> peers = matched_peers(room, tipo, jugadores);
    load_and_begin(room, peers);
    return peers;
}

// The orders waiting in a peer's queue, by their ticks.
inline std::vector<int> queued_ticks(room_peer& p) {
    std::vector<int> ticks;
    for (const soldados::tipo_mover& m : p.batalla().movimientos) {
        if (m.activo) ticks.push_back(static_cast<int>(m.tiempo));
    }
    std::sort(ticks.begin(), ticks.end());
    return ticks;
}

// A soldier of slot `slot`'s k-th division (the king is division 0 of each slot).
inline int soldier_of_slot(room_peer& p, int slot, int k = 1) {
    const soldados& b = p.batalla();
    int vistos = 0;
    for (const soldados::tipo_division& d : b.divisioneslista) {
        if (d.player != slot) continue;
        if (vistos++ == k) return d.primero;
    }
    return -1;
}

inline void set_ticks(std::initializer_list<std::pair<room_peer*, int>> ticks) {
    for (const auto& [p, t] : ticks) p->batalla().tiempobucle = t;
}

}  // namespace online_test
