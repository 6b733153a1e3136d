/*
 * Plays matchmaking with several simulated players in one room: they search for a lobby, create or
 * join one, connect through the relay and start a battle. A test adds peers in a chosen order,
 * lets the room's time run between them and then compares what each peer holds, so the seconds
 * passed to run() decide who creates a lobby and who finds it. The last tests need no opponent:
 * they hand a peer made-up lobbies or check the functions that draw lobby settings, player data
 * and the machine's army.
 */
#include <gtest/gtest.h>

#include "online/lobby_values.h"
#include "online/machine_player.h"
#include "platform/services/protocol/service_error.h"
#include "profile/preference_keys.h"
#include "support/online/room_battle.h"
#include "support/platform/log_capture.h"

namespace {

using namespace online_test;

constexpr int online_type = 2;
constexpr int masters_type = 3;
constexpr int four_vs_type = 4;

// Both parts are needed: a joiner has a current lobby as well, but only the creator is also the
// relay's server.
bool hosting(room_peer& p) { return p.lobby().currentLobby && p.relay().soyserver; }

TEST(Matchmaking, TwoPlayersOfAModeMeetAndStartTheSameBattle) {
    online_room room;
    room_peer& a = ready_peer(room, "a", {online_type});
    // The head start makes a the creator. Started together, either could end up in slot 0 and the
    // checks on slots below would not hold.
    room.run(3.0);
    EXPECT_EQ(a.lobby().texto_estado, "Waiting...");
    EXPECT_EQ(a.lobby().texto_oro, "Victory 150 gold. Waiting for player to start");
    EXPECT_EQ(a.lobby().texto_titulo, "ONLINE BATTLE");
    room_peer& b = ready_peer(room, "b", {online_type});
    // Waits for both sides, because the host and the joiner need not start in the same step; after
    // 30 s without a battle the test ends here.
    ASSERT_TRUE(room.run_until([&] { return battle_started(a) && battle_started(b); }, 30.0));
    EXPECT_EQ(b.lobby().texto_estado, "2/2 Players");
    EXPECT_TRUE(a.relay().soyserver);
    EXPECT_FALSE(b.relay().soyserver);
    // Asserted before the loop, which indexes both lists up to 1.
    ASSERT_EQ(a.relay().jugadoreslista.size(), 2u);
    ASSERT_EQ(b.relay().jugadoreslista.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Compared slot by slot: the order matters as much as the content, since a player's id in
        // the battle is its slot.
        EXPECT_EQ(a.relay().jugadoreslista[i].playerid, b.relay().jugadoreslista[i].playerid);
        EXPECT_EQ(a.relay().jugadoreslista[i].ejercito, b.relay().jugadoreslista[i].ejercito);
    }
    EXPECT_EQ(a.relay().jugadoreslista[0].playerid, a.servicios->player_id()) << "slot 0 is the lobby's creator";
    EXPECT_EQ(a.sesion().playerid, 0);
    EXPECT_EQ(b.sesion().playerid, 1);
    EXPECT_EQ(b.sesion().PlayerId, 1);
    EXPECT_EQ(a.sesion().mapa, b.sesion().mapa);
    EXPECT_TRUE(a.sesion().partidaonline && b.sesion().partidaonline);
    // The disconnect tests expect jugar to be true on a side that plays on alone, so a fresh
    // battle must have it false on both.
    EXPECT_FALSE(a.sesion().jugar || b.sesion().jugar);
    EXPECT_TRUE(a.lobby().currentLobby->is_private) << "the start signal closes the lobby";
}

// Modes and private codes keep players apart: each of these creates its own lobby.
TEST(Matchmaking, KeysAndPrivateCodesKeepPlayersApart) {
    online_room room;
    room_peer& online = ready_peer(room, "online", {online_type});
    room.run(3.0);
    // Set up by hand and not with ready_peer, so that the stored victory count of 50 is in place
    // before start() runs.
    room_peer& masters = room.add_peer("masters");
    pref::write(masters.prefs, pref::fraccion, 50);
    masters.start({masters_type});
    masters.flujo().d.todolisto = true;
    room.run(3.0);
    // The third value tells the private battle's creator (true) from a player who joins by code
    // (false).
    room_peer& privado = ready_peer(room, "privado", {online_type, 12345678, true});
    room.run(3.0);
    room_peer& otro_codigo = ready_peer(room, "otro", {online_type, 87654321, false});
    room.run(3.0);
    // Of the same mode as both online and privado, and both are waiting. Which of them it meets
    // shows whether the private lobby is hidden.
    room_peer& publico = ready_peer(room, "publico", {online_type});
    room.run(5.0);
    EXPECT_TRUE(hosting(online));
    EXPECT_TRUE(hosting(masters));
    EXPECT_EQ(masters.lobby().version, 111);
    EXPECT_TRUE(hosting(privado));
    EXPECT_FALSE(battle_started(privado)) << "the public player must not find the private battle";
    EXPECT_FALSE(otro_codigo.lobby().currentLobby) << "a joiner of another code finds nothing and creates nothing";
    // The public player met the first online player.
    EXPECT_TRUE(battle_started(online) && battle_started(publico));
    // The code is in no lobby a player can read.
    for (const auto& [key, item] : privado.lobby().currentLobby->data) EXPECT_NE(item.value, "12345678") << key;

    // The counterpart to the checks above: with the matching code the private lobby is found, and
    // within 10 s.
    room_peer& amigo = ready_peer(room, "amigo", {online_type, 12345678, false});
    EXPECT_TRUE(room.run_until([&] { return battle_started(amigo) && battle_started(privado); }, 10.0));
}

// A private battle's joiner that comes before its creator searches again only after the
// watchdog (36 s) and the delay (11 s), and meets the creator then.
TEST(Matchmaking, AnEarlyPrivateJoinerWaitsForTheWatchdog) {
    online_room room;
    room_peer& amigo = ready_peer(room, "amigo", {four_vs_type, 11112222, false});
    room.run(2.0);
    // The time of the latest search. It stays the same while the peer only waits and grows when a
    // new search begins, which is how this test tells the two apart.
    const float primera = amigo.lobby().tiempovergame;
    // 2 + 44 = 46 s have now passed, just short of the 36 + 11 = 47 s after which the next search
    // comes, so the time must be unchanged.
    room.run(44.0);
    EXPECT_EQ(amigo.lobby().tiempovergame, primera);
    EXPECT_FALSE(amigo.lobby().currentLobby);
    room_peer& creador = ready_peer(room, "creador", {four_vs_type, 11112222, true});
    room.run(4.0);
    EXPECT_TRUE(hosting(creador));
    // Asserted because the lines below look inside the optional lobby, which is still empty if the
    // second search found nothing.
    ASSERT_TRUE(room.run_until([&] { return amigo.lobby().currentLobby.has_value(); }, 10.0));
    EXPECT_GT(amigo.lobby().tiempovergame, primera + 46.0f);
    EXPECT_EQ(amigo.lobby().currentLobby->players.size(), 2u);
}

// The host's heartbeat keeps a lobby nobody joins for a minute alive.
TEST(Matchmaking, AWaitingHostsLobbyStaysOpen) {
    online_room room;
    room_peer& a = ready_peer(room, "a", {online_type});
    // Longer than the minute a lobby lasts unattended. The 10 s given below are too few for a
    // lobby that had to be found by a later search.
    room.run(70.0);
    room_peer& b = ready_peer(room, "b", {online_type});
    ASSERT_TRUE(room.run_until([&] { return battle_started(a) && battle_started(b); }, 10.0));
}

// Three players of the 4VS battle make four participants on every peer, the machine player
// "Bexor" in slot 3 with the machine army of the lobby's level.
TEST(Matchmaking, AFourVsBattleAddsTheMachinePlayer) {
    online_room room;
    const auto peers = matched_peers(room, four_vs_type, 3);
    for (room_peer* p : peers) {
        const auto& lista = p->relay().jugadoreslista;
        // Three players joined but four slots are expected; slot 3 is read below, so a shorter
        // list must stop the test.
        ASSERT_EQ(lista.size(), 4u) << p->nombre;
        EXPECT_EQ(lista[3].nombre, "Bexor");
        EXPECT_FALSE(lista[3].conectado);
        EXPECT_EQ(lista[3].ejercito.size(), 135u);
        EXPECT_EQ(lista[3].ejercito.find('x'), std::string::npos);
        // The army must be the same on every peer, as each one runs the battle from its own list.
        // For the first peer this compares the list with itself.
        EXPECT_EQ(lista[3].ejercito, peers[0]->relay().jugadoreslista[3].ejercito);
        EXPECT_EQ(p->sesion().Playerss, 4);
        EXPECT_TRUE(p->sesion().modocuatro);
        EXPECT_EQ(p->sesion().cantenemigos, 1);
        // The machine player's slot is listed on every peer, also on those that do not drive it;
        // only the first cantenemigos entries of enemigos count.
        EXPECT_EQ(p->sesion().enemigos[0], 3);
        EXPECT_TRUE(p->relay().reconectar);
        EXPECT_EQ(p->flujo().anadirorowin, 300);
    }
    EXPECT_TRUE(peers[0]->sesion().soyserver) << "only the host drives the machine player";
    EXPECT_FALSE(peers[1]->sesion().soyserver || peers[2]->sesion().soyserver);
}

// The lobby's host leaves before the battle: its relay client leaves the lobby too and
// searches again, and the battle starts without the one who left.
TEST(Matchmaking, AHostLeavingBeforeTheBattleLeavesItToTheOthers) {
    online_room room;
    room_peer& a = ready_peer(room, "a", {four_vs_type});
    // Alone for 3 s, a creates the lobby that b then joins. The test needs b inside it before a
    // quits.
    room.run(3.0);
    room_peer& b = ready_peer(room, "b", {four_vs_type});
    room.run(3.0);
    ASSERT_TRUE(b.lobby().currentLobby);
    a.lobby().on_quit();
    room.run(1.0);
    room_peer& c = ready_peer(room, "c", {four_vs_type});
    room.run(3.0);
    // With a gone, b, c and d are again the three players a 4VS battle starts with.
    room_peer& d = ready_peer(room, "d", {four_vs_type});
    // The long limit leaves room for b's new search after the host has left.
    ASSERT_TRUE(room.run_until([&] { return battle_started(b) && battle_started(c) && battle_started(d); }, 40.0));
    EXPECT_FALSE(battle_started(a));
    for (room_peer* p : {&b, &c, &d}) {
        // No slot of the new battle may still hold the player who left, on any of the three peers.
        for (const auto& j : p->relay().jugadoreslista) EXPECT_NE(j.playerid, a.servicios->player_id());
    }
}

// A scene that closes leaves its lobby: the next player finds nothing to join. A lost
// event connection makes a waiting player search again.
TEST(Matchmaking, LeavingTheSceneLeavesTheLobbyAndLostEventsStartANewSearch) {
    online_room room;
    room_peer& a = ready_peer(room, "a", {online_type});
    room.run(3.0);
    ASSERT_TRUE(hosting(a));
    // Destroying the lobby's object stands for closing the scene. Nothing is asked of a
    // afterwards; the proof is that b finds no lobby and creates its own.
    a.engine().destroy(a.lobby().object());
    room.run(1.0);
    room_peer& b = ready_peer(room, "b", {online_type});
    room.run(3.0);
    EXPECT_TRUE(hosting(b)) << "a's lobby was gone";
    EXPECT_FALSE(battle_started(b));
    const float busqueda = b.lobby().tiempovergame;
    room.backend().lose_service(true);
    room.run(5.0);
    EXPECT_FALSE(b.lobby().currentLobby);
    room.backend().lose_service(false);
    // No time runs between the service's return and this check, so the new search must have begun
    // during the outage.
    EXPECT_GT(b.lobby().tiempovergame, busqueda);
    // That search failed with the service; the watchdog's comes 36 + 11 s after it.
    room.run(50.0);
    // 50 s cover the 47 s until the next search, which finds no other lobby, so b is a host again.
    EXPECT_TRUE(hosting(b));
}

// A lobby whose values are out of range or which lacks a player starts no battle.
TEST(Matchmaking, ALobbyOutOfRangeStartsNoBattle) {
    online_room room;
    room_peer& p = ready_peer(room, "p", {online_type});
    room.run(0.1);
    // Builds a two-player lobby from raw text values, as they would arrive from the service. The
    // first player is p itself, so p is always a member and takes slot 0.
    const auto lobby_with = [&](std::string mapa, std::string tipo, std::string maquina, int jugadores) {
        plat::lobby l;
        l.max_players = 2;
        l.data["Mapa"] = {std::move(mapa)};
        l.data["Tipo"] = {std::move(tipo)};
        l.data["Maquina"] = {std::move(maquina)};
        for (int i = 0; i < jugadores; ++i) {
            plat::lobby_player j;
            j.id = i == 0 ? p.servicios->player_id() : "other";
            j.data["playerid"] = {j.id};
            // Deliberately not a number; the check after the loop expects it to be read as 0 and
            // not to stop the battle.
            j.data["fraccion"] = {"x12"};
            l.players.push_back(j);
        }
        return l;
    };
    struct caso {
        plat::lobby l;
        bool empieza;
    };
    // Each refused row breaks one rule: maps 3 and 8, type 2, machine levels 100 and 15, a single
    // player, and a map number too large for an int. The accepted row has the highest map and
    // level, 7 and 70, and must stay last because the checks after the loop read the state it
    // leaves.
    const caso casos[] = {
        {lobby_with("3", "1", "10", 2), false},  {lobby_with("8", "1", "10", 2), false},
        {lobby_with("1", "2", "10", 2), false},  {lobby_with("1", "1", "100", 2), false},
        {lobby_with("1", "1", "15", 2), false},  {lobby_with("1", "1", "10", 1), false},
        {lobby_with("99999999999", "1", "10", 2), false}, {lobby_with("7", "1", "70", 2), true},
    };
    test_support::log_capture log;
    for (const caso& c : casos) {
        // Cleared for every case, so that the flag read below comes from this call and not from an
        // earlier one.
        p.lobby().partidaempezada = false;
        p.lobby().currentLobby = c.l;
        EXPECT_EQ(p.relay().empezarpartida(), c.empieza) << c.l.data.at("Mapa").value << " " << c.l.data.at("Maquina").value;
        EXPECT_EQ(p.lobby().partidaempezada, c.empieza);
    }
    // A victory count that does not read counts 0.
    EXPECT_EQ(p.relay().jugadoreslista[0].fraccion, 0);
    EXPECT_EQ(p.sesion().mapa, 7);
}

TEST(LobbyValues, TheCreatorsDrawsGiveAMachineLevelAndAMapOfTheList) {
    // A fixed seed, so that the 200 draws are the same in every run and a failure can be repeated.
    plat::random azar(7);
    for (int i = 0; i < 200; ++i) {
        // Even rounds draw for the online mode (2) and odd ones for the masters mode (3), which
        // must give types 1 and 4.
        const online::lobby_settings s = online::draw_lobby_settings(azar, i % 2 == 0 ? 2 : 3);
        EXPECT_TRUE(s.maquina >= 10 && s.maquina <= 70 && s.maquina % 10 == 0) << s.maquina;
        // Maps 3 and 4 are never drawn, which leaves 0, 1, 2, 5, 6 and 7. This agrees with the
        // joiner's side, where a lobby with map 3 is refused.
        EXPECT_NE(s.mapa, 3);
        EXPECT_NE(s.mapa, 4);
        EXPECT_TRUE(s.mapa >= 0 && s.mapa <= 7);
        EXPECT_EQ(s.tipo, i % 2 == 0 ? 1 : 4);
    }
}

TEST(LobbyValues, APlayerWithNothingStoredShowsTheDefaultArmyAndNameP0) {
    // An empty store, so each value below is the default that is used when nothing was saved.
    plat::prefs_store nada;
    const plat::player_data d = online::lobby_player_data(nada, "id-1");
    EXPECT_EQ(d.at("ejercito").value, std::string(sim::lobby_default_army));
    // The second character of a record is the troop's type, and type 0 is the king.
    EXPECT_EQ(d.at("ejercito").value.substr(1, 1), "0") << "the lobby's default army starts with its king";
    EXPECT_EQ(d.at("nombre").value, "P0");
    EXPECT_EQ(d.at("playerid").value, "id-1");
    EXPECT_EQ(d.at("fraccion").value, "0");
    // Every entry must be visible to the lobby's members, as the other players build their list
    // from them; a key added later falls under this check too.
    for (const auto& [key, item] : d) EXPECT_EQ(item.visibility, plat::data_visibility::members) << key;
}

TEST(LobbyValues, TheMachineArmyTakesTheMachineLevelAsItsFaction) {
    const std::string e = online::machine_army(4);
    ASSERT_EQ(e.size(), 135u);
    // The army is 15 records of 9 characters, 135 in all, and each starts with its faction. Level
    // 4 must therefore put a '4' at 0, 9, 18 and so on up to 126.
    for (std::size_t r = 0; r < 15; ++r) EXPECT_EQ(e[r * 9], '4');
    EXPECT_EQ(e.substr(0, 9), "401411366");
}

}  // namespace
