#include <gtest/gtest.h>

#include <map>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "platform/ui/text.h"
#include "battle/control/orders/order_sink.h"
#include "online/move_command.h"
#include "profile/preference_keys.h"
#include "support/online/commit_replay.h"
#include "support/online/room_battle.h"

namespace {

using namespace online_test;

constexpr int online_type = 2;
constexpr int four_vs_type = 4;
// A king and a division of 20 wizards.
constexpr const char* small_army = "101300600153300650";
constexpr double frame = 0.04;

struct online_peer {
    room_peer* p = nullptr;
    hash_log hashes;
};

std::vector<online_peer> scene_peers(online_room& room, int tipo, int jugadores) {
    std::vector<online_peer> peers;
    for (int i = 0; i < jugadores; ++i) {
        if (i > 0) room.run(3.0, frame);
        room_peer& p = room.add_peer(std::string(1, static_cast<char>('a' + i)), true);
        pref::write(p.prefs, pref::soldados, small_army);
        p.start({tipo});
        peers.push_back({&p, {}});
    }
    for (online_peer& o : peers) record_hashes(*o.p->manager(), o.hashes);
    return peers;
}

bool all_ticking(const std::vector<online_peer>& peers, int tick) {
    return std::all_of(peers.begin(), peers.end(), [tick](const online_peer& o) { return o.p->batalla().tiempobucle >= tick; });
}

// Every `cada` ticks from `desde` to `hasta` each local player sends every division of its slot
// against a live soldier of the first enemy division left, through the camera's order
// road as a gesture would.
int live_soldier_of(const soldados& b, const soldados::tipo_division& d) {
    for (int i = d.primero; i <= d.ultimo; ++i) {
        if (b.soldiers[static_cast<std::size_t>(i)].variable.vivo) return i;
    }
    return -1;
}

void attack_every(const std::vector<online_peer>& peers, int desde, int cada, int hasta = 1 << 30) {
    for (const online_peer& o : peers) {
        control::battle_manager& m = *o.p->manager();
        const auto previo = m.on_tick;
        m.on_tick = [&m, previo, desde, cada, hasta](int t) {
            previo(t);
            if (t < desde || t > hasta || (t - desde) % cada != 0) return;
            const soldados& b = m.batalla;
            const int yo = m.sesion.playerid;
            int objetivo = -1;
            for (const auto& d : b.divisioneslista) {
                if (d.player != yo && objetivo < 0) objetivo = live_soldier_of(b, d);
            }
            if (objetivo < 0) return;
            int k = 0;
            for (const auto& d : b.divisioneslista) {
                const int propio = d.player == yo ? live_soldier_of(b, d) : -1;
                if (propio < 0) continue;
                const sim::typed_order o{sim::order_kind::attack, propio, {300.0f, 0.0f, 300.0f}, {}, objetivo};
                m.flujo.playero->ordenes->send(o, t + 1 + 5 * k++, -1);
            }
        };
    }
}

void expect_same_commits(const std::vector<online_peer>& peers) {
    for (const online_peer& o : peers) {
        EXPECT_EQ(o.p->relay().commits_tarde, 0) << o.p->nombre;
        ASSERT_EQ(o.p->relay().compromisos.size(), peers[0].p->relay().compromisos.size()) << o.p->nombre;
        for (std::size_t i = 0; i < o.p->relay().compromisos.size(); ++i) {
            EXPECT_EQ(o.p->relay().compromisos[i].mensaje, peers[0].p->relay().compromisos[i].mensaje);
        }
    }
}

replay_setup setup_of(room_peer& p) {
    replay_setup s;
    for (const auto& j : p.relay().jugadoreslista) s.ejercitos[j.idplayer] = j.ejercito;
    s.mapa = p.sesion().mapa;
    s.jugadores = p.sesion().Playerss;
    return s;
}

std::string help_text(room_peer& p) {
    const control::battle_hud* h = p.flujo().hud.get();
    const plat::text* t = h != nullptr ? h->ayudatext.get() : nullptr;
    return t != nullptr ? t->content() : std::string();
}

// The text the HUD shows at `path` below `root`.
std::string shown_text(const control::object_ref& root, const char* path) {
    const plat::scene_object* r = root.get();
    const plat::scene_object* o = r != nullptr ? r->find_child(path) : nullptr;
    const plat::text* t = o != nullptr ? o->get_component<plat::text>() : nullptr;
    return t != nullptr ? t->content() : std::string("<none>");
}

// What the help box says when the mode does not search: below 50 victories the masters
// battle stays closed, and without internet nothing starts; the online panel's texts.
TEST(OnlineBattle, TheModeStartersSayWhyTheyDoNotSearch) {
    online_room room;
    room_peer& maestro = room.add_peer("maestro", true);
    pref::write(maestro.prefs, pref::fraccion, 12);
    maestro.start({3});
    room_peer& aislado = room.add_peer("aislado", true);
    aislado.servicios->set_internet(false);
    aislado.start({4});
    room_peer& jugador = room.add_peer("jugador", true);
    jugador.start({4});
    room.run(4.0, frame);
    EXPECT_EQ(help_text(maestro), "You have 12 victories. Get 50 wins to unlock this mode.");
    EXPECT_EQ(help_text(aislado), "You do not have an internet connection.");
    EXPECT_FALSE(maestro.lobby().currentLobby || aislado.lobby().currentLobby);
    EXPECT_EQ(jugador.lobby().texto_titulo, "4VS ONLINE BATTLE");
    EXPECT_EQ(jugador.lobby().texto_oro, "Victory 300 gold. Waiting for player to start");
    EXPECT_EQ(jugador.lobby().texto_estado, "Waiting...");
    const control::battle_hud& h = *jugador.flujo().hud.get();
    EXPECT_EQ(shown_text(h.imagencarga, "nombre/nombre1"), "4VS ONLINE BATTLE") << "the panel shows them";
    EXPECT_EQ(shown_text(h.imagencarga, "etapa/batallastage"), "Victory 300 gold. Waiting for player to start");
    EXPECT_EQ(shown_text(h.barra, "Texto"), "Waiting...");
    EXPECT_TRUE(h.imagencarga->active_in_hierarchy());
}

// Two players play their battle to its end in lockstep: the same hashes at every 23rd
// tick, the same commits, the same decisive tick and winner; and the battle played again
// from one peer's commit log gives the same hashes.
TEST(OnlineBattle, TwoPlayersPlayInLockstepToTheEnd) {
    online_room room;
    auto peers = scene_peers(room, online_type, 2);
    attack_every(peers, 40, 200);
    ASSERT_TRUE(room.run_until([&] { return all_ticking(peers, 1); }, 120.0, frame)) << "the battles never began";
    ASSERT_TRUE(room.run_until([&] { return peers[0].p->batalla().decidida && peers[1].p->batalla().decidida; }, 240.0,
                               frame));
    room.run(2.0, frame);
    const soldados& a = peers[0].p->batalla();
    const soldados& b = peers[1].p->batalla();
    EXPECT_EQ(a.playerganador, b.playerganador);
    EXPECT_EQ(a.muertedecisiva, b.muertedecisiva);
    int comunes = 0;
    EXPECT_TRUE(same_hashes(peers[0].hashes, peers[1].hashes, comunes));
    EXPECT_GT(comunes, 10);
    expect_same_commits(peers);
    EXPECT_GE(peers[0].p->relay().compromisos.size(), 6u);

    const hash_log otra = replay_commits(setup_of(*peers[0].p), peers[0].p->relay().compromisos,
                                         peers[0].hashes.back().first);
    EXPECT_TRUE(same_hashes(peers[0].hashes, otra, comunes));
    EXPECT_GT(comunes, 10);
}

// A client whose link slows down to a round trip of 1 s, or of 3 s, once both tick
// together: it hears each horizon late, and over the slower link stops at the last one it
// heard until the next comes; either way every commit reaches it before its tick.
TEST(OnlineBattle, ASlowLinkStallsThePeerAtItsHorizonAndNoCommitIsLate) {
    for (const double ida : {0.5, 1.5}) {
        online_room room;
        auto peers = scene_peers(room, online_type, 2);
        attack_every(peers, 40, 60, 500);
        std::int64_t mas_alla = -1 << 30;
        int parado = 0;
        const auto vigilar = [&] {
            for (const online_peer& o : peers) {
                const std::int64_t delante = o.p->batalla().tiempobucle - o.p->relay().horizonte;
                mas_alla = std::max(mas_alla, delante);
                parado += delante == 0 ? 1 : 0;
            }
            return all_ticking(peers, 600);
        };
        ASSERT_TRUE(room.run_until([&] { return all_ticking(peers, 1); }, 120.0, frame));
        // From now on: the peers tick together, the client hears the host late.
        peers[1].p->servicios->set_latency(ida);
        ASSERT_TRUE(room.run_until(vigilar, 120.0, frame));
        EXPECT_LE(mas_alla, 0) << "no peer began a tick at or past its horizon";
        EXPECT_EQ(parado > 0, ida > 1.0) << "one way " << ida << " s";
        room.run(4.0, frame);
        int comunes = 0;
        EXPECT_TRUE(same_hashes(peers[0].hashes, peers[1].hashes, comunes));
        EXPECT_GT(comunes, 20);
        EXPECT_GE(peers[0].p->relay().compromisos.size(), 10u);
        expect_same_commits(peers);
    }
}

// The 4VS battle: the host's computer opponent plays the machine player, and every peer
// runs its orders at the same ticks. Then the host is lost: client 1 hosts, client 2
// comes back, the new host's computer opponent plays slots 0 and 3, and the survivors
// stay identical.
TEST(OnlineBattle, TheMachinePlayerAndAHostMigrationLeaveEveryPeerIdentical) {
    online_room room;
    auto peers = scene_peers(room, four_vs_type, 3);
    // The machine plays once the intro has handed the battle over.
    ASSERT_TRUE(room.run_until([&] { return peers[0].p->flujo().playero->start; }, 240.0, frame));
    const int vivo = peers[0].p->batalla().tiempobucle;
    ASSERT_TRUE(room.run_until([&] { return all_ticking(peers, vivo + 300); }, 120.0, frame));
    int comunes = 0;
    for (const online_peer& o : peers) EXPECT_TRUE(same_hashes(peers[0].hashes, o.hashes, comunes)) << o.p->nombre;
    expect_same_commits(peers);
    const auto& hechos = peers[0].p->relay().compromisos;
    const bool de_la_maquina = std::any_of(hechos.begin(), hechos.end(), [](const auto& c) {
        const auto m = online::read_move_command(c.mensaje);
        return m && m->playermid == 3;
    });
    EXPECT_TRUE(de_la_maquina) << "the machine player gave orders";

    peers[0].p->servicios->set_link_up(false);
    std::vector<online_peer> supervivientes(peers.begin() + 1, peers.end());
    const std::size_t antes = supervivientes[0].p->relay().compromisos.size();
    ASSERT_TRUE(room.run_until([&] { return peers[1].p->relay().soyserver && peers[2].p->relay().conectado; }, 40.0, frame));
    const int desde = peers[1].p->batalla().tiempobucle;
    ASSERT_TRUE(room.run_until([&] { return all_ticking(supervivientes, desde + 500); }, 120.0, frame));
    EXPECT_FALSE(peers[1].p->relay().jugar || peers[2].p->relay().jugar);
    EXPECT_TRUE(same_hashes(peers[1].hashes, peers[2].hashes, comunes));
    EXPECT_GT(comunes, 40);
    expect_same_commits(supervivientes);
    const auto& despues = peers[1].p->relay().compromisos;
    EXPECT_TRUE(std::any_of(despues.begin() + static_cast<std::ptrdiff_t>(antes), despues.end(), [](const auto& c) {
        const auto m = online::read_move_command(c.mensaje);
        return m && (m->playermid == 0 || m->playermid == 3);
    })) << "the new host plays the old host's slot and the machine's";
}

}  // namespace
